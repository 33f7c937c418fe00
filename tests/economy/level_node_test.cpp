/*
 * Checks a level's card on a bare canvas, apart from any menu that would hold it. AddLevelNode
 * wires up the labels and panels, and the tests then pass in a definition or a lock state and read
 * the result back from those same widgets. A GameDriver is alive before the card is built and for
 * as long as it is used.
 */
#include <gtest/gtest.h>

#include "account/player_account.h"
#include "economy/events/panel_level_node.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/text/text.h"
#include "platform/canvas/widget.h"
#include "support/game_driver.h"
#include "support/menu_steps.h"

namespace dravelin {
namespace {

PanelLevelNode& AddLevelNode() {
    Node& canvas = Canvas::Create("Canvas").GetNode();
    auto& card = canvas.AddChild("Level").Add<PanelLevelNode>();
    card.labelLevelName = AddWidget<Text>(card.GetNode(), "Name");
    card.labelLockRank = AddWidget<Text>(card.GetNode(), "LockRank");
    card.labelFee = AddWidget<Text>(card.GetNode(), "Fee");
    card.panelFee = &card.GetNode().AddChild("PanelFee");
    card.panelLocked = &card.GetNode().AddChild("PanelLocked");
    return card;
}

TEST(LevelCard, ShowsItsFeeOnlyWhenThereIsOneWithThousandsSeparators) {
    GameDriver game;
    PanelLevelNode& card = AddLevelNode();
    struct Case {
        int fee;
        const char* text;
        bool shown;
    };
    // One card goes through all three fees in order, so the 0 that hides the fee panel is followed
    // by a 250 that has to bring it back. 250 stays as it is, while 12500 becomes "12,500".
    for (auto c : {Case{0, "0", false}, {250, "250", true}, {12500, "12,500", true}}) {
        const LevelDefinition level{.levelName = "Harbour", .lockRankFreeRide = 6, .fee = c.fee};
        card.SetLevelDefinition(level);
        EXPECT_EQ(card.labelFee->GetText(), c.text);
        EXPECT_EQ(card.panelFee->IsActiveSelf(), c.shown) << c.fee;
        EXPECT_EQ(card.labelLevelName->GetText(), "Harbour");
        EXPECT_EQ(card.labelLockRank->GetText(), "Rank 6");
    }
}

TEST(LevelCard, IsLockedOnlyForAPlayerWhoIsLoggedIn) {
    {
        GameDriver game;
        // Nobody has passed the gate here, so SetLocked(true) must leave both the state and the
        // padlock panel off.
        ASSERT_FALSE(PlayerAccount::Instance()->IsUserLoggedIn());
        PanelLevelNode& card = AddLevelNode();
        card.SetLocked(true);
        EXPECT_FALSE(card.isLocked());
        EXPECT_FALSE(card.panelLocked->IsActiveSelf());
    }
    // The block above has ended the first driver, so this one starts a new game.
    GameDriver game(WithMenus());
    PassTheGate(game);
    ASSERT_TRUE(PlayerAccount::Instance()->IsUserLoggedIn());
    PanelLevelNode& card = AddLevelNode();
    card.SetLocked(true);
    EXPECT_TRUE(card.isLocked());
    EXPECT_TRUE(card.panelLocked->IsActiveSelf());
    card.SetLocked(false);
    EXPECT_FALSE(card.panelLocked->IsActiveSelf());
}

}  // namespace
}  // namespace dravelin
