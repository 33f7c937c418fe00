/*
 * Loads the menu scene while the splash keeps moving. OnCreate starts a task that looks at the
 * load once a frame, and OnFrame turns the ball and changes the hints independently of it. Once
 * the load is ready, the task hides ball and hints and changes the loading label.
 */
#include "menus/title/splash_screen.h"

#include <cmath>

#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text.h"
#include "platform/math/random.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/time.h"

namespace dravelin {

void SplashScreen::OnCreate() { Start(LoadMenus()); }

Task SplashScreen::LoadMenus() {
    asyncLoad = Engine::Get<SceneLoader>().LoadAsync(sceneToLoad);
    while (!asyncLoad->isDone) {
        // The picture's active state doubles as the latch: the branch switches it off, so the
        // labels change once and not on each later frame.
        if (asyncLoad->progress >= SceneLoad::kReady && imageLoading &&
            imageLoading->GetNode().IsActiveSelf()) {
            imageLoading->GetNode().SetActive(false);
            if (labelHints) labelHints->GetNode().SetActive(false);
            if (labelLoading) labelLoading->SetText("STARTING, PLEASE WAIT");
        }
        co_await NextFrame();
    }
}

void SplashScreen::OnFrame() {
    constexpr float kTurnPerSecond = -360;
    if (imageLoading) {
        // The remainder keeps the angle between -360 and 360, so a long load costs no float
        // precision.
        turned_ = std::fmod(turned_ + kTurnPerSecond * Time::Delta(TimeBase::Unscaled), 360.0f);
        imageLoading->GetNode().SetLocalRotation(FromEuler(0, 0, turned_));
    }
    nextHint += Time::Delta(TimeBase::Unscaled);
    if (nextHint > hintTime) {
        // Set to zero and not reduced by hintTime, so one very long frame brings one new hint and
        // not several in a row.
        nextHint = 0;
        ShowAnotherHint();
    }
}

/// Never the one that is shown already, when there is another.
void SplashScreen::ShowAnotherHint() {
    if (!labelHints || hints.size() < 2) return;
    const std::string shown = labelHints->GetText();
    std::string hint = shown;
    while (hint == shown) {
        hint = hints[static_cast<std::size_t>(random_.Range(0, static_cast<int>(hints.size())))];
    }
    labelHints->SetText(hint);
}

}  // namespace dravelin
