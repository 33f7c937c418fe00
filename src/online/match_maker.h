#pragma once

#include "account/title_data/screen_records.h"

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
};

}  // namespace dravelin
