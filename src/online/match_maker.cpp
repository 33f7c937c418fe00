#include "online/match_maker.h"

#include <algorithm>

#include "account/player_account.h"
#include "data/profile/game_profile.h"
#include "online/network_manager.h"
#include "platform/scene/time.h"

namespace dravelin {
namespace {

int LocalRank() {
    return GameProfile::Instance()->rankDefinition.xpToRank(
        PlayerAccount::Instance()->userProfile.xp());
}

}  // namespace

MatchMaker::MatchMaker() : matchMaker(PlayerAccount::Instance()->titleData.MatchMaker) {}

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
        network.CreateRoom();
        return;
    }
    if (rule->Type == "Find") {
        // Rooms carry the host's rank itself, so the window is one above the player's.
        const int from = LocalRank() + 1;
        const int low = rule->Range.size() > 0 ? rule->Range[0] : 0;
        const int high = rule->Range.size() > 1 ? rule->Range[1] : 0;
        network.FindRoom(std::max(0, from + low), from + high);
    } else if (rule->Type == "Host") {
        rule->hostingTime = 0;
        rule->isHosting = true;
        network.CreateRoom();
    }
    // Any other type stops the search until the screen starts a new match-maker.
}

void MatchMaker::OnFrame() {
    NetworkManager& network = *NetworkManager::Instance();
    if (!currentRule || !currentRule->isHosting || !network.localPlayer) return;
    currentRule->hostingTime += Time::Delta(TimeBase::Unscaled);
    if (currentRule->hostingTime > static_cast<float>(currentRule->Time)) {
        currentRule->isHosting = false;
        network.LeaveRoom();
    }
}

}  // namespace dravelin
