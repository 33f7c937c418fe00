#pragma once

#include "platform/canvas/graphics/graphic.h"
#include "ui/menu/menu.h"

namespace dravelin {

/// The settings: graphics quality in three levels, and the sound on or off. Both take effect at
/// once and are kept by their managers.
class MenuOptions : public Menu {
public:
    // Set by the view

    /// The faces of the option buttons; the chosen ones take the active colour.
    Handle<Graphic> imageQualityLow, imageQualityMedium, imageQualityHigh, imageSoundOn,
        imageSoundOff;
    Color colorInactiveSettingsButton, colorActiveSettingsButton;
    /// Where the back button leads; the title screen when the scene has no hub.
    Handle<Menu> menuGameMode;

    void OnCreate() override;
    void OnMenuOpen() override;
    void UpdateAutoplay() override { OnBackClicked(); }

    void UpdateOptions();
    /// 0 low, 1 medium, 2 high.
    void OnQualityChanged(int level);
    void OnAudioChanged(bool soundOn);

    void OnBackClicked();
    void OnHomeClicked();
};

void BuildMenuOptions(MenuOptions& menu);

}  // namespace dravelin
