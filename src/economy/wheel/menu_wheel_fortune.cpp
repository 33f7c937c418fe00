/*
 * Runs the screen around the wheel: it picks the spin to show, passes presses on to the wheel and
 * decides what happens on the way out. OnMenuOpen and the ends of a spin or a video go through
 * UpdateAvailableSpin, which configures the wheel from the account. Leaving goes through OnLeave,
 * which either asks in a dialog first or goes straight to BackToMenu. The wheel keeps its own copy
 * of the configuration, so a mark such as cancelled is set both there and in the account's record.
 */
#include "economy/wheel/menu_wheel_fortune.h"

#include <cctype>

#include "account/player/function_result.h"
#include "account/player_account.h"
#include "economy/ads/ads.h"
#include "economy/wheel/wheel_of_fortune.h"
#include "framework/audio/audio.h"
#include "framework/developer/analytics.h"
#include "framework/developer/autoplay.h"
#include "menus/header/menu_header.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/text/text.h"
#include "platform/formats/log.h"
#include "platform/math/random.h"
#include "ui/dialog/dialog.h"
#include "ui/menu/game_engine_menu_manager.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_notifications_pacing.h"

namespace dravelin {
namespace {

PlayerAccount& Account() { return *PlayerAccount::Instance(); }

std::string UpperCase(std::string text) {
    // The cast matters: toupper is undefined for a negative char, which bytes above 127 can be.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The test mode presses through code, so it has to respect hidden and disabled buttons by itself.
bool CanPress(const Handle<Button>& button) {
    return button && button->GetNode().IsActive() && button->IsInteractable();
}

/// The account's own record of the wheel's configuration, which the notifications read.
PlayerAccountSpinConfiguration& AccountConfiguration(bool premium) {
    PlayerAccountSpinConfigurations& all = Account().spinConfigurations;
    return premium ? all.Premium : all.Free;
}

}  // namespace

void MenuWheelFortune::OnCreate() {
    Menu::OnCreate();
    menuHeader = FindMenu<MenuHeader>();
    location = "WheelOfFortune";
    if (wheelOfFurtune) {
        wheelOfFurtune->menuWheel = this;
        wheelOfFurtune->menuHeader = menuHeader;
    }
}

void MenuWheelFortune::OnMenuOpen() {
    if (wheelOfFurtune) {
        WheelOfFortune& wheel = *wheelOfFurtune;
        if (wheel.labelHeader) wheel.labelHeader->SetText("WHEEL OF FORTUNE");
        if (wheel.labelHeaderSmall) wheel.labelHeaderSmall->SetText("DAILY CHANCE FOR FREE STUFF");
        // Blanks the slices first, so those that the configuration does not fill stay empty.
        wheel.InitWheel();
    }
    UpdateAvailableSpin();
    // A free spin from an earlier visit must not bring up the video offer on this one.
    lastSpinWasFreeSpin = false;
    Menu::OnMenuOpen();
}

void MenuWheelFortune::UpdateAvailableSpin() {
    if (!wheelOfFurtune) return;
    // Null when there is nothing to spin; the premium configuration then fills the slices for
    // show.
    PlayerAccountSpinConfiguration* spin = Account().SpinGetSpinnable();
    wheelOfFurtune->Configure(spin ? *spin : Account().spinConfigurations.Premium);
    // With nothing to spin the premium wheel stands, and the note says why neither SPIN works.
    if (!spin && wheelOfFurtune->labelHeaderSmall) {
        // Has to follow Configure, which writes its own note or an empty text into this label.
        wheelOfFurtune->labelHeaderSmall->SetText(std::string(WheelOfFortune::kNoSpinsNote));
    }
    // A wheel that cannot spin keeps its button from taking the focus for nothing.
    if (wheelOfFurtune->buttonSpin && !wheelOfFurtune->CanSpin()) {
        wheelOfFurtune->buttonSpin->SetInteractable(false);
    }
}

void MenuWheelFortune::PushClicked(bool spinAfterAbortClicked) {
    if (wheelOfFurtune) wheelOfFurtune->PushClicked(spinAfterAbortClicked);
}

// Leaving

void MenuWheelFortune::OnMenuClosed() {
    Menu::OnMenuClosed();
    cameUnasked = false;
}

// The order of the tests decides: an unused free spin is asked about, an unused premium one is
// kept without a question, and a video is offered once neither is left. The remaining cases leave
// at once.
void MenuWheelFortune::OnLeave(Menu* menu) {
    if (!wheelOfFurtune) return BackToMenu(menu, true);
    WheelOfFortune& wheel = *wheelOfFurtune;
    const PlayerAccountSpinConfiguration& spin = wheel.spinConfiguration;
    if (wheel.CanSpin() && !spin.Premium) return AskToLoseFreeSpin(menu);
    if (wheel.CanSpin()) {
        // A bought spin keeps for later, and the wheel stops coming up by itself.
        AccountConfiguration(true).cancelled = true;
        wheelOfFurtune->spinConfiguration.cancelled = true;
        return BackToMenu(menu, true);
    }
    // Claim stands last, so the pop-up's turn is asked for just when the offer would otherwise be
    // made. A player who opened the screen gets the offer without it.
    if (spin.VideoSpinAvailable && lastSpinWasFreeSpin &&
        (!cameUnasked || PopupPacing::Get().Claim("Video"))) {
        return OfferVideoSpin(menu);
    }
    BackToMenu(menu, true);
}

void MenuWheelFortune::AskToLoseFreeSpin(Menu* menu) {
    GameEngineAudio::Instance()->Click(true);
    Dialog& dialog = CreateDialog();
    dialog.labelHeader->SetText("LOSE YOUR SPIN");
    dialog.labelButtonLeft->SetText("LOSE");
    dialog.labelButtonRight->SetText("SPIN");
    dialog.labelTitle->SetText(
        UpperCase("Are you sure you want to miss the opportunity to get free stuff?"));
    dialog.labelText->SetText({});
    // Closing the dialog counts as LOSE, while the focus starts on SPIN.
    dialog.onCloseIsLeft = true;
    dialog.initialSelectedObject = dialog.panelButtonRight;
    dialog.onLeftButton = Guarded([this, menu](Dialog&) { LoseFreeSpin(menu); });
    dialog.onRightButton = Guarded([this](Dialog&) { PushClicked(true); });
    menuManager->PushMenu(&dialog);
    AnswerLater(dialog, Random().Range(0, 100) > 50);
}

void MenuWheelFortune::LoseFreeSpin(Menu* menu) {
    // Checked again because the answer comes later than the question; with no spin left to lose,
    // the screen just closes.
    if (!wheelOfFurtune || !wheelOfFurtune->CanSpin()) return BackToMenu(menu, true);
    const bool premium = wheelOfFurtune->spinConfiguration.Premium;
    AccountConfiguration(premium).cancelled = true;
    wheelOfFurtune->spinConfiguration.cancelled = true;
    GameEngineAnalytics::Instance()->DesignEvent("Spin:Miss");
    ShowSpinner(std::nullopt);
    // Captures by value, since it runs after this method has returned. Both replies use it, so a
    // failed call does not hold the player here.
    const auto leave = [this, menu] {
        HideSpinner();
        BackToMenu(menu, true);
    };
    // The same script that pays a win, here with Reward false to give the spin up.
    Account().ExecuteServerScript(
        "RewardSpin", {{"Reward", false}, {"Premium", premium}},
        Guarded([leave](const Json& result) {
            // The account takes the new spins before the screen is left.
            if (result.contains("Spins"))
                Account().SpinGotConfiguration(ResultText(result["Spins"]));
            leave();
        }),
        Guarded([leave](const GameEnginePlayerAccountErrorExecuteServerScript&) { leave(); }));
}

void MenuWheelFortune::OfferVideoSpin(Menu* menu) {
    Dialog& dialog = CreateDialog();
    dialog.labelHeader->SetText("ONE MORE FREE TRY");
    dialog.labelButtonLeft->SetText("NO, THANKS");
    dialog.labelButtonRight->SetText("YES, WATCH VIDEO");
    dialog.labelTitle->SetText(
        UpperCase("Spin and Win once more for free by watching a short video!"));
    dialog.labelText->SetText({});
    // The dialog stays open after a click, so the handlers pop it themselves. After YES it stands
    // until the video's callback arrives.
    dialog.dontCloseOnButtonClick = true;
    dialog.dontCloseOnLeftClick = dialog.dontCloseOnRightClick = true;
    // The cancel key says no, and so does a key pressed on the way out before the question was
    // read: the player did not ask for a video.
    dialog.onCloseIsLeft = true;
    dialog.initialSelectedObject = dialog.panelButtonLeft;
    dialog.onLeftButton = Guarded([this, menu](Dialog& shown) { MissWatchVideo(shown, menu); });
    dialog.onRightButton = Guarded([this](Dialog& shown) { WatchVideo(shown); });
    menuManager->PushMenu(&dialog);
    // The test mode answers NO, THANKS, so it does not start a video from here.
    AnswerLater(dialog, true);
}

void MenuWheelFortune::MissWatchVideo(Dialog& dialog, Menu* menu) {
    // PopMenu takes no argument, so the check keeps it from removing some other menu that came on
    // top. The dialog has to go before BackToMenu, which would otherwise start from it.
    if (menuManager->CurrentMenu == &dialog) menuManager->PopMenu();
    GameEngineAnalytics::Instance()->DesignEvent("Spin:MissWatchVideo");
    BackToMenu(menu, false);
}

void MenuWheelFortune::WatchVideo(Dialog& dialog) {
    GameEngineAudio::Instance()->Click(false);
    // The video outlasts this call, so the dialog is held by a handle that can be tested
    // afterwards.
    Handle<Dialog> shown(&dialog);
    GameEngineAds::Instance()->ShowRewardedVideo(
        dialog, "WheelFortune", Guarded([this, shown] {
            GameEngineAnalytics::Instance()->DesignEvent("Spin:WatchedVideo");
            if (shown && menuManager->CurrentMenu == shown.Get()) menuManager->PopMenu();
            ShowSpinner(std::nullopt);
            // Used for success and failure alike: the wheel then shows whatever spin the account
            // has, and Configure enables SPIN again if there is one.
            const auto refresh = [this] {
                HideSpinner();
                UpdateAvailableSpin();
            };
            Account().SpinWatchedVideo(
                Guarded(refresh),
                Guarded([refresh](const GameEnginePlayerAccountError&) { refresh(); }));
        }));
}

Dialog& MenuWheelFortune::CreateDialog() const {
    return dialogTemplate ? Dialog::Create(dialogTemplate) : Dialog::Create();
}

// Stops the wheel and its sounds before leaving. The menu given is just tested for null: any other
// value leads to the manager's game mode menu, not to the menu passed.
void MenuWheelFortune::BackToMenu(Menu* menu, bool playClick) {
    if (playClick) GameEngineAudio::Instance()->Click(true);
    if (wheelOfFurtune) {
        wheelOfFurtune->Stop();
    } else {
        LogError("Odd null reference, MenuWheelOfFortune::wheelOfFurtune");
    }
    if (!menu) return menuManager->BackMenu();
    menuManager->ShowMenu(menuManager->menuGameMode.Get());
}

// The automatic test mode

void MenuWheelFortune::UpdateAutoplay() {
    Menu::UpdateAutoplay();
    RandomGenerator& random = Random();
    // One value out of the range triggers a press, so the test mode stays a while between actions.
    // Leaving returns at once, so no spin starts in the same update. PushClicked disables this
    // button, which keeps the test mode from leaving in the middle of a spin.
    if (CanPress(buttonPrev) && random.Range(0, 250) == 1) return OnLeave(nullptr);
    if (wheelOfFurtune && CanPress(wheelOfFurtune->buttonSpin) && random.Range(0, 200) == 1) {
        PushClicked(false);
    }
}

void MenuWheelFortune::AnswerLater(Dialog& dialog, bool leftAnswer) {
    if (!Autoplay::Instance()->isAutoplayActive) return;
    // The dialog may be gone when the delay of one to three seconds is over.
    Handle<Dialog> shown(&dialog);
    dialog.After(Random().Range(1.0f, 3.0f), [shown, leftAnswer] {
        if (!shown) return;
        if (leftAnswer) {
            shown->OnLeftButtonClicked();
        } else {
            shown->OnRightButtonClicked();
        }
    });
}

}  // namespace dravelin
