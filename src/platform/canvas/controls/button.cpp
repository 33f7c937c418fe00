/*
 * Leads clicks and submits to the same `Click`; a submit also flashes the pressed look, having no
 * pointer press to show.
 */
#include "platform/canvas/controls/button.h"

namespace dravelin {

void Button::OnPointerClick(const PointerEvent&) {
    if (CanAct()) Click();
}

void Button::OnSubmit() {
    if (!CanAct()) return;
    FlashPressed();
    Click();
}

}  // namespace dravelin
