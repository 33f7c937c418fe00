#pragma once

namespace dravelin {

/// How an online battle ended, kept in `GameProfile::multiplayerResult` for the result screen.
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

    Reason reason = Reason::MatchEnd;
    /// This device lost its connection while the opponent stayed: the stake comes back.
    bool refundableDisconnect = false;
};

}  // namespace dravelin
