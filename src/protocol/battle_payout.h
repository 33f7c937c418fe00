#pragma once

#include <string>

namespace dravelin {

/// What a battle paid the player out of the two stakes: the member "Battle" of the result of
/// "FinishedMatch", once the server has settled the battle.
struct BattlePayout {
    static constexpr const char* kWon = "Won";
    static constexpr const char* kDrawn = "Drawn";
    static constexpr const char* kLost = "Lost";
    static constexpr const char* kVoid = "Void";

    /// One of the four above.
    std::string Outcome;
    int PaidOut = 0;

    /// The own stake, or some of it, came back to a side that did not win or draw.
    bool IsRefund() const { return PaidOut > 0 && (Outcome == kLost || Outcome == kVoid); }

    void Fields(auto&& field) {
        field("Outcome", Outcome);
        field("PaidOut", PaidOut);
    }
};

}  // namespace dravelin
