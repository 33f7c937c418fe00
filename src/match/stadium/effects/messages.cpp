/*
 * Creates score lines from a template and runs each through its life. Messages places a line and
 * fills in its fields; the line applies them on its first frame, then wipes itself in, ages, folds
 * and destroys itself. A line with a parent renews the parent's time whenever its own points are
 * set. Stars run beside this on timers of their own.
 */
#include "match/stadium/effects/messages.h"

#include "framework/core/defs.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/layout/layout_element.h"
#include "platform/canvas/text/text.h"
#include "platform/particles/particle_emitter.h"

namespace dravelin {
namespace {

/// The scale to which the number jumps when it changes.
constexpr float kScorePop = 1.2f;
// Stars start half a second after the message and stop 1.5 seconds later, two seconds after it in
// all.
constexpr float kStarsDelay = 0.5f, kStarsSeconds = 1.5f;
constexpr float kForever = 9999;

}  // namespace

void Message::SetText(std::string newText) {
    text = std::move(newText);
    // The space is for display; the text member stays without it.
    labelText->SetText(text + " ");
}

void Message::SetPoints(int points) {
    value = points;
    labelScore->SetText(value == Defs::kNoValueInt ? "" : std::to_string(value));
    labelScore->GetNode().SetLocalScale(Vec3(kScorePop));
    timeToLiveLeft = timeToLive;
    // This reaches one level up: a parent's own parent is not renewed.
    if (parentMessage) parentMessage->timeToLiveLeft = timeToLive;
}

void Message::OnFirstFrame() {
    SetText(text);
    SetPoints(value);
    ApplySize();
    // The template's full width must be read before the panel is closed, as it is the target of
    // the wipe.
    panelRevealWidth = panelReveal->Width();
    panelReveal->SetSize(kHorizontal, 0);
    // A line ages only once its reveal time is back at 1, so this holds the parent's ageing for a
    // second.
    if (parentMessage) parentMessage->revealTime = 0;
}

void Message::ApplySize() {
    for (Text* label : {labelText, labelScore}) {
        label->SetFontSize(std::trunc(label->Style().size * size));
    }
    UiRect& rect = UiRect::Of(GetNode());
    initialHeight = rect.Height() * size;
    rect.SetSize(kVertical, initialHeight);

    auto& element = GetNode().GetOrAdd<LayoutElement>();
    LayoutSize wish = element.Wish(kVertical);
    for (float* length : {&wish.min, &wish.preferred}) {
        // An unset length is a marker, not a measure, and must stay as it is.
        if (*length != LayoutSize::kUnset) *length = std::trunc(*length * size);
    }
    element.SetWish(kVertical, wish);
}

void Message::OnFrame() {
    Reveal();
    if (flashColor) Flash();
    if (revealTime >= 1) Age();
}

void Message::Reveal() {
    revealTime = std::min(revealTime + Time::Delta(), 1.0f);
    Node& score = labelScore->GetNode();
    // Shrinks by 1 a second, so the jump to 1.2 is gone after 0.2 seconds.
    score.SetLocalScale(Vec3(std::max(score.LocalScale().x - Time::Delta(), 1.0f)));
    // Starts from the present width rather than from zero, so the panel opens faster than evenly
    // and is exactly full at 1.
    panelReveal->SetSize(kHorizontal, Lerp(panelReveal->Width(), panelRevealWidth, revealTime));
}

void Message::Flash() {
    flashTimer += Time::Delta();
    // The sine is mapped to 0 to 1, so the label swings between white and the flash colour.
    labelText->SetColor(Lerp(kWhite, *flashColor, 0.5f + 0.5f * std::sin(8 * flashTimer)));
}

void Message::Age() {
    timeToLiveLeft -= Time::Delta();
    if (timeToLiveLeft <= 0) return GetNode().Destroy();
    // New points may reopen a line that was closing.
    const float open = std::min(timeToLiveLeft / closeTime, 1.0f);
    auto& group = GetNode().GetOrAdd<CanvasGroup>();
    // Spares the layout while the line stands fully open.
    if (group.alpha == open) return;
    group.alpha = open;
    const float height = std::trunc(initialHeight * open);
    // The element exists by now, since ApplySize adds it on the first frame.
    GetNode().Get<LayoutElement>()->SetFixed(kVertical, height);
    UiRect::Of(GetNode()).SetSize(kVertical, height);
}

Message& Messages::NewMessage(int messageIndex, std::string text, bool showStars, int value) {
    if (showStars) After(kStarsDelay, [this] { StartStars(); });
    return Insert(messageIndex, std::move(text), value, 0.95f);
}

Message& Messages::NewSubMessage(Message& parentMessage, int messageIndex, std::string text,
                                 int value) {
    // Under a parent in place 2, an index of 1 gives place 3, right after it.
    const int place = parentMessage.GetNode().SiblingIndex() + messageIndex;
    Message& message = Insert(place, std::move(text), value, 0.85f);
    message.parentMessage = parentMessage;
    return message;
}

Message& Messages::NewMultiplierMessage(std::string text, int points) {
    Message& message = Insert(0, std::move(text), points, 1.25f);
    // Set before the first frame, when SetPoints copies it into the time left.
    message.timeToLive = kForever;
    message.flashColor = message.labelScore->GetColor();
    return message;
}

// Fields set here or by the caller right afterwards take effect on the line's first frame.
Message& Messages::Insert(int place, std::string text, int value, float size) {
    Node& line = Instantiate(messageTemplate, "Message", &GetNode());
    line.SetSiblingIndex(place);
    Message& message = *line.Get<Message>();
    message.text = std::move(text);
    message.value = value;
    message.size = size;
    return message;
}

void Messages::StartStars() {
    if (stars) stars->Play();
    After(kStarsSeconds, [this] { HideStars(); });
}

void Messages::HideStars() {
    if (stars) stars->Stop();
}

}  // namespace dravelin
