#pragma once

#include "platform/scene/component.h"
#include "platform/scene/lifetime.h"

namespace dravelin {

class CanvasGroup;
class Text;

/// The hint that is shown at every kick-off of an easy match.
class EasyGameHint : public Component {
public:
    void Prepare();
    void Show();
    /// Fades out.
    void Hide();
    void Disable();

    bool shouldShow = false;
    Text* text = nullptr;
    CanvasGroup* group = nullptr;

private:
    Ticket fading_;
};

}  // namespace dravelin
