#include "online/match_maker.h"

#include <algorithm>
#include <chrono>
#include <functional>

#include "account/player_account.h"
#include "data/profile/game_profile.h"
#include "online/network_manager.h"

namespace dravelin {

namespace {

int LocalRank() {
    return GameProfile::Instance()->rankDefinition.xpToRank(
        PlayerAccount::Instance()->userProfile.xp());
}

/// Title data may give fewer than two ends; a missing one is 0.
int RangeEnd(const MatchMaker::Rule& rule, std::size_t end) {
    return end < rule.Range.size() ? rule.Range[end] : 0;
}

}  // namespace

MatchMaker::MatchMaker() : MatchMaker(PlayerAccount::Instance()->titleData.MatchMaker) {}

MatchMaker::MatchMaker(PlayerAccountTitleDataMatchMaker rules)
    : matchMaker(std::move(rules)),
      slackRandom_(
          std::hash<std::string>{}(PlayerAccount::Instance()->userProfile.userPlayerAccountID) ^
          static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {
}

void MatchMaker::Start() {
    Reset();
    Iterate();
}

void MatchMaker::Reset() {
    currentRule = nullptr;
    currentRuleIndex = -1;
    hostingRoom = false;
}

MatchMaker::Rule* MatchMaker::GetNextRule() {
    ++currentRuleIndex;
    const auto index = static_cast<std::size_t>(currentRuleIndex);
    currentRule = index < matchMaker.Rules.size() ? &matchMaker.Rules[index] : nullptr;
    return currentRule;
}

void MatchMaker::Iterate() {
    if (hostingRoom) return;
    NetworkManager& network = *NetworkManager::Instance();
    Rule* rule = GetNextRule();
    if (!rule) {
        hostingRoom = true;
        return network.CreateRoom();
    }
    if (rule->Type == "Find") {
        // Rooms carry the host's own rank, so the window is moved up by one: [-2, 2] finds hosts
        // ranked r - 1 to r + 3.
        const int rank = LocalRank();
        return network.FindRoom(std::max(0, rank + 1 + RangeEnd(*rule, 0)),
                                rank + 1 + RangeEnd(*rule, 1));
    }
    if (rule->Type == "Host") {
        rule->hostingTime = 0;
        rule->isHosting = true;
        hostingSlack = slackRandom_.Range(0.0f, kMostHostingSlackSeconds);
        return network.CreateRoom();
    }
    // Any other type ends the search until the screen starts a new one.
}

void MatchMaker::Update(float frameSeconds) {
    NetworkManager& network = *NetworkManager::Instance();
    if (!currentRule || !currentRule->isHosting || !network.localPlayer) return;
    currentRule->hostingTime += frameSeconds;
    if (currentRule->hostingTime > static_cast<float>(currentRule->Time) + hostingSlack) {
        currentRule->isHosting = false;
        network.LeaveRoom();
    }
}

}  // namespace dravelin
