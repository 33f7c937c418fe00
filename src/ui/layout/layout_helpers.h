#pragma once

#include "platform/canvas/graphics/graphic.h"
#include "platform/canvas/layout/layout_element.h"

namespace dravelin {

/// Keeps a layout element's minimum and preferred width at this rectangle's width.
class GameEngineLayoutElementSameSize : public Widget {
public:
    Handle<LayoutElement> layoutElement;
    bool fitHorizontal = false;
    /// Has no effect.
    bool fitVertical = false;

    void OnCreate() override;
    void OnEnable() override { CopyWidth(); }

private:
    void CopyWidth() const;
};

/// Moves its node to a place among its siblings, at creation.
class GameEngineSetSiblingIndex : public Component {
public:
    int index = 0;
    /// 0 is then the last place.
    bool fromEnd = false;

    void OnCreate() override;
};

/// Draws nothing, but catches the pointer over its rectangle.
class GameEngineButtonHitArea : public Graphic {};

}  // namespace dravelin
