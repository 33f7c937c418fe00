#pragma once

#include "platform/scene/node.h"

namespace dravelin {

class Text;

/// A tip of title data, another one every few seconds.
class Tip : public Component {
public:
    static constexpr float kSeconds = 4;

    Handle<Text> labelText;

    void NextTip();

    void OnEnable() override;
    void OnDisable() override { turning_.Cancel(); }

private:
    Ticket turning_;
};

}  // namespace dravelin
