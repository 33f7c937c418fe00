#pragma once

#include "account/title_data/screen_records.h"
#include "platform/math/random.h"

namespace dravelin {

/// Walks the match-making rules of title data: find a room in a window of ranks, or host one for a
/// while, rule after rule, and host for good once the rules run out. The battle screen owns it and
/// calls `Iterate` again when a search finds no room or a hosted room has been left.
class MatchMaker {
public:
    using Rule = PlayerAccountTitleDataMatchMakerRule;

    /// With the rules of the account's title data.
    MatchMaker();
    explicit MatchMaker(PlayerAccountTitleDataMatchMaker rules);

    PlayerAccountTitleDataMatchMaker matchMaker;
    /// Null before the first rule and after the last.
    Rule* currentRule = nullptr;
    int currentRuleIndex = -1;
    /// No rule was left, so this device hosts until somebody joins.
    bool hostingRoom = false;
    /// Up to a second more than the rule's time, drawn for each hosted room. Two players who start
    /// searching in the same frame would otherwise find, host and leave in step, and never meet.
    float hostingSlack = 0;
    static constexpr float kMostHostingSlackSeconds = 1;

    /// From the first rule.
    void Start();
    /// Back before the first rule, without starting.
    void Reset();
    /// Goes on with the next rule.
    void Iterate();
    Rule* GetNextRule();
    /// Once a frame: a room hosted under a rule is left once the rule's time is up.
    void Update(float frameSeconds);
    int GetPlayerBalance() const { return 1; }

private:
    /// Its own, seeded by the player and the moment, as the shared one is seeded by the minute's
    /// second whenever a room is made, which two players who host together share.
    RandomGenerator slackRandom_;
};

}  // namespace dravelin
