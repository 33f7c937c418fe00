#pragma once

#include "platform/canvas/layout/layout_group.h"

namespace dravelin {

/// Children from left to right, each as wide as the group's parent: the content of a pager.
class GameEngineFullWidthLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing);
    bool childForceExpandWidth() const { return childForceExpandWidth_; }
    void SetChildForceExpandWidth(bool expand);
    bool childForceExpandHeight() const { return childForceExpandHeight_; }
    void SetChildForceExpandHeight(bool expand);

    LayoutSize Measure(CanvasAxis axis) override;
    void Arrange(CanvasAxis axis) override;
    void OnCreate() override;

private:
    Vec2 ParentSize() const;

    float spacing_ = 0;
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
};

}  // namespace dravelin
