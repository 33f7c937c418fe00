#pragma once

#include <optional>
#include <string>

#include "data/definitions/ranked_item.h"

namespace dravelin {

class DivisionDefinition;
class GameModeDefinition;
class TeamDefinition;

enum class TrophyUnlock {
    GoalsOverall = 0,
    GoalsInGame = 1,
    WinsOverall = 2,
    WinDivision = 3,
    WinGame = 4,
    WinsDaily = 5,
    Master = 6,
};

/// The least difficulty on which a trophy can be won; `None` means any.
enum class TrophyDifficulty { Easy = 0, Medium = 1, Hard = 2, Pro = 3, None = 4 };

class TrophyDefinition : public ItemDefinition {
public:
    // The catalog may replace all of these but `gameMode`. Null means any.

    TrophyUnlock type = TrophyUnlock::GoalsOverall;
    TrophyDifficulty difficulty = TrophyDifficulty::None;
    DivisionDefinition* division = nullptr;
    TeamDefinition* team = nullptr;
    GameModeDefinition* gameMode = nullptr;
    /// The number of goals or wins.
    std::string parameter;

    /// The categories of the hall of fame that list it, comma-separated.
    std::string trophyCategoryFilter;

    /// Whether the server needs `parameter` to decide on it.
    bool IsCounting() const;
    /// `parameter` as a number, if it is one.
    std::optional<int> RequiredCount() const;
    /// `itemDescription` with "[team]" and "[param]" filled in.
    std::string GetTrophyDescription(bool upperCase, bool showEditedNames) const;
    std::string GetHeader() const;
    CatalogItem GetCatalogItem(std::string_view catalogVersion) const override;

protected:
    void ParseAttributes() override;
};

}  // namespace dravelin
