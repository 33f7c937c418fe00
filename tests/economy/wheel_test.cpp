/*
 * Plays the prize wheel through its menus and checks the outcome against the account. The journey
 * tests open the wheel, spin or leave it by keys or gamepad, and compare the balances with the
 * slice the configuration named beforehand. A spin has a fixed order that the waiting helpers
 * follow: the wheel leaves Idle, stops, and then the payment is granted. The screen tests hand the
 * wheel made-up configurations and look at labels, angles and the braking sum.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "account/player_account.h"
#include "economy/ads/house_advert.h"
#include "economy/wheel/menu_wheel_fortune.h"
#include "economy/wheel/wheel_of_fortune.h"
#include "framework/input/input.h"
#include "match/rules/game.h"
#include "match/rules/global.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/scene_loader.h"
#include "support/canvas_search.h"
#include "support/game_driver.h"
#include "support/menu_steps.h"
#include "ui/menu/game_engine_menu_manager.h"
#include "ui/menu/menu_builder.h"

namespace dravelin {
namespace {

MenuWheelFortune& Screen() { return *FindMenu<MenuWheelFortune>(); }
WheelOfFortune& Wheel() { return *Screen().wheelOfFurtune; }
PlayerAccount& Account() { return *PlayerAccount::Instance(); }
// CN selects coins; every other code falls through to cash, so the CA used as its counterpart
// reads cash.
int BalanceOf(const std::string& code) {
    return code == "CN" ? Account().userProfile.coins() : Account().userProfile.cash();
}
GameEngineMenu* Current() { return GameEngineMenuManager::menuManager()->CurrentMenu.Get(); }

/// The slice under the flapper at the top, from the wheel's angle.
int SliceAtTheTop(float rotation) {
    // Expects an angle at or below zero, as a positive one would give a negative index. At -1530,
    // fmod leaves 90, and 90 / 30 is slice 3.
    const float turned = std::fmod(-rotation, 360.0f);
    // The remainder folds the last half slice back onto the first: 350 degrees is 11.67 slices,
    // rounds to 12 and becomes 0.
    return static_cast<int>(std::lround(turned / WheelOfFortune::kPieAngle)) %
           WheelOfFortune::kPies;
}

bool WheelIsUp() { return Current() == &Screen() && Screen().IsInteractable(); }

/// A new player logs in and opens the hub, over which the day's free spin comes up.
void OpenTheWheel(GameDriver& game) {
    // A fatal assertion returns from this helper alone, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    PassTheGate(game);
    GameEngineMenuManager::menuManager()->ShowMenu(
        GameEngineMenuManager::menuManager()->menuGameMode.Get());
    // The welcome gift and offer come first.
    ASSERT_TRUE(game.RunUntil([] { return CanTap("COLLECT"); }));
    DismissPopups(game);
    ASSERT_TRUE(game.RunUntil(WheelIsUp, 900));
    ASSERT_TRUE(game.Shows("FREE SPIN"));
}

/// The whole way of a new player: the tutorial, out of it to the hub, and the header's wheel.
void PlayTheTutorialAndOpenTheWheel(GameDriver& game) {
    PassTheGate(game);
    game.Tap("TUTORIAL");
    PauseTheTutorial(game);
    game.Tap("MENU");
    ASSERT_TRUE(game.RunUntil([] { return InScene("Menu") && CanTap("COLLECT"); }, 900));
    DismissPopups(game);
    ASSERT_TRUE(game.RunUntil([] { return CanTap("ButtonWheel"); }, 900));
    game.Tap("ButtonWheel");
    ASSERT_TRUE(game.RunUntil(WheelIsUp, 900));
    ASSERT_TRUE(game.Shows("FREE SPIN"));
}

/// Until the wheel stands again, which is before the server's answer comes.
void AwaitTheStop(GameDriver& game) {
    // The wheel is also Idle before it spins, so without this first wait the second would pass at
    // once.
    ASSERT_TRUE(
        game.RunUntil([] { return Wheel().wheelState != WheelOfFortune::WheelState::Idle; }, 60));
    ASSERT_TRUE(game.RunUntil([] { return Wheel().wheelState == WheelOfFortune::WheelState::Idle; },
                              60 * 30));
    ASSERT_FALSE(Wheel().granted);
}

// Waits on granted alone; the outcome is in grantResult, which has to be checked separately.
void AwaitThePayment(GameDriver& game) {
    ASSERT_TRUE(game.RunUntil([] { return Wheel().granted; }));
}

TEST(WheelJourney, TheDailySpinStopsOnTheDrawnSliceAndPaysItOnce) {
    GameDriver game(WithMenus());
    ASSERT_NO_FATAL_FAILURE(PlayTheTutorialAndOpenTheWheel(game));
    // Copied before the spin, because the wheel can be given a new configuration later and the
    // checks must hold against the one that was spun.
    const PlayerAccountSpinConfiguration spin = Wheel().spinConfiguration;
    ASSERT_TRUE(spin.CanSpin && !spin.Premium);
    const PlayerAccountSpinConfigurationPie won = spin.Pies.at(spin.Target);
    const int before = BalanceOf(won.Type);
    // The other currency is watched too, so a payment into the wrong balance shows up.
    const int otherBefore = BalanceOf(won.Type == "CN" ? "CA" : "CN");

    ASSERT_TRUE(game.RunUntil([] { return Focused() == "SPIN"; }));
    game.Press(Key::Enter);
    ASSERT_NO_FATAL_FAILURE(AwaitTheStop(game));
    EXPECT_EQ(SliceAtTheTop(Wheel().rotationZ), spin.Target) << Wheel().rotationZ;
    // SliceAtTheTop rounds to the nearest slice and so accepts almost 15 degrees either way; this
    // bound catches a stop that is off-centre within the right slice.
    EXPECT_LE(std::abs(Wheel().overRotation), 0.05f) << "it stops where it aimed";
    ASSERT_NO_FATAL_FAILURE(AwaitThePayment(game));
    EXPECT_TRUE(Wheel().grantResult);
    // The reward popup shows the win, and the cancel key closes it.
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("YOU WON!"); }));
    DismissPopups(game, By::Keys);
    ASSERT_TRUE(game.RunUntil(WheelIsUp));
    EXPECT_EQ(BalanceOf(won.Type), before + won.Value);
    EXPECT_EQ(BalanceOf(won.Type == "CN" ? "CA" : "CN"), otherBefore);

    // The button is spent, and says why beside it: the free spin as well as the premium wheel's.
    // The server has no second pay-out for the same spin.
    EXPECT_FALSE(Wheel().buttonSpin->IsInteractable());
    EXPECT_TRUE(game.Shows("NO FREE SPIN LEFT\nNEW FREE SPIN DAILY"));
    EXPECT_TRUE(game.Shows("NO PREMIUM SPIN LEFT"));
    game.Press(Key::Enter);
    game.RunSeconds(1);
    EXPECT_EQ(Wheel().wheelState, WheelOfFortune::WheelState::Idle);
    Account().SpinUpdateConfigurations();
    game.RunSeconds(0.5f);
    EXPECT_EQ(BalanceOf(won.Type), before + won.Value);
    EXPECT_FALSE(Account().spinConfigurations.Free.CanSpin);

    // Leaving after a free spin offers a video for one more, which the cancel key turns down.
    game.Press(Key::Escape);
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("ONE MORE FREE TRY"); }));
    game.RunSeconds(0.5f);
    game.Press(Key::Escape);
    EXPECT_TRUE(game.RunUntil(
        [] { return Current() == GameEngineMenuManager::menuManager()->menuGameMode.Get(); }));
}

TEST(WheelJourney, AGamepadAloneSpinsCollectsAndTurnsTheVideoDown) {
    GameDriver game(WithMenus());
    ASSERT_NO_FATAL_FAILURE(OpenTheWheel(game));
    // The returned number names this pad in each later press. It is plugged in with the wheel
    // already open, so the focus must reach SPIN without a further key press.
    const int pad = game.PlugGamepad();
    const PlayerAccountSpinConfiguration spin = Wheel().spinConfiguration;
    const PlayerAccountSpinConfigurationPie won = spin.Pies.at(spin.Target);
    const int before = BalanceOf(won.Type);

    ASSERT_TRUE(game.RunUntil([] { return Focused() == "SPIN"; }));
    game.Press(pad, GamepadButton::South);
    ASSERT_NO_FATAL_FAILURE(AwaitTheStop(game));
    ASSERT_TRUE(game.RunUntil([] { return Focused() == "COLLECT"; }));
    game.RunSeconds(0.5f);
    game.Press(pad, GamepadButton::South);
    ASSERT_TRUE(game.RunUntil(WheelIsUp));
    EXPECT_EQ(BalanceOf(won.Type), before + won.Value);

    game.Press(pad, GamepadButton::East);
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("ONE MORE FREE TRY"); }));
    game.RunSeconds(0.5f);
    // A video nobody asked for is not one press away.
    ASSERT_EQ(Focused(), "NO, THANKS");
    game.Press(pad, GamepadButton::South);
    EXPECT_TRUE(game.RunUntil(
        [] { return Current() == GameEngineMenuManager::menuManager()->menuGameMode.Get(); }));
}

TEST(WheelJourney, LeavingAnUnusedFreeSpinAsksAndTheSpinAnswerSpinsAfterAll) {
    GameDriver game(WithMenus());
    ASSERT_NO_FATAL_FAILURE(OpenTheWheel(game));
    game.Press(Key::Escape);
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("LOSE YOUR SPIN"); }));
    game.RunSeconds(0.5f);
    // The question's own SPIN, over the wheel's.
    const Node* focused = GameEngineInput::Instance()->selectedObject();
    // Both buttons read SPIN, so the label cannot tell them apart; the focused node has to lie
    // outside the wheel screen's own tree.
    ASSERT_TRUE(focused && !focused->IsWithin(Screen().GetNode()));
    ASSERT_EQ(Focused(), "SPIN");
    game.Press(Key::Enter);
    ASSERT_NO_FATAL_FAILURE(AwaitTheStop(game));
    // No configuration was copied before this spin, so the target comes from what the wheel itself
    // noted.
    EXPECT_EQ(SliceAtTheTop(Wheel().rotationZ), Wheel().lastSpinTarget);
}

TEST(WheelJourney, LosingTheFreeSpinTellsTheServerAndPaysNothing) {
    GameDriver game(WithMenus());
    ASSERT_NO_FATAL_FAILURE(OpenTheWheel(game));
    const int coins = Account().userProfile.coins(), cash = Account().userProfile.cash();
    game.Press(Key::Escape);
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("LOSE YOUR SPIN"); }));
    game.RunSeconds(0.5f);
    // Closing the question counts as LOSE.
    game.Press(Key::Escape);
    ASSERT_TRUE(game.RunUntil(
        [] { return Current() == GameEngineMenuManager::menuManager()->menuGameMode.Get(); }));
    // The refresh comes before the check, so the loss is confirmed by renewed account state and
    // not just by the screen having closed.
    Account().SpinUpdateConfigurations();
    game.RunSeconds(0.5f);
    EXPECT_FALSE(Account().spinConfigurations.Free.CanSpin) << "the day's spin is gone";
    EXPECT_EQ(Account().userProfile.coins(), coins);
    EXPECT_EQ(Account().userProfile.cash(), cash);
}

TEST(WheelJourney, AVideoAfterTheFreeSpinBuysOneMoreTryThatTheWheelOffersAtOnce) {
    GameDriver game(WithMenus());
    ASSERT_NO_FATAL_FAILURE(OpenTheWheel(game));
    ASSERT_TRUE(game.RunUntil([] { return Focused() == "SPIN"; }));
    game.Press(Key::Enter);
    ASSERT_NO_FATAL_FAILURE(AwaitTheStop(game));
    ASSERT_NO_FATAL_FAILURE(AwaitThePayment(game));
    DismissPopups(game, By::Keys);
    ASSERT_TRUE(game.RunUntil(WheelIsUp));
    // The first spin must be used up here, or the CanSpin wait after the video would pass without
    // the video.
    ASSERT_FALSE(Wheel().CanSpin());

    game.Press(Key::Escape);
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("ONE MORE FREE TRY"); }));
    game.RunSeconds(0.5f);
    MoveFocusTo(game, Key::Right, "YES, WATCH VIDEO");
    game.Press(Key::Enter);
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("REWARD IN 5"); }, 600));
    game.RunSeconds(HouseAdvert::kSeconds + 0.5f);
    ASSERT_TRUE(game.RunUntil([] { return Wheel().CanSpin(); }, 600));
    ASSERT_TRUE(game.RunUntil(WheelIsUp));
    EXPECT_TRUE(game.Shows("FREE SPIN"));
    EXPECT_FALSE(Wheel().spinConfiguration.Premium);
    ASSERT_TRUE(Wheel().buttonSpin->IsInteractable());

    // The try pays its slice, and a second video is not offered on the same day.
    const PlayerAccountSpinConfiguration spin = Wheel().spinConfiguration;
    const PlayerAccountSpinConfigurationPie won = spin.Pies.at(spin.Target);
    const int before = BalanceOf(won.Type);
    ASSERT_TRUE(game.RunUntil([] { return Focused() == "SPIN"; }));
    game.Press(Key::Enter);
    ASSERT_NO_FATAL_FAILURE(AwaitTheStop(game));
    ASSERT_NO_FATAL_FAILURE(AwaitThePayment(game));
    EXPECT_TRUE(Wheel().grantResult);
    DismissPopups(game, By::Keys);
    ASSERT_TRUE(game.RunUntil(WheelIsUp));
    EXPECT_EQ(BalanceOf(won.Type), before + won.Value);
    game.Press(Key::Escape);
    EXPECT_TRUE(game.RunUntil(
        [] { return Current() == GameEngineMenuManager::menuManager()->menuGameMode.Get(); }));
}

TEST(WheelScreen, ShowsTheSlicesAndOffersOnlyASpinThatLandsOnOne) {
    GameDriver game(WithMenus());
    PassTheGate(game);
    WheelOfFortune& wheel = Wheel();
    PlayerAccountSpinConfiguration spin{.Target = 4, .CanSpin = true};
    // Values run from 100 to 1,200. Then slice 4, the target, becomes 5 cash, and slice 1 gets an
    // amount that needs a thousands separator.
    for (int i = 0; i < WheelOfFortune::kPies; ++i) spin.Pies.push_back({"CN", 100 * (i + 1)});
    spin.Pies[4] = {"CA", 5};
    spin.Pies[1] = {"CN", 2500};

    wheel.Configure(spin);
    EXPECT_TRUE(wheel.CanSpin());
    EXPECT_EQ(wheel.winCash, 5);
    EXPECT_EQ(wheel.winCoins, 0);
    EXPECT_EQ(wheel.wheelPies[1]->labelValue->GetText(), "2,500");
    EXPECT_TRUE(wheel.wheelPies[4]->imageType->GetNode().IsActiveSelf());

    struct Case {
        int target;
        bool canSpin;
    };
    // With twelve slices the valid targets are 0 to 11, so 12 and -1 lie just outside at either
    // end. CanSpin() must refuse them although the configuration's own flag stays true.
    for (const Case c : {Case{11, true}, {12, false}, {-1, false}}) {
        spin.Target = c.target;
        wheel.Configure(spin);
        EXPECT_EQ(wheel.CanSpin(), c.canSpin) << c.target;
    }
    // The loop leaves the target at -1, so this click meets a configuration with no slice to land
    // on.
    wheel.PushClicked(false);
    EXPECT_EQ(wheel.wheelState, WheelOfFortune::WheelState::Idle) << "no spin to a missing slice";

    spin.Pies.resize(14, {"CN", 1});
    wheel.Configure(spin);
    EXPECT_EQ(wheel.wheelPies[11]->labelValue->GetText(), "1,200") << "the first twelve are shown";

    // Nor does the account count such a spin, so the wheel never comes up for it by itself.
    Account().SpinGotConfiguration(
        R"({"Free": {"Target": 12, "CanSpin": true, "Pies": [{"Type": "CN", "Value": 5}]},
            "Premium": {"Target": 0, "CanSpin": false, "Premium": true, "Pies": []}})");
    // Target 12 lies outside the single slice listed, so the CanSpin that was sent as true ends up
    // false. Premium cannot spin either, which leaves nothing to return as spinnable.
    EXPECT_FALSE(Account().spinConfigurations.Free.CanSpin);
    EXPECT_EQ(Account().SpinGetSpinnable(), nullptr);
}

TEST(WheelScreen, AmountsReadUprightAllRoundTheTurningWheel) {
    GameDriver game(WithMenus());
    PassTheGate(game);
    GameEngineMenuManager::menuManager()->ShowMenu(&Screen());
    ASSERT_TRUE(game.RunUntil(WheelIsUp));
    WheelOfFortune& wheel = Wheel();
    PlayerAccountSpinConfiguration spin{.Target = 7, .CanSpin = true};
    for (int i = 0; i < WheelOfFortune::kPies; ++i) spin.Pies.push_back({"CN", 100 * (i + 1)});
    wheel.Configure(spin);
    wheel.PushClicked(false);
    // Every slice passes the bottom within the first turns.
    for (int look = 0; look < 30; ++look) {
        game.RunFrames(5);
        for (const Handle<WheelPie>& pie : wheel.wheelPies) {
            // Up().y is 1 for an upright node, and 0.999 allows about 2.5 degrees of tilt, so a
            // label that turned along with its slice would fail.
            EXPECT_GT(pie->labelValue->GetNode().Up().y, 0.999f)
                << pie->GetNode().name << " at " << wheel.rotationZ;
            EXPECT_GT(pie->imageType->GetNode().Up().y, 0.999f) << pie->GetNode().name;
        }
    }
}

TEST(WheelScreen, AGreySpinButtonSaysWhyAndWhereTheNextSpinOfItsKindComesFrom) {
    GameDriver game(WithMenus());
    PassTheGate(game);
    WheelOfFortune& wheel = Wheel();
    struct Case {
        bool premium, canSpin;
        std::string_view note;
    };
    // Covers the four pairings of kind and state. A premium spin that is ready has nothing to
    // explain, so its note is empty.
    for (const Case c : {Case{false, false, WheelOfFortune::kNoSpinNote},
                         {true, false, WheelOfFortune::kNoPremiumSpinNote},
                         {false, true, "NEW FREE SPIN DAILY"},
                         {true, true, ""}}) {
        PlayerAccountSpinConfiguration spin{
            .Target = 0, .Premium = c.premium, .CanSpin = c.canSpin};
        for (int i = 0; i < WheelOfFortune::kPies; ++i) spin.Pies.push_back({"CA", i + 1});
        wheel.Configure(spin);
        EXPECT_EQ(wheel.labelHeaderSmall->GetText(), c.note)
            << (c.premium ? "premium" : "free") << (c.canSpin ? ", can spin" : ", spent");
    }
}

TEST(WheelScreen, BrakesOverTheDistanceItWorkedOutAndAimsFourTurnsOnToTheTarget) {
    GameDriver game(WithMenus());
    PassTheGate(game);
    WheelOfFortune& wheel = Wheel();
    wheel.maxSpeed = 450;
    float travelled = 0;
    // Starts with the first step already braked: 450 loses 200 / 60 and becomes 446.67, while the
    // brake drops from 200 to 199.25. The first frame thus adds 446.67 / 60 = 7.44 degrees.
    for (float v = 450 - 200.0f / 60, brake = 200 - 0.75f; v > 0;) {
        travelled += v / 60;
        // The floor of 30 makes the loop end. A brake falling from 200 to 0 by 0.75 a step would
        // take off only about 446 of the 450, then turn negative and speed the wheel up.
        v -= std::max(brake, 30.0f) / 60;
        // Tests the speed just lowered, so the quicker fading of the brake sets in on the very
        // step that brings it to 45 or less.
        brake = std::max(brake, 30.0f) - (v > 45 ? 0.75f : 1.05f);
    }
    EXPECT_NEAR(wheel.CalculateSlowDown(), travelled, 0.01f);

    PlayerAccountSpinConfiguration spin{.Target = 3, .CanSpin = true};
    spin.Pies.assign(WheelOfFortune::kPies, {"CN", 10});
    wheel.Configure(spin);
    wheel.PushClicked(false);
    // Four turns are 1440 degrees, and slice 3 sits 3 * 30 = 90 further. The tolerance of 9 is
    // below half a slice, so an accepted value still means slice 3. No frame has run, so the click
    // itself sets the destination.
    EXPECT_NEAR(wheel.destinationRotation, 1440 + 90, 9.0f);
    wheel.Stop();
}

}  // namespace
}  // namespace dravelin
