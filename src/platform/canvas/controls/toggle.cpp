/*
 * Keeps the mark's activity in step with a switch, which a click flips before it runs the button's
 * own click.
 */
#include "platform/canvas/controls/toggle.h"

namespace dravelin {

void Toggle::SetOn(bool on, Notify notify) {
    if (!Change(on_, on)) return;
    if (mark_) mark_->SetActive(on);
    if (notify == Notify::Yes) onChanged.Raise(on);
}

void Toggle::SetMark(Node* mark) {
    mark_ = mark;
    if (mark) mark->SetActive(on_);
}

void Toggle::Click() {
    SetOn(!on_);
    Button::Click();
}

}  // namespace dravelin
