/*
 * Fills a `GameContent` by passing the JSON files, one after another, through a single
 * `ContentReader`. The reader's indexes grow with each file, and a reference resolves only against
 * what they hold so far. A complaint in one record ends the whole load.
 */
#include "data/content/content_loader.h"

#include <algorithm>

#include "data/content/content_reader.h"

namespace dravelin {
namespace {

namespace fs = std::filesystem;

using ReadRecord = void (ContentReader::*)(ContentRecord&);

/// The file holds one record or a list of them.
void ReadDefinitions(const fs::path& file, ContentReader& reader, ReadRecord read) {
    ReadContentJson(file.string(), [&](const Json& json) {
        for (const Json& object : json.is_array() ? json : Json::array({json})) {
            ContentRecord::Read(object, std::bind_front(read, &reader));
        }
    });
}

/// The file's "defaults" stand in for whatever one of its "teams" leaves out.
void ReadTeams(const fs::path& file, ContentReader& reader) {
    ReadContentJson(file.string(), [&](const Json& json) {
        const Json defaults = json.value("defaults", Json::object());
        for (const Json& own : json.at("teams")) {
            Json team = defaults;
            // The merge is shallow: a nested object in the team replaces the default one whole, so
            // the default's inner members do not show through.
            team.update(own);
            ContentRecord::Read(team, std::bind_front(&ContentReader::ReadTeam, &reader));
        }
    });
}

std::vector<fs::path> JsonFilesIn(const fs::path& folder) {
    std::error_code error;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // A folder that cannot be opened yields an empty loop, so the error has to be looked at
    // afterwards.
    if (error) throw ContentError(folder.string(), error.message());
    // Directory order is unspecified; sorting gives the same team order everywhere.
    std::ranges::sort(files);
    return files;
}

}  // namespace

GameContent LoadGameContent(const fs::path& folder) {
    GameContent content;
    ContentReader reader(content);
    const auto read = [&](const char* name, ReadRecord readRecord) {
        ReadDefinitions(folder / "definitions" / name, reader, readRecord);
    };

    // The order matters: figures resolve characters, game modes resolve levels, and trophies
    // resolve divisions, teams and game modes.
    read("characters.json", &ContentReader::ReadCharacter);
    read("figures.json", &ContentReader::ReadFigures);
    for (const fs::path& file : JsonFilesIn(folder / "teams")) ReadTeams(file, reader);
    read("divisions.json", &ContentReader::ReadDivision);
    read("levels.json", &ContentReader::ReadLevel);
    read("game_modes.json", &ContentReader::ReadGameMode);
    read("trophies.json", &ContentReader::ReadTrophy);
    read("character_packs.json", &ContentReader::ReadCharacterPack);
    read("shop_items.json", &ContentReader::ReadShopItem);
    read("rewards.json", &ContentReader::ReadReward);
    read("ranks.json", &ContentReader::ReadRanks);
    return content;
}

}  // namespace dravelin
