/*
 * Shows the tutor's lines with staggered fades and holds its buttons back until the last has had
 * its time.
 */
#include "ui/dialog/dialog_tutor.h"

#include "menus/hub/tutorial_text.h"

namespace dravelin {

void DialogTutor::OnMenuOpen() {
    Dialog::OnMenuOpen();
    // Comes after the base's opening, which shows buttons by their captions; the calls below
    // override that.
    const float seconds = ShowLines();
    if (alreadyShown) return ShowButtons();
    panelButtonLeft->SetActive(false);
    panelButtonRight->SetActive(false);
    After(
        seconds, [this] { ShowButtons(); }, TimeBase::Unscaled);
}

// The texts "A", "" and "B" get delays of 0, 0.5 and 0.5 s, and the answer is 1 s.
float DialogTutor::ShowLines() {
    constexpr float kSecondsPerLine = 0.5f;
    const Node& lines = contentRect->GetNode();
    float delay = 0;
    for (int i = 0; i < lines.ChildCount(); ++i) {
        Node& child = lines.Child(i);
        child.SetActive(false);
        if (i >= std::ssize(texts)) continue;

        TutorialText& line = *child.Get<TutorialText>();
        line.fadeInDelay = delay;
        line.labelText->SetText(texts[i]);
        line.backgroundImage->GetNode().SetActive(!texts[i].empty());
        child.SetActive(true);
        if (!texts[i].empty()) delay += kSecondsPerLine;
    }
    return delay;
}

void DialogTutor::ShowButtons() {
    panelButtonLeft->SetActive(enableBackToMenuButton);
    panelButtonRight->SetActive(true);
}

}  // namespace dravelin
