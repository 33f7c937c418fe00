/*
 * Dims and restores the title picture, with its inlays tinted alike. A tween carries the colour
 * and a separate timer hides the picture once the dimming is over. Each change of direction has to
 * cancel what the other one left running.
 */
#include "menus/title/background.h"

#include "platform/animation/tween.h"
#include "platform/canvas/graphics/image.h"

namespace dravelin {

void Background::ShowInlay(bool show) {
    for (const Handle<Image>& inlay : backgroundInlays) {
        if (inlay) inlay->GetNode().SetActive(show);
    }
}

void Background::ShowBlurred(bool animated) {
    blurred_.Cancel();
    // Without animation the running fade must stop too, or its next step would overwrite the
    // colour set here.
    if (!animated) {
        fade_.Cancel();
        SetColorOfAll(colorBlurred);
        Blurred();
        return;
    }
    // The timer lasts as long as the fade and runs on the same unscaled time, so the picture goes
    // when the dimming ends.
    FadeTo(colorBlurred, blurTransitionSpeed);
    blurred_ = After(
        blurTransitionSpeed, [this] { Blurred(); }, TimeBase::Unscaled);
}

void Background::Blurred() {
    if (background) background->GetNode().SetActive(false);
}

void Background::ShowMainMenu(bool animated) {
    // Coming back before the dimming was over must not hide the picture afterwards.
    blurred_.Cancel();
    if (background) background->GetNode().SetActive(true);
    if (animated) {
        FadeTo(colorNormal, normalTransitionSpeed);
    } else {
        fade_.Cancel();
        SetColorOfAll(colorNormal);
    }
}

// Starts from the colour now shown, so a fade that is interrupted halfway turns back without a
// jump.
void Background::FadeTo(Color color, float seconds) {
    fade_.Cancel();
    fade_ = TweenValue<Color>(
        *this, CurrentColor(), color, [this](Color value) { SetColorOfAll(value); },
        {.seconds = seconds, .ease = Ease::InOut, .timeBase = TimeBase::Unscaled});
}

void Background::SetColorOfAll(Color color) {
    if (background) background->SetColor(color);
    for (const Handle<Image>& inlay : backgroundInlays) {
        if (inlay) inlay->SetColor(color);
    }
}

Color Background::CurrentColor() const { return background ? background->GetColor() : colorNormal; }

}  // namespace dravelin
