#pragma once

#include <functional>
#include <string>
#include <vector>

namespace dravelin {

class GameEngineItemDefinition;
class GameEngineMenuManager;
struct GameEngineStoreItem;

/// The characters that an item brings, by name, split by whether the player has one already. One
/// that is had already comes as one more copy, to deploy in one more place.
struct CharactersBrought {
    std::vector<std::string> fresh, owned;
};

/// The item itself when it is a character, else the characters of its bundle, in bundle order.
CharactersBrought CharactersIn(const GameEngineItemDefinition& item);

/// What `amount` of `currency` is called in a sentence: "coins", "cash", "game passes".
std::string CurrencyWord(const std::string& currency, int amount);
/// As "1,400 coins" or "20 cash".
std::string PriceText(const std::string& currency, int price);

/// The question, as "Buy Starter Pack for 1,400 coins?".
std::string PurchaseQuestion(const std::string& itemName, const std::string& currency, int price);

/// What the player should know of the characters before paying; empty for an item without any.
std::string CharactersNote(const CharactersBrought& brought);

/// Asks before money is spent. BUY runs `buy`; CANCEL and the cancel key leave all as it was.
void ConfirmPurchase(GameEngineMenuManager& menus, const GameEngineStoreItem& item,
                     std::function<void()> buy);

}  // namespace dravelin
