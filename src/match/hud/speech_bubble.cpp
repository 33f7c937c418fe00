/*
 * Shows a message on its node for a limited time: Show starts a countdown, OnFrame runs it off,
 * and Hide ends it early.
 */
#include "match/hud/speech_bubble.h"

#include "platform/canvas/text/text.h"

namespace dravelin {

void SpeechBubble::OnCreate() { text->SetText({}); }

// A Show that came before this has already filled the text, so its bubble stays visible.
void SpeechBubble::OnFirstFrame() { GetNode().SetActive(!text->GetText().empty()); }

void SpeechBubble::OnFrame() {
    if (timeBeforeHide <= 0) return;
    timeBeforeHide -= Time::Delta();
    if (timeBeforeHide <= 0) GetNode().SetActive(false);
}

void SpeechBubble::Show(std::string message, float time) {
    text->SetText(std::move(message));
    GetNode().SetActive(true);
    timeBeforeHide = time;
}

void SpeechBubble::Hide() {
    GetNode().SetActive(false);
    timeBeforeHide = -1;
}

}  // namespace dravelin
