/*
 * Defines the title data records that menus and the match-maker work from, such as rank limits,
 * fees, bets, rankings and the privacy text. They are plain values whose Fields method pairs each
 * key with its member for a visitor. Nothing here checks ranges or list lengths, so readers get
 * the values as they were sent.
 */
#pragma once

#include <string>
#include <vector>

// The keys of title data that the screens read.

namespace dravelin {

struct PlayerAccountTitleDataGameMode {
    std::string promotionText;
    std::string promotionTime;

    void Fields(auto&& field) {
        // The string is the key, and its spelling has to match the data exactly; these begin in
        // lower case, unlike those of most records below.
        field("promotionText", promotionText);
        field("promotionTime", promotionTime);
    }
};

struct PlayerAccountTitleDataLevel {
    int rank = 0;
    bool disabled = false;
    int fee = 0;

    void Fields(auto&& field) {
        field("rank", rank);
        field("disabled", disabled);
        field("fee", fee);
    }
};

struct PlayerAccountTitleDataOffers {
    /// In seconds.
    int OfferButtonSwitchDelay = 0;

    void Fields(auto&& field) { field("OfferButtonSwitchDelay", OfferButtonSwitchDelay); }
};

struct PlayerAccountTitleDataMatchMakerRule {
    /// "Find" or "Host".
    std::string Type;
    /// The lowest and the highest rank, relative to the player's.
    std::vector<int> Range{0, 0};
    // Starts at -1, so a rule without the key can be told from one with a time of 0.
    int Time = -1;

    // The match-maker's own state
    bool isHosting = false;
    // Neither this nor isHosting is listed in Fields, so a visitor never touches them and a new
    // rule starts out not hosting.
    float hostingTime = 0;

    void Fields(auto&& field) {
        field("Type", Type);
        // For a player of rank 10, a range of -2 and 3 spans ranks 8 to 13. A list of another
        // length is not refused here, so code that reads both ends depends on two entries being
        // sent.
        field("Range", Range);
        field("Time", Time);
    }
};

struct PlayerAccountTitleDataMatchMaker {
    std::vector<PlayerAccountTitleDataMatchMakerRule> Rules;

    void Fields(auto&& field) { field("Rules", Rules); }
};

struct PlayerAccountPrivacyPolicy {
    std::string Text;
    std::string Version;
    bool ShowHint = false;
    bool MustAccept = false;
    bool Show = false;

    void Fields(auto&& field) {
        field("Text", Text);
        field("Version", Version);
        field("ShowHint", ShowHint);
        field("MustAccept", MustAccept);
        field("Show", Show);
    }
};

struct PlayerAccountTitleDataRanking {
    std::string StatisticName;
    std::string Name;
    /// "Daily", "Weekly", "League" or any other text.
    std::string Type;
    std::string Info;
    std::string Header;

    void Fields(auto&& field) {
        field("StatisticName", StatisticName);
        field("Name", Name);
        field("Type", Type);
        field("Info", Info);
        field("Header", Header);
    }
};

struct PlayerAccountTitleDataRankings {
    std::vector<PlayerAccountTitleDataRanking> Statistics;

    void Fields(auto&& field) { field("Statistics", Statistics); }
};

struct PlayerAccountTitleDataOnlineBattles {
    std::vector<int> PossibleBets;
    bool AllowEditBet = false;
    // Both bounds start at 0, and no code here keeps the lower one below the upper.
    int MinEditBet = 0;
    int MaxEditBet = 0;

    void Fields(auto&& field) {
        field("PossibleBets", PossibleBets);
        field("AllowEditBet", AllowEditBet);
        field("MinEditBet", MinEditBet);
        field("MaxEditBet", MaxEditBet);
    }
};

struct VideoReward {
    int MinRank = 0;
    /// The item id of a reward definition.
    std::string Reward;
    std::string Text;

    void Fields(auto&& field) {
        field("MinRank", MinRank);
        field("Reward", Reward);
        field("Text", Text);
    }
};

}  // namespace dravelin
