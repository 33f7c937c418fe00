#pragma once

#include "platform/canvas/controls/selectable.h"

namespace dravelin {

class Button : public Selectable {
public:
    /// On a click or a submit, while it is interactable.
    Event<> onClick;

    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override;

protected:
    virtual void Click() { onClick.Raise(); }
};

}  // namespace dravelin
