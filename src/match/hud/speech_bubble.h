#pragma once

#include <string>

#include "platform/scene/node.h"

namespace dravelin {

class Text;

/// What a participant of an online match says.
class SpeechBubble : public Component {
public:
    /// As `time`: longer than any match.
    static constexpr float kUntilHidden = 999;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void Show(std::string message, float time);
    void Hide();
    bool IsActive() const { return GetNode().IsActive(); }

    Text* text = nullptr;
    /// Seconds; no timer runs at or below 0.
    float timeBeforeHide = 0;
};

}  // namespace dravelin
