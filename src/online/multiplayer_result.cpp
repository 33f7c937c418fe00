/*
 * Settles how an online battle ended and gathers what a result screen needs about both sides.
 * OutcomeOf judges the outcome from the reason and the scores, and the constructor then fills each
 * side from its player record. Where a record is null, the account or made-up values fill the gap,
 * and an error is logged unless the reason is Simulate.
 */
#include "online/multiplayer_result.h"

#include "account/player_account.h"
#include "online/network_player.h"
#include "platform/formats/log.h"
#include "platform/math/random.h"

namespace dravelin {
namespace {

// An unknown opponent gets a believable rank.
constexpr int kLowestRank = 1, kHighestMadeUpRank = 150;

}  // namespace

MultiplayerResult::Outcome MultiplayerResult::OutcomeOf(Reason reason, int score,
                                                        int opponentScore) {
    switch (reason) {
        // Seen from this device, so GiveUpLocal at 3 to 0 is still a loss.
        case Reason::GiveUpLocal:
        case Reason::PreWinOpponent:
        case Reason::TimeOverLocal: return {.win = false, .draw = false};
        case Reason::GiveUpOpponent:
        case Reason::PreWinLocal:
        case Reason::TimeOverOpponent: return {.win = true, .draw = false};
        // These reasons name no loser, so the score below decides.
        case Reason::MatchEnd:
        case Reason::Simulate:
        case Reason::ShootOut: break;
    }
    // 2 to 2 is a draw and no win; 1 to 2 is neither, which means a loss.
    return {.win = score > opponentScore, .draw = score == opponentScore};
}

MultiplayerResult::MultiplayerResult(Reason reason, const NetworkPlayer* local,
                                     const NetworkPlayer* opponent, int scoreLocal,
                                     int scoreOpponent, bool looseXp)
    : score(scoreLocal), opponentScore(scoreOpponent), reason(reason), xpLoss(looseXp) {
    PlayerAccount& account = *PlayerAccount::Instance();
    profileImage = account.userProfile.userProfilePicture;
    // Set before the opponent is looked at, so an opponent without a picture, or no opponent at
    // all, keeps the default one.
    opponentProfileImage = account.userDefaultProfilePicture;
    const Outcome outcome = OutcomeOf(reason, scoreLocal, scoreOpponent);
    win = outcome.win;
    draw = outcome.draw;

    if (local) {
        name = local->name;
        rank = local->rank;
        country = local->location;
    } else {
        name = account.userProfile.userDisplayName;
        rank = account.userProfile.rank();
        country = account.userProfile.userCountryCode;
        if (reason != Reason::Simulate) {
            LogError(
                "MultiplayerResult: MultiplayerResult with no local player and no simulation!");
        }
    }
    if (opponent) {
        oppponenName = opponent->name;
        opponentRank = opponent->rank;
        if (opponent->spriteProfilePicture) opponentProfileImage = opponent->spriteProfilePicture;
        opponentAvatarURL = opponent->avatarURL;
        opponentCountry = opponent->location;
        oponnentPlayerID = opponent->backendId;
    } else {
        oppponenName = "Other player";
        opponentRank = Random().Range(kLowestRank, kHighestMadeUpRank);
        if (reason != Reason::Simulate) {
            LogError("MultiplayerResult: MultiplayerResult with no opponent player!");
        }
    }
}

}  // namespace dravelin
