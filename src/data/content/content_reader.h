/*
 * Builds definitions from records and links them to one another by id. A method for an item makes
 * the object, has `ReadItem` fill the common members, then reads its own members and lists the
 * result in the content. The indexes live only as long as the reader, while the definitions belong
 * to the content.
 */
#pragma once

#include <map>
#include <string>

#include "data/content/content_record.h"
#include "data/content/game_content.h"

namespace dravelin {

/// The work of `LoadGameContent`: fills the content from one record after another. A record can
/// refer to those that were read before it.
class ContentReader {
public:
    // Keeps a reference, so the content must outlive the reader.
    explicit ContentReader(GameContent& content) : content_(content) {}

    // Items

    void ReadShopItem(ContentRecord& record);
    void ReadReward(ContentRecord& record);
    void ReadCharacterPack(ContentRecord& record);
    void ReadTrophy(ContentRecord& record);
    void ReadLevel(ContentRecord& record);
    void ReadGameMode(ContentRecord& record);
    void ReadRanks(ContentRecord& record);

    // Figures and teams

    void ReadCharacter(ContentRecord& record);
    void ReadFigures(ContentRecord& record);
    void ReadTeam(ContentRecord& record);
    void ReadDivision(ContentRecord& record);

private:
    /// What every kind of item has.
    void ReadItem(ContentRecord& record, GameEngineItemDefinition& item);
    // For a class known at compile time; `NewItemOfClass` lets the record choose it.
    template <class Item>
    Item& NewItem(ContentRecord& record) {
        Item& item = content_.Keep(std::make_unique<Item>());
        ReadItem(record, item);
        return item;
    }
    GameEngineItemDefinition& NewItemOfClass(ContentRecord& record, std::string defaultClass);

    FigureAppearance ReadAppearance(ContentRecord& record, FigureOutfit usualOutfit);
    MaterialRef SharedKit(const std::string& name);
    void ReadTeamKits(ContentRecord& record, TeamDefinition& team);
    void ReadSlots(ContentRecord& record, TeamDefinition& team);
    void ReadDivisionTeams(ContentRecord& record, DivisionDefinition& division);

    GameContent& content_;
    // Every item passes through here, whatever its kind, so a trophy and a character cannot share
    // an id. Levels have an index of their own.
    ContentIndex<GameEngineItemDefinition> items_{"item"};
    ContentIndex<CharacterDefinition> characters_{"character"};
    ContentIndex<TeamDefinition> teams_{"team"};
    ContentIndex<TeamDefinition> teamNumbers_{"team number"};
    ContentIndex<DivisionDefinition> divisions_{"division"};
    ContentIndex<DivisionDefinition> divisionNames_{"division name"};
    ContentIndex<LevelDefinition> levels_{"level"};
    ContentIndex<GameModeDefinition> gameModes_{"game mode"};
    // Leads from an event's id to the mode that holds it; an id used in two modes is a duplicate.
    ContentIndex<GameModeDefinition> eventIds_{"event"};
    std::map<std::string, MaterialRef> sharedKits_;
};

}  // namespace dravelin
