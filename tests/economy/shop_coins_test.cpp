/*
 * Checks the coin animations of the shop in simulated time, which the game driver moves on by
 * whole frames. The first test runs the full game and counts a price against the menu header's
 * real coin label, going by the account's balance. The others use a fixture with an empty menu
 * canvas, on which a mover sends coins from one node to another. Expectations between start and
 * end allow some slack, as a frame rarely falls on the exact moment.
 */
#include <gtest/gtest.h>

#include "account/player_account.h"
#include "economy/coins/coin_mover.h"
#include "economy/coins/panel_price_info.h"
#include "menus/header/menu_header.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/scene.h"
#include "support/game_driver.h"
#include "support/menu_steps.h"
#include "ui/menu/menu_builder.h"

namespace dravelin {
namespace {

/// The number in a label, without its thousands separators.
int Shown(const Text& label) {
    // "1,250" becomes "1250" and then 1250. A label without a number makes stoi throw, which fails
    // the test.
    std::string digits = label.GetText();
    std::erase(digits, ',');
    return std::stoi(digits);
}

TEST(PriceCount, APrizeCountsIntoTheHeaderInThreeSecondsAndAFeeOutOfIt) {
    GameDriver game(WithMenus());
    PassTheGate(game);
    CollectTheWelcomeGifts(game);
    game.RunSeconds(1);
    MenuHeader& header = *FindMenu<MenuHeader>();
    const int balance = PlayerAccount::Instance()->userProfile.coins();
    ASSERT_EQ(Shown(*header.labelCoins), balance);

    Node& node = Instantiate([](Node& built) { built.AddChild("Price").Add<Text>(); }, "Prize",
                             &MenuCanvas(*GameEngineMenuManager::menuManager()));
    // The panel is added without a label of its own, so the label has to be set before SetPrice
    // writes to it.
    auto& panel = node.Add<PanelPriceInfo>();
    panel.labelPrice = node.FindChild("Price")->Get<Text>();
    panel.SetPrice(900);
    EXPECT_EQ(panel.labelPrice->GetText(), "900");
    int finished = 0;
    panel.PayOut(&header, [&finished] { ++finished; });
    EXPECT_TRUE(panel.IsBusy());
    // Half of the three seconds leaves half of 900. At 300 coins a second, the slack of 20 is
    // about four frames at 60 a second.
    game.RunSeconds(1.5f);
    // Half way, in either label; the two always add up to the old balance and the prize.
    EXPECT_NEAR(Shown(*panel.labelPrice), 450, 20);
    EXPECT_NEAR(Shown(*header.labelCoins) + Shown(*panel.labelPrice), balance + 900, 1);
    game.RunSeconds(1.6f);
    EXPECT_EQ(panel.labelPrice->GetText(), "0");
    EXPECT_EQ(Shown(*header.labelCoins), balance + 900);
    EXPECT_FALSE(panel.IsBusy());
    game.RunSeconds(0.5f);
    EXPECT_EQ(finished, 1);

    // The fee counts from the account's balance, not from the balance + 900 that the header showed
    // last: the prize moved the labels alone.
    panel.Pay(
        300, &header, [&finished] { ++finished; }, false, true);
    game.RunSeconds(1.5f);
    EXPECT_NEAR(Shown(*panel.labelPrice), 150, 10) << "a fee counts up from 0";
    EXPECT_NEAR(Shown(*header.labelCoins), balance - 150, 10);
    game.RunSeconds(1.6f);
    EXPECT_EQ(panel.labelPrice->GetText(), "300");
    EXPECT_EQ(Shown(*header.labelCoins), balance - 300);
    EXPECT_EQ(finished, 2);

    // Nothing to pay out ends at once.
    panel.SetPrice(0);
    // No frame runs before the checks, so the callback has to come from within PayOut itself.
    panel.PayOut(&header, [&finished] { ++finished; });
    EXPECT_EQ(finished, 3);
    EXPECT_FALSE(panel.IsBusy());
}

class CoinFlight : public testing::Test {
protected:
    CoinFlight() {
        MenuManager& menus = CreateMenuCanvas();
        game.RunFrames();
        Node& canvas = MenuCanvas(menus);
        Node& start = canvas.AddChild("From");
        Node& end = canvas.AddChild("To");
        end.SetPosition({400, 0, 0});
        mover = &canvas.AddChild("Mover").Add<CoinMover>();
        mover->from = &start;
        mover->to = &end;
        game.RunFrames();
    }

    GameDriver game;
    CoinMover* mover = nullptr;
};

TEST_F(CoinFlight, ACountOfTwoSendsThreeCoinsAndAnUnlimitedOneFliesUntilStopped) {
    // A count of n sends n + 1 coins: 2 gives three here, and 0 gives the single coin of the next
    // test.
    mover->count = 2;
    mover->Spawn();
    game.RunSeconds(0.5f);
    EXPECT_EQ(mover->active().size(), 3u);
    game.RunSeconds(1.5f);
    EXPECT_TRUE(mover->active().empty());
    EXPECT_FALSE(mover->IsActive());

    mover->count = CoinMover::kUnlimited;
    mover->Spawn();
    game.RunSeconds(3);
    EXPECT_TRUE(mover->IsActive());
    EXPECT_GT(mover->active().size(), 3u);
    mover->Stop();
    EXPECT_TRUE(mover->IsActive()) << "the coins in the air still land";
    game.RunSeconds(1.5f);
    EXPECT_FALSE(mover->IsActive());
}

TEST_F(CoinFlight, ACoinFadesInOverItsFirstFifthAndOutOverItsLast) {
    // With the least and the greatest speed equal, chance has no part in the flight.
    mover->speedMin = mover->speedMax = 1;
    mover->rateMin = mover->rateMax = 0;
    mover->count = 0;
    mover->Spawn();
    ASSERT_TRUE(game.RunUntil([&] { return !mover->active().empty(); }));
    ASSERT_EQ(mover->active().size(), 1u);
    // Taken while the coin flies, as its entry leaves active() on landing. The image is still read
    // after that.
    const Handle<Image> coin = mover->active().front().image;
    const auto alphaAt = [&](float progress) {
        const bool reached = game.RunUntil(
            [&] { return mover->active().empty() || mover->active()[0].time >= progress; });
        return reached && !mover->active().empty() ? coin->GetColor().a : -1;
    };
    // 0.1 gives 0.5, 0.5 gives 1, and 0.9 gives 1 - 5 * 0.1 = 0.5.
    const auto expected = [](float time) {
        return std::min({5 * time, 1.0f, 1 - 5 * (time - 0.8f)});
    };
    for (const float progress : {0.1f, 0.5f, 0.9f}) {
        // This runs the game on, so the coin's time is read after it: the frame that stops the
        // wait may lie a little past `progress`.
        const float alpha = alphaAt(progress);
        EXPECT_NEAR(alpha, expected(mover->active()[0].time), 1e-4f) << progress;
    }
    game.RunSeconds(0.5f);
    EXPECT_TRUE(mover->active().empty());
    EXPECT_FALSE(coin->GetNode().IsActiveSelf()) << "hidden once it has landed";
}

}  // namespace
}  // namespace dravelin
