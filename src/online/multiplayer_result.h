#pragma once

#include <string>

#include "platform/render/texture.h"

namespace dravelin {

class NetworkPlayer;

/// How an online battle ended for this device, as the match-result screen shows and pays it.
struct MultiplayerResult {
    enum class Reason {
        MatchEnd = 0,
        Simulate = 1,
        GiveUpLocal = 2,
        GiveUpOpponent = 3,
        PreWinLocal = 4,
        PreWinOpponent = 5,
        TimeOverLocal = 6,
        TimeOverOpponent = 7,
        ShootOut = 8,
    };

    struct Outcome {
        bool win = false;
        bool draw = false;
    };
    /// Some reasons decide the battle whatever the score; the others go by it.
    static Outcome OutcomeOf(Reason reason, int score, int opponentScore);

    /// Without a record the account stands in for the local side and an unknown player for the
    /// opponent.
    MultiplayerResult(Reason reason, const NetworkPlayer* local, const NetworkPlayer* opponent,
                      int scoreLocal, int scoreOpponent, bool looseXp);
    /// A bare record, for a result screen shown without a battle.
    MultiplayerResult() = default;

    std::string name;
    std::string oppponenName;
    std::string opponentCountry;
    std::string oponnentPlayerID;
    int rank = 1;
    int opponentRank = 1;
    std::string country;
    int score = 0;
    int opponentScore = 0;
    bool win = false;
    bool draw = false;
    TextureRef profileImage;
    TextureRef opponentProfileImage;
    std::string opponentAvatarURL;
    bool resultHandled = false;
    /// The stake goes back instead of being lost.
    bool refundableDisconnect = false;
    /// The outcome is the server's to tell: the opponent, its own match over, held this side's
    /// match up until it stopped waiting, which the server takes as that side's give-up where it
    /// saw the stall too. The result screen shows the outcome of the server's answer.
    bool outcomeFromServer = false;
    Reason reason = Reason::MatchEnd;
    bool xpLoss = false;
};

}  // namespace dravelin
