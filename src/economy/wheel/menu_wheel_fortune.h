#pragma once

#include "platform/scene/scene.h"
#include "ui/menu/menu.h"

namespace dravelin {

class Button;
class Dialog;
class Node;
class WheelOfFortune;

/// The wheel of fortune's screen. It shows the spin that can be spun now, asks before a free spin
/// is left unused, and after a free spin offers a video for one more try.
class MenuWheelFortune : public Menu {
public:
    // Set by the view

    /// Leaves the screen.
    Handle<Button> buttonPrev;
    /// Of the leave dialogs; empty for the standard one.
    Template dialogTemplate;
    Handle<WheelOfFortune> wheelOfFurtune;

    // State

    bool lastSpinWasFreeSpin = false;
    /// It came up by itself over another screen, rather than at the player's request. Then the
    /// offer of a video on the way out is one more pop-up, which may have to wait.
    bool cameUnasked = false;

    void OnCreate() override;
    void OnMenuOpen() override;
    void OnMenuClosed() override;
    void UpdateAutoplay() override;

    /// Shows the account's spin that can be spun now, or else its premium one.
    void UpdateAvailableSpin();
    /// The spin button, and the SPIN answer of the leave dialog.
    void PushClicked(bool spinAfterAbortClicked);
    void OnBackClicked() { OnLeave(nullptr); }
    /// With a menu the way leads to the hub, without one back.
    void OnLeave(Menu* menu);
    void BackToMenu(Menu* menu, bool playClick);

private:
    void AskToLoseFreeSpin(Menu* menu);
    void OfferVideoSpin(Menu* menu);
    void LoseFreeSpin(Menu* menu);
    void MissWatchVideo(Dialog& dialog, Menu* menu);
    void WatchVideo(Dialog& dialog);
    Dialog& CreateDialog() const;
    /// The test mode answers a dialog by itself after a while.
    void AnswerLater(Dialog& dialog, bool leftAnswer);
};

void BuildMenuWheelFortune(MenuWheelFortune& menu);

}  // namespace dravelin
