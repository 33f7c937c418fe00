#pragma once

#include "platform/canvas/widget.h"

namespace dravelin {

/// Fades or switches off its node and everything below it.
class CanvasGroup : public Widget {
public:
    /// Nothing is drawn at 0, but the pointer is still caught.
    float alpha = 1;
    /// False makes the controls deaf, without giving them their disabled look.
    bool interactable = true;
    /// False lets the pointer through to whatever lies behind.
    bool blocksPointer = true;
    /// A spatial search that begins inside finds nothing outside, as a popup needs it.
    bool confinesNavigation = false;

    /// Whether every group on and above the node is interactable.
    static bool AllowsInteraction(const Node& node);

    void PassDown(Inherited& inherited) const override;
};

}  // namespace dravelin
