/*
 * Decides what a player slot shows: the user's edit first, then a bought character, then the
 * team's default. Assign and Revoke keep the character's count of deployments in step with the
 * slots, while SetInstanceID only changes the link.
 */
#include "data/definitions/player_definition.h"

#include "account/player_account.h"
#include "data/definitions/character_definition.h"
#include "data/definitions/team_definition.h"
#include "data/items/item_registry.h"
#include "platform/formats/log.h"

namespace dravelin {

CharacterDefinition* PlayerDefinition::characterDefinition() const {
    return IsPurchased() ? purchasedCharacterDefinition : defaultCharacterDefinition;
}

float PlayerDefinition::characterSizeFactor() const {
    constexpr float kBoughtCharacterSize = 1.075f;
    return IsPurchased() ? kBoughtCharacterSize : defaultCharacterSizeFactor;
}

std::string PlayerDefinition::playerName() const {
    if (!playerName_.empty()) return playerName_;
    if (IsPurchased()) return purchasedCharacterDefinition->itemName;
    // Needs teamDefinition to be set.
    return "Dravelin " + teamDefinition->nameShort();
}

void PlayerDefinition::SetNameDefaults() {
    no_ = 0;
    playerName_.clear();
}

void PlayerDefinition::SetInstanceID(std::string id) {
    instanceID_ = std::move(id);
    // Dropped before the lookup, so an empty or unknown id brings back the default character.
    purchasedCharacterDefinition = nullptr;
    if (instanceID_.empty()) return;
    const Items& items = *Items::Instance();
    purchasedCharacterDefinition = dynamic_cast<CharacterDefinition*>(
        items.GetItemDefinitionByInstanceID(instanceID_, items.characterItems));
}

void PlayerDefinition::Assign(std::string id) {
    SetInstanceID(std::move(id));
    // An id that was not found is not counted. Revoke a bought character before assigning another,
    // as its count is not lowered here.
    if (IsPurchased()) ++purchasedCharacterDefinition->deployedInstances;
}

void PlayerDefinition::Revoke() {
    if (!IsPurchased()) return;
    CharacterDefinition& character = *purchasedCharacterDefinition;
    --character.deployedInstances;
    if (!character.instances.empty()) {
        const auto onError = [name = character.itemName](const GameEnginePlayerAccountError&) {
            LogInfo("Failed to revoke character {}", name);
        };
        // A copy, because consuming the last use removes the instance from that list.
        const GameEngineItemInstance instance = character.instances.front();
        PlayerAccount::Instance()->ConsumeItem(instance, {}, onError);
    }
    // Runs without waiting for the outcome of ConsumeItem, so the slot is cleared even if that
    // fails.
    SetInstanceID({});
}

}  // namespace dravelin
