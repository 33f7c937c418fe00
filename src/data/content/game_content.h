#pragma once

#include <memory>
#include <vector>

#include "data/definitions/character_definition.h"
#include "data/definitions/country_flags.h"
#include "data/definitions/division_definition.h"
#include "data/definitions/game_mode_definition.h"
#include "data/definitions/rank_definition.h"
#include "data/definitions/trophy_definition.h"

namespace dravelin {

using CharacterList = std::vector<CharacterDefinition*>;
using DivisionList = std::vector<DivisionDefinition*>;

/// Every definition of the game, listed in the order of the content files. It owns them.
class GameContent {
public:
    /// The shop's items.
    std::vector<GameEngineItemDefinition*> inappDefinitions;
    std::vector<GameEngineItemDefinition*> rewardDefinitions;
    std::vector<GameModeDefinition*> gameModeDefinitions;
    /// Those of the modes that have events.
    std::vector<GameModeDefinition*> onlineGameModeDefinitions;
    /// Every division, of whatever kind.
    DivisionList seasonDefinitions;
    CharacterList characterDefinitions;
    std::vector<ItemDefinition*> characterPackDefinitions;
    TeamList teamDefinitions;
    std::vector<TrophyDefinition*> trophyDefinitions;

    std::vector<FigureAppearance> refereeDefinitions;
    /// The pitch invader.
    FigureAppearance flitzerDefinition;
    MaterialRef refereeYellow;
    MaterialRef refereeGray;
    MaterialRef refereePink;
    CharacterList defaultCharacterDefinitionGoal;
    CharacterList defaultCharacterDefinitionField;

    RankDefinition rankDefinition;
    CountryFlags countryFlags;

    /// Takes a definition over, without listing it.
    template <class Definition>
    Definition& Keep(std::unique_ptr<Definition> definition) {
        Definition& kept = *definition;
        owned_.emplace_back(std::move(definition));
        return kept;
    }

private:
    std::vector<std::shared_ptr<void>> owned_;
};

}  // namespace dravelin
