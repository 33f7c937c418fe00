/*
 * Tells the player how much of a currency is missing and offers a way to the shop. Show fills in
 * the texts and picture and keeps the callback, which OnFreeCoinsClicked runs after closing the
 * popup; OnBackClicked closes it without running the callback.
 */
#include "economy/shop/menu_out_of_coins_popup.h"

#include "account/player_account.h"
#include "framework/audio/audio.h"
#include "framework/helpers/numbers.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text.h"
#include "ui/menu/game_engine_menu_manager.h"

namespace dravelin {

// Only CA reads as cash; every other code reads as coins, here and in HeaderFor.
std::string GameEngineOutOfCoinsPopup::TitleFor(const std::string& currencyCode) {
    return currencyCode == "CA" ? "OUT OF CASH" : "OUT OF COINS";
}

std::string GameEngineOutOfCoinsPopup::HeaderFor(const std::string& currencyCode, int amount) {
    return "YOU NEED " + GroupedByThousands(amount) +
           (currencyCode == "CA" ? " MORE CASH" : " MORE COINS");
}

void GameEngineOutOfCoinsPopup::Show(const std::string& currencyCode, int amount,
                                     std::function<void()> showShop) {
    currency = currencyCode;
    onShowShop = std::move(showShop);
    if (labelTitle) labelTitle->SetText(TitleFor(currencyCode));
    if (labelHeader) labelHeader->SetText(HeaderFor(currencyCode, amount));
    if (!imageCurrency) return;
    const auto* configuration = PlayerAccount::Instance()->GetCurrencyConfiguration(currencyCode);
    // The stack picture is preferred and the single one is the fallback. A currency without a
    // configuration leaves the picture as it was.
    if (configuration) {
        imageCurrency->SetTexture(configuration->spriteStack ? configuration->spriteStack
                                                             : configuration->sprite);
    }
}

void GameEngineOutOfCoinsPopup::OnMenuOpening() {
    Menu::OnMenuOpening();
    // This wipes the title, so one written by Show lasts only if Show runs after the opening.
    if (labelTitle) labelTitle->SetText({});
    if (labelDescription) labelDescription->SetText({});
}

void GameEngineOutOfCoinsPopup::OnFreeCoinsClicked() {
    GameEngineAudio::Instance()->Click(false);
    // The callback may open another menu, which must come after this one has gone.
    const std::function<void()> showShop = onShowShop;
    if (GameEngineMenuManager* manager = GameEngineMenuManager::menuManager()) manager->PopMenu();
    if (showShop) showShop();
}

void GameEngineOutOfCoinsPopup::OnBackClicked() {
    GameEngineAudio::Instance()->Click(false);
    if (GameEngineMenuManager* manager = GameEngineMenuManager::menuManager()) manager->PopMenu();
}

}  // namespace dravelin
