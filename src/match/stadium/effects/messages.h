#pragma once

#include <optional>
#include <string>

#include "platform/math/color.h"
#include "platform/scene/scene.h"

namespace dravelin {

class ParticleEmitter;
class Text;
class UiRect;

/// A line of `Messages`: it is wiped in, stays a while, then folds away and destroys itself.
class Message : public Component {
public:
    // The template sets these three, which lie below the line's node.
    Text* labelText = nullptr;
    Text* labelScore = nullptr;
    UiRect* panelReveal = nullptr;

    /// `Defs::kNoValueInt` shows no number.
    int value = 0;
    std::string text;
    float size = 1;
    float timeToLive = 2;
    float closeTime = 0.5f;
    std::optional<Color> flashColor;
    /// Is kept alive for as long as this line.
    Handle<Message> parentMessage;

    void SetText(std::string newText);
    /// Both begin the line's life anew.
    void SetPoints(int points);
    void AddPoints(int points) { SetPoints(value + points); }

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void ApplySize();
    void Reveal();
    void Flash();
    void Age();

    float revealTime = 0;
    float panelRevealWidth = 0;
    float timeToLiveLeft = 0;
    float flashTimer = 0;
    float initialHeight = 0;
};

/// A list of score messages on the canvas.
class Messages : public Component {
public:
    /// Must give the node a `Message`.
    Template messageTemplate;
    Handle<ParticleEmitter> stars;

    Message& NewMessage(int messageIndex, std::string text, bool showStars, int value);
    /// `messageIndex` counts from the parent's place.
    Message& NewSubMessage(Message& parentMessage, int messageIndex, std::string text, int value);
    /// Stays on top, and flashes.
    Message& NewMultiplierMessage(std::string text, int points);

private:
    Message& Insert(int place, std::string text, int value, float size);
    void StartStars();
    void HideStars();
};

}  // namespace dravelin
