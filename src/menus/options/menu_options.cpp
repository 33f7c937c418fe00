/*
 * Shows the quality and sound settings and passes the user's choices on to their managers. A
 * choice goes to the manager first, and UpdateOptions then repaints the buttons from what the
 * manager reports, so this menu keeps no copy of either setting. The same repaint runs each time
 * the menu opens.
 */
#include "menus/options/menu_options.h"

#include "framework/audio/audio.h"
#include "framework/graphics/quality.h"
#include "menus/header/menu_header.h"
#include "ui/menu/menu_builder.h"

namespace dravelin {

void MenuOptions::OnCreate() {
    Menu::OnCreate();
    menuHeader = FindMenu<MenuHeader>();
    location = "Options";
}

void MenuOptions::OnMenuOpen() {
    Menu::OnMenuOpen();
    UpdateOptions();
}

// All buttons turn inactive first, then one per setting turns active, so the earlier choice needs
// no tracking. Unset buttons are skipped, and a level outside the three cases leaves no quality
// button active.
void MenuOptions::UpdateOptions() {
    for (const Handle<Graphic>& button :
         {imageQualityLow, imageQualityMedium, imageQualityHigh, imageSoundOn, imageSoundOff}) {
        if (button) button->SetColor(colorInactiveSettingsButton);
    }
    const Handle<Graphic>& sound =
        GameEngineAudio::Instance()->muteAllAudio() ? imageSoundOff : imageSoundOn;
    if (sound) sound->SetColor(colorActiveSettingsButton);

    using Level = GameEngineQuality::QualityLevel;
    Handle<Graphic> quality;
    switch (GameEngineQuality::Instance()->GetQualityLevelEnum()) {
        case Level::Low: quality = imageQualityLow; break;
        case Level::Medium: quality = imageQualityMedium; break;
        case Level::High: quality = imageQualityHigh; break;
    }
    if (quality) quality->SetColor(colorActiveSettingsButton);
}

void MenuOptions::OnQualityChanged(int level) {
    GameEngineAudio::Instance()->Click(false);
    GameEngineQuality::Instance()->SetQualityLevel(level);
    UpdateOptions();
}

void MenuOptions::OnAudioChanged(bool soundOn) {
    GameEngineAudio& audio = *GameEngineAudio::Instance();
    audio.Click(false);
    audio.SetMuteAllAudio(!soundOn);
    UpdateOptions();
    // The mute state is read back rather than taken from soundOn, so the music follows what the
    // manager holds.
    if (audio.muteAllAudio()) {
        audio.StopBackgroundMusic();
    } else {
        audio.PlayBackgroundMusic();
    }
}

void MenuOptions::OnBackClicked() {
    GameEngineAudio::Instance()->Click(false);
    // Back prefers this menu's own menuGameMode, while OnHomeClicked takes the manager's; both
    // fall back to menuMain.
    menuManager->ShowMenu(menuGameMode ? menuGameMode.Get() : menuManager->menuMain.Get(), true);
}

void MenuOptions::OnHomeClicked() {
    GameEngineAudio::Instance()->Click(false);
    Menu* hub =
        menuManager->menuGameMode ? menuManager->menuGameMode.Get() : menuManager->menuMain.Get();
    menuManager->ShowMenu(hub, true);
}

}  // namespace dravelin
