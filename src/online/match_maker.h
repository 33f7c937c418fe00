#pragma once

#include "account/title_data/screen_records.h"

namespace dravelin {

/// Walks the match-making rules of title data: find a room in a window of ranks, or host one for a
/// while, rule after rule, and host for good once the rules have run out. The battle screen drives
/// it from the network manager's events.
class MatchMaker {
public:
    using Rule = PlayerAccountTitleDataMatchMakerRule;

    /// A copy of the account's rules as they are now.
    PlayerAccountTitleDataMatchMaker matchMaker;
    /// Null before the first rule and after the last.
    Rule* currentRule = nullptr;
    int currentRuleIndex = -1;
    /// No rule was left: this device waits in its room until somebody comes.
    bool hostingRoom = false;

    MatchMaker();

    /// From the first rule.
    void Start();
    void Reset();
    /// The next rule, unless the device already hosts for good.
    void Iterate();
    Rule* GetNextRule();
    /// Leaves a hosted room once its rule's time is up, which brings the next rule.
    void OnFrame();
    /// Nothing asks for it.
    int GetPlayerBalance() const { return 1; }
};

}  // namespace dravelin
