#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dravelin {

/// One team of a league kit. Empty texts change nothing, and empty addresses fetch nothing.
struct DivisionKitTeam {
    std::string TeamName;
    std::string TeamShortName;
    std::string TeamLogoURL;
    std::string TeamHomeKitURL;
    std::string TeamAwayKitURL;

    void Fields(auto&& field) {
        field("TeamName", TeamName);
        field("TeamShortName", TeamShortName);
        field("TeamLogoURL", TeamLogoURL);
        field("TeamHomeKitURL", TeamHomeKitURL);
        field("TeamAwayKitURL", TeamAwayKitURL);
    }
};

/// A whole league's names and pictures, as a JSON text that the user fetches from the web.
struct DivisionKit {
    /// Empty restores the league's own name.
    std::string LeagueName;
    std::string LeagueLogoURL;
    std::string LeagueBallURL;
    /// By the team's id, in the order of the text. Any team of the game may be named.
    std::vector<std::pair<std::string, DivisionKitTeam>> Teams;

    void Fields(auto&& field) {
        field("LeagueName", LeagueName);
        field("LeagueLogoURL", LeagueLogoURL);
        field("LeagueBallURL", LeagueBallURL);
        field("Teams", Teams);
    }
};

/// Nothing for a text that is no JSON object or whose members do not fit, so that a broken kit
/// changes nothing at all.
std::optional<DivisionKit> ParseDivisionKit(std::string_view text);

/// Where a picture named in a kit lies. A relative address is taken from the kit's own place, as a
/// web page's would be. Empty for an empty address, and for one that is neither http nor https.
std::string ResolveKitAddress(std::string_view kitAddress, std::string_view address);

/// A name without folders that stays inside the folder it is put in.
bool IsPlainFileName(std::string_view name);

/// The user's picture of that name in the data folder; nothing for a name that is no plain file
/// name.
std::optional<std::filesystem::path> CustomImagePath(std::string_view fileName);

}  // namespace dravelin
