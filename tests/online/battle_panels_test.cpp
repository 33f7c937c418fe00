/*
 * Builds a stake panel on a bare canvas and checks how it chooses, steps, bounds and stores the
 * stake. The fixture puts the rules into the title data before it builds the panel; the tests then
 * act through the saved value, typed text or the button handlers, and read back the stake and its
 * labels. Cases in a loop over one fixture share its panel, so each starts from the stake that the
 * one before left.
 */
#include "online/battle/battle_panels.h"

#include <gtest/gtest.h>

#include "account/player_account.h"
#include "framework/storage/storage.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/controls/input_field.h"
#include "platform/canvas/text/text.h"
#include "support/game_driver.h"

namespace dravelin {
namespace {

// Means that nothing is stored: Store removes the key for it, and getInt returns it when the key
// is absent.
constexpr int kNone = -1;

/// A stake panel on its own, under these stakes of title data, or without the record.
struct BetFixture {
    // As a member it is constructed before the constructor's body, which already needs the
    // account.
    GameDriver game;
    PanelBet* panel = nullptr;

    explicit BetFixture(std::optional<PlayerAccountTitleDataOnlineBattles> rules) {
        PlayerAccount::Instance()->titleData.OnlineBattles = std::move(rules);
        Build([&] { panel = &*AddPanelBet(theme::Box(Canvas::Create("Bet").GetNode())); });
        game.RunFrames();
    }
    // The bounds for typing, 10 to 5000, reach beyond the listed stakes, so a typed 700 is valid
    // although no step lands on it.
    static PlayerAccountTitleDataOnlineBattles Stakes() {
        return {.PossibleBets = {100, 500, 1000},
                .AllowEditBet = true,
                .MinEditBet = 10,
                .MaxEditBet = 5000};
    }
    void Store(int lastBet) {
        GameEnginePropertyList& save = GameEngineStorage::Instance()->plist;
        // Both branches are cast to void because the conditional operator needs them to agree in
        // type.
        lastBet == kNone ? (void)save.Remove(PanelBet::kLastBetKey)
                         : (void)save.setInt(PanelBet::kLastBetKey, lastBet);
    }
    /// As the player types it and leaves the field.
    void Type(const std::string& text) {
        panel->inputBet->SetText(text);
        panel->OnBetEdited();
    }
};

TEST(PanelBet, StartsFromTheLastStakeBroughtDownToAStakeOfTitleData) {
    BetFixture bets(BetFixture::Stakes());
    struct Case {
        int stored, shown;
    };
    // A stored 700 comes down to 500, the largest stake not above it, and 99999 to 1000. With
    // nothing stored the first stake is taken, while 50, below them all, stays as it is.
    for (auto c : {Case{kNone, 100}, {700, 500}, {1000, 1000}, {50, 50}, {99999, 1000}}) {
        bets.Store(c.stored);
        bets.panel->SetDefaultBet();
        EXPECT_EQ(bets.panel->bet(), c.shown) << "stored " << c.stored;
    }
}

TEST(PanelBet, StepsRoundTheStakesAndShowsTwiceTheStakeToWin) {
    BetFixture bets(BetFixture::Stakes());
    struct Case {
        int from;
        bool plus;
        int to;
        const char* win;
    };
    // Steps wrap at both ends, and from 700, between two stakes, they go to the neighbour on that
    // side: 500 or 1000.
    for (auto c : {Case{1000, true, 100, "200"},
                   {100, false, 1000, "2,000"},
                   {700, false, 500, "1,000"},
                   {700, true, 1000, "2,000"},
                   {100, true, 500, "1,000"}}) {
        bets.Type(std::to_string(c.from));
        c.plus ? bets.panel->OnButtonPlusClicked() : bets.panel->OnButtonMinusClicked();
        EXPECT_EQ(bets.panel->bet(), c.to) << c.from << (c.plus ? " plus" : " minus");
        EXPECT_EQ(bets.panel->labelWin->GetText(), c.win);
        // The step itself stores the stake; nothing else here saves it.
        EXPECT_EQ(GameEngineStorage::Instance()->plist.getInt(PanelBet::kLastBetKey, kNone), c.to);
    }
}

TEST(PanelBet, ATypedStakeIsKeptWithinTheBoundsAndTextThatIsNoNumberChangesNothing) {
    BetFixture bets(BetFixture::Stakes());
    bets.Type("250");
    struct Case {
        const char* typed;
        int stake;
        const char* shown;
    };
    // The order matters: -40 is a number and is raised to 10, and the three texts after it leave
    // that 10 in place. The last one is too large for a 32-bit int, so it is ignored instead of
    // being lowered to 5000.
    for (auto c : {Case{"3", 10, "10"},
                   {"2,500", 2500, "2,500"},
                   {"99999", 5000, "5,000"},
                   {"-40", 10, "10"},
                   {"ten", 10, "10"},
                   {"", 10, "10"},
                   {"99999999999", 10, "10"}}) {
        bets.Type(c.typed);
        EXPECT_EQ(bets.panel->bet(), c.stake) << '"' << c.typed << '"';
        // The field is rewritten as well, so refused text does not stay on show.
        EXPECT_EQ(bets.panel->inputBet->GetText(), c.shown) << '"' << c.typed << '"';
    }
}

TEST(PanelBet, WithoutStakesInTitleDataItKeepsWhatItHasAndSteppingDoesNothing) {
    // First no record at all, then a record with nothing filled in.
    for (auto rules : {std::optional<PlayerAccountTitleDataOnlineBattles>{},
                       std::optional{PlayerAccountTitleDataOnlineBattles{}}}) {
        BetFixture bets(rules);
        bets.Store(kNone);
        bets.panel->SetDefaultBet();
        EXPECT_EQ(bets.panel->bet(), 0);
        bets.panel->OnButtonPlusClicked();
        bets.panel->OnButtonMinusClicked();
        EXPECT_EQ(bets.panel->bet(), 0);
        EXPECT_EQ(bets.panel->labelWin->GetText(), "0");
    }
}

}  // namespace
}  // namespace dravelin
