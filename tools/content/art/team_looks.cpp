/*
 * Makes up the values that a team's kits and crest are drawn with, from its JSON record. KitsOf
 * settles the home kit first, takes an accent colour from it, builds the other five kits around
 * that accent, and then lets the record's own kits replace them. CrestOf works apart from this and
 * only fills the gaps in the record's crest.
 */
#include "content/art/team_looks.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "content/art/paint.h"

namespace dravelin::art {
namespace {

using Json = nlohmann::json;

// A name's place here is the index of its kit in the result of KitsOf, so the two orders must
// agree.
constexpr std::array kKitNames{"home", "away", "dark", "light", "retro", "yellow"};
/// These cover little of the shirt, which therefore stays as dark or as yellow as it is meant to
/// be.
constexpr std::array kQuietPatterns{"plain", "bar", "slash", "vee", "piping"};
constexpr std::array kRetroPatterns{"hoops",    "quarters", "pale", "halves",
                                    "diamonds", "fade",     "cross"};

constexpr auto kWhite = "#F7F8FA";
constexpr auto kBlack = "#1B2033";
constexpr auto kCream = "#EFE6CF";
constexpr auto kYellow = "#FFD91F";

float Chroma(const std::string& color) {
    const Paint paint = ParsePaint(color);
    return std::max({paint.r, paint.g, paint.b}) - std::min({paint.r, paint.g, paint.b});
}

bool IsLight(const std::string& color) { return Brightness(ParsePaint(color)) > 0.6f; }

Values Kit(const char* pattern, const std::string& shirt, const std::string& trim,
           const std::string& shorts) {
    return {{"pattern", pattern}, {"shirt", shirt}, {"trim", trim}, {"shorts", shorts}};
}

Values HomeKitOf(const Json& team) {
    Values home = team.value("/kits/home"_json_pointer, Values());
    // The team's colour is read even when the record gives a shirt, so it is required. The shirt
    // has to be settled before the trim, which is chosen by its brightness.
    home.try_emplace("shirt", team.at("color").get<std::string>());
    home.try_emplace("trim", IsLight(home["shirt"]) ? kBlack : kWhite);
    return home;
}

}  // namespace

std::array<Values, 6> KitsOf(const Json& team) {
    Values home = HomeKitOf(team);
    constexpr float kGrey = 40;
    // A shirt that is nearly grey leaves the accent to the trim.
    const std::string accent = Chroma(home["shirt"]) > kGrey ? home["shirt"] : home["trim"];
    const bool isVeryDark = Brightness(ParsePaint(accent)) < 0.25f;
    const std::string onDark = isVeryDark ? kWhite : accent;
    const std::string onLight = IsLight(accent) ? kBlack : accent;

    // Going by the team's number gives neighbours in a league different designs.
    const auto no = team.at("no").get<std::size_t>();
    // Team 7 gets index (7 + 2 * 2) % 5 = 1, the bar, for kit 2, then the vee for kit 3 and the
    // slash for kit 5.
    const auto quiet = [no](std::size_t kit) {
        return kQuietPatterns[(no + 2 * kit) % kQuietPatterns.size()];
    };
    std::array kits{
        home,
        IsLight(home["shirt"]) ? Kit("plain", kBlack, onDark, kBlack)
                               : Kit("plain", kWhite, onLight, onLight),
        Kit(quiet(2), kBlack, onDark, kBlack),
        Kit(quiet(3), kWhite, accent, kWhite),
        Kit(kRetroPatterns[no % kRetroPatterns.size()], accent, IsLight(accent) ? kBlack : kCream,
            kCream),
        Kit(quiet(5), kYellow, onLight, kYellow),
    };

    for (const auto& [name, kit] : team.value("kits", Json::object_t())) {
        const auto slot = std::ranges::find(kKitNames, name);
        if (slot == kKitNames.end()) throw std::runtime_error("there is no kit \"" + name + '"');
        // A kit from the record replaces the made-up one whole, without mixing. Home is passed
        // over because HomeKitOf has already combined it with the record.
        if (slot != kKitNames.begin()) kits[slot - kKitNames.begin()] = kit.get<Values>();
    }
    return kits;
}

Values CrestOf(const Json& team) {
    Values crest = team.value("crest", Values());
    const bool isNation = crest.contains("flag") || crest.contains("cloth");
    const std::string initials = team.value("short", team.at("id").get<std::string>());
    // Merging takes over only missing keys, so whatever the record says wins.
    crest.merge(Values{{"stencil", isNation ? "flag-crest" : "crest"},
                       {"main", team.at("color").get<std::string>()},
                       {"emblem", "ball"},
                       {"initials", initials},
                       {"label", initials}});
    return crest;
}

}  // namespace dravelin::art
