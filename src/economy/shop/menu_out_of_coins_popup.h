#pragma once

#include <functional>
#include <string>

#include "ui/menu/autoplay_steps.h"
#include "ui/menu/menu.h"

namespace dravelin {

class Image;
class Text;

/// Tells the player how much money is missing, and leads to where more can be had.
class GameEngineOutOfCoinsPopup : public Menu {
public:
    Handle<Text> labelTitle, labelHeader, labelDescription;
    /// A pile of the missing currency.
    Handle<Image> imageCurrency;
    std::string currency;
    /// Runs after the popup has gone, when the player wants more.
    std::function<void()> onShowShop;

    /// Call it after pushing the popup. `amount` is what is missing.
    void Show(const std::string& currencyCode, int amount, std::function<void()> showShop);

    void OnMenuOpening() override;
    void OnFreeCoinsClicked();
    void OnBackClicked();
    /// Automatic test mode: leaves now and then.
    void UpdateAutoplay() override {
        if (AutoplayLeavesNow()) OnBackClicked();
    }

    /// "OUT OF CASH" for cash, "OUT OF COINS" for any other code.
    static std::string TitleFor(const std::string& currencyCode);
    static std::string HeaderFor(const std::string& currencyCode, int amount);
};

class MenuOutOfCoinsPopup : public GameEngineOutOfCoinsPopup {};

void BuildMenuOutOfCoinsPopup(MenuOutOfCoinsPopup& menu);

}  // namespace dravelin
