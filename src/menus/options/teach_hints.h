#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/node.h"
#include "ui/theme/box.h"

namespace dravelin {

class Animator;
class Image;

/// A finger that shows a new player once where a screen can be swiped or touched. Each hint is
/// offered once per save, the first time its screen has stayed up for `delay` seconds; the save
/// remembers it under "TeachFinger_" and the name of the hint's node.
class TeachHint : public Component {
public:
    static constexpr std::string_view kAnimation = "TeachFingerAnimation";

    /// Seconds before the hint is offered; negative for never.
    float delay = 0;
    /// Plays `kAnimation`.
    Handle<Animator> animator;

    /// Offers the hint, unless it has been offered before.
    void ShowFinger();
    static std::string StorageKey(std::string_view hintName);

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

protected:
    /// Whether the hint appears on this device at all.
    virtual bool ShowsHere() const { return true; }
    virtual void SetShown(bool shown) = 0;
    bool shown() const { return shown_; }

private:
    bool shown_ = false;
};

/// Swipes across its panel, over a paged view.
class PanelTeachSwipe : public TeachHint {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1 };

    Direction direction = Direction::LeftToRight;
    Handle<Image> imageFinger;
    /// From 0 to 1 across the panel; the animation drives it.
    float animatedPosition = 0;

    void OnFrame() override;

protected:
    /// A television has no touch screen to swipe.
    bool ShowsHere() const override;
    void SetShown(bool shown) override;
};

/// Taps on the control that it lies over.
class PanelTeachTouch : public TeachHint {
public:
    /// At least one.
    std::vector<Handle<Image>> images;

protected:
    void SetShown(bool shown) override;
};

/// Both fill `parent`, and name their node `name`.
theme::Element<PanelTeachSwipe> AddPanelTeachSwipe(theme::Box parent, std::string name, float delay,
                                                   PanelTeachSwipe::Direction direction);
theme::Element<PanelTeachTouch> AddPanelTeachTouch(theme::Box parent, std::string name,
                                                   float delay);

}  // namespace dravelin
