#pragma once

#include "platform/canvas/controls/button.h"

namespace dravelin {

/// A button that every click switches on or off.
class Toggle : public Button {
public:
    bool IsOn() const { return on_; }
    void SetOn(bool on, Notify notify = Notify::Yes);
    /// A node that is active exactly while the toggle is on.
    void SetMark(Node* mark);

    Event<bool> onChanged;

protected:
    void Click() override;

private:
    Handle<Node> mark_;
    bool on_ = false;
};

}  // namespace dravelin
