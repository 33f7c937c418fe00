#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/node.h"

namespace dravelin {

class Button;
class CanvasGroup;
class GameEngineItemDefinition;
class Image;
class RankStatus;
class Text;
class UiRect;

/// The one bar over the menus: the player, the balances and the ways to the other screens. A
/// screen shows it by setting `menuHeader = FindMenu<MenuHeader>()` in its creation hook.
class MenuHeader : public Component {
public:
    // Set by the view

    Handle<Text> labelUserName, labelCoins, labelCash;
    /// Where flying coins land.
    Handle<Image> imageCoins, imageCash;
    Handle<CanvasGroup> canvasHeaderPanel, canvasOffersPanel;

    // For the host screen

    void UpdateHeader();
    void OnMenuOpen();
    void OnMenuClose();

    void ShowPanel();
    void HidePanel(float alpha);
    void FadeOutPanel(float alpha);
    /// From nothing.
    void FadeInPanel(float alpha);

    void SetCoinsLabel(int coins);
    void SetCashLabel(int cash);
    void UpdateUserData();
    void UpdateXP();
    void UpdateAvailability();
    void AnimateAddMessageCenter();
};

MenuHeader& AddMenuHeader(Node& canvas);

}  // namespace dravelin
