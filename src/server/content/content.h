#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "protocol/answers.h"
#include "server/content/boards.h"
#include "server/content/title_rules.h"

namespace dravelin::server {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

/// Null when there is none.
template <class T>
const T* Find(const ByName<T>& all, std::string_view name) {
    const auto found = all.find(name);
    return found == all.end() ? nullptr : &found->second;
}

inline constexpr int kHardestDifficulty = 3;
/// Match times are numbered from 0, the shortest.
inline constexpr int kLongestMatchTime = 4;

struct Currency {
    int Initial = 0;
    int RechargeMax = 0;
    int RechargeSeconds = 0;

    void Fields(auto&& field) {
        field("Initial", Initial);
        field("RechargeMax", RechargeMax);
        field("RechargeSeconds", RechargeSeconds);
    }
};

struct GrantRule {
    int Limit = 1;
    /// 0 is for ever.
    int PeriodSeconds = 0;

    void Fields(auto&& field) {
        field("Limit", Limit);
        field("PeriodSeconds", PeriodSeconds);
    }
};

enum class TrophyKind {
    GoalsOverall,
    GoalsInGame,
    WinsOverall,
    WinDivision,
    WinGame,
    WinsDaily,
    Master
};

/// An empty text stands for any.
struct TrophyRule {
    TrophyKind kind = TrophyKind::WinGame;
    int count = 0;
    int leastDifficulty = 0;
    std::string divisionName, teamId, modeId;
};

/// What a reward instance holds: the texts of its popup, and what collecting it pays.
struct RewardRule {
    std::string Title, Description, Button;
    CurrencyAmounts Currency;
    std::vector<std::string> Items;

    void Fields(auto&& field) {
        field("Title", Title);
        field("Description", Description);
        field("Button", Button);
        field("Currency", Currency);
        field("Items", Items);
    }
};

/// An offer's task, done once the player's statistic reaches the count; without a statistic it is
/// done at once. Taking the offer pays its bundle.
struct OfferRule {
    std::string Statistic;
    int Count = 0;

    void Fields(auto&& field) {
        field("Statistic", Statistic);
        field("Count", Count);
    }
};

/// A catalog record with what only the server knows of it. docs/server.md explains the members.
struct Item : CatalogItem {
    std::optional<GrantRule> Grant;
    std::optional<int> UsagePeriodSeconds;
    bool Keep = true;
    bool WaivesEnergy = false;
    int leastRank = 0;
    std::optional<TrophyRule> trophy;
    std::optional<RewardRule> Reward;
    std::optional<OfferRule> Offer;
    /// Every new player is given one.
    bool Welcome = false;
    /// A reward that pays a board's prize, whose amount each instance holds.
    bool BoardPrize = false;

    void Fields(auto&& field) {
        CatalogItem::Fields(field);
        field("Grant", Grant);
        field("Reward", Reward);
        field("Offer", Offer);
        field("Welcome", Welcome);
        field("BoardPrize", BoardPrize);
        field("UsagePeriodSeconds", UsagePeriodSeconds);
        field("Keep", Keep);
        field("WaivesEnergy", WaivesEnergy);
    }
};

/// The numbers are stored with an open match.
enum class ModeKind { Single = 0, Tutorial = 1, Season = 2, Event = 3, Battle = 4 };

struct GameMode {
    std::string id;
    ModeKind kind = ModeKind::Single;
};

struct Team {
    std::string id;
    /// The sum of its ratings.
    float skill = 0;
};

/// A league of ranks, and the board of its tournament, where its players' won coins count.
struct League {
    std::string name;
    /// The first rank above it.
    int rankTo = 0;
    /// Empty when title data has no tournament for it.
    std::string statistic;
};

struct Division {
    std::string id, name;
    std::set<std::string> teamIds;
    /// No season is won in fewer.
    int leastMatches = 0;
};

/// A slice of the wheel of fortune. `Weight` is its share of the draws, and stays on the server.
struct WheelPie {
    std::string Type;
    int Value = 0;
    int Weight = 1;

    void Fields(auto&& field) {
        field("Type", Type);
        field("Value", Value);
        field("Weight", Weight);
    }
};

/// The slices of the two wheels, in the order in which the game draws them. Empty: no wheel.
struct WheelRules {
    static constexpr std::size_t kPies = 12;

    std::vector<WheelPie> Free, Premium;

    void Fields(auto&& field) {
        field("Free", Free);
        field("Premium", Premium);
    }
};

/// Rules and numbers. It never changes while the server runs, and all its references hold.
struct Content {
    /// JSON texts by key.
    std::map<std::string, std::string> titleData;
    TitleRules rules;
    ByName<Currency> currencies;
    ByName<Item> items;
    /// The answer to `GetCatalog`, which is long and the same for all.
    std::string catalogAnswer;
    ByName<std::vector<StoreItem>> stores;
    std::vector<NewsItem> news;
    /// What every player finds in the message centre, each an object with a plain "Id".
    std::vector<Json> notifications;
    WheelRules wheel;
    /// Every statistic that a board ranks, with its resets and prizes.
    ByName<BoardRule> boards;
    /// The reward in which a board's prizes are paid; empty when no board pays.
    std::string boardPrizeItem;

    /// By the name that players see.
    ByName<GameMode> modes;
    std::vector<Division> divisions;
    /// From the lowest ranks up.
    std::vector<League> leagues;
    /// By number.
    std::map<int, Team> teams;
    float lowestSkill = 0, highestSkill = 0;
};

/// Throws `std::runtime_error` with the broken file's name and the reason.
Content LoadContent(const std::filesystem::path& folder);

}  // namespace dravelin::server
