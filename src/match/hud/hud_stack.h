#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace dravelin {

class UiRect;

/// The banners, hints and messages that share the lower middle of the screen. Each has a row of
/// its own, from the bottom up in the order in which they were added, and the rows close up over
/// those that are hidden, so that no two of them ever overlap, whatever the screen's shape. Rows
/// also rise above the on-screen controls that they would cross.
class HudStack : public Component {
public:
    /// After whatever shows or hides a row in the frame, and before the layout.
    static constexpr int kOrder = 100;
    /// Above the figures' name plates.
    static constexpr float kBottom = 72;
    static constexpr float kGap = 8;

    /// `item` is pinned to the bottom of the canvas. `below` is how far what it draws hangs under
    /// its rectangle, as a banner's tag does.
    void Add(UiRect& item, float below = 0);
    /// A row that would overlap what `control` draws, while it is shown, rises above it.
    void KeepClearOf(Node& control);

    void OnLateFrame() override { Arrange(); }
    /// Lays the rows out now.
    void Arrange();

private:
    /// Rows of the same scene as the stack.
    struct Row {
        UiRect* item = nullptr;
        float below = 0;
    };
    /// How far the row must rise, in canvas units, to clear every control at that height.
    float RiseToClear(const Row& row, float bottom) const;

    std::vector<Row> rows_;
    std::vector<Node*> controls_;
};

}  // namespace dravelin
