#pragma once

#include <string>

namespace dravelin {

class CharacterDefinition;
class TeamDefinition;

/// One of a team's eleven slots. The user's edits lie beside the built-in values.
class PlayerDefinition {
public:
    TeamDefinition* teamDefinition = nullptr;
    /// 0 is the keeper, 1 to 7 defend, 8 to 10 attack.
    int index = 0;

    int defaultNo = 0;
    float defaultCharacterSizeFactor = 1;
    CharacterDefinition* defaultCharacterDefinition = nullptr;

    /// The user's name and shirt number; empty and 0 mean not edited.
    std::string playerName_;
    int no_ = 0;
    CharacterDefinition* purchasedCharacterDefinition = nullptr;

    CharacterDefinition* characterDefinition() const;
    float characterSizeFactor() const;
    std::string playerName() const;
    void SetPlayerName(std::string name) { playerName_ = std::move(name); }
    int no() const { return no_ != 0 ? no_ : defaultNo; }
    void SetNo(int number) { no_ = number; }
    void SetNameDefaults();

    /// The owned instance of the bought character in this slot; empty for none.
    const std::string& instanceID() const { return instanceID_; }
    /// Looks the character up, but leaves its count of deployments alone.
    void SetInstanceID(std::string id);
    bool IsPurchased() const { return purchasedCharacterDefinition != nullptr; }
    /// Deploys a bought character.
    void Assign(std::string id);
    /// Withdraws the bought character, which uses up one of its copies.
    void Revoke();

private:
    std::string instanceID_;
};

}  // namespace dravelin
