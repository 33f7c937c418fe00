#pragma once

#include "platform/scene/component.h"

namespace dravelin {

/// On a text: the hint that is shown at every kick-off of an easy match.
class EasyGameHint : public Component {
public:
    void Prepare();
    void Show();
    /// Fades out.
    void Hide();
    void Disable();

    bool shouldShow = false;
};

}  // namespace dravelin
