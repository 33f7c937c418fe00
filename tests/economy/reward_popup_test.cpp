/*
 * The tests push the game's real reward popup, fill it through one of its Show calls, let game
 * time pass and read its rows back. The fixture starts a game with a backend spy, so a test sees
 * both what the popup shows and which ConsumeReward requests its buttons send. Order matters: the
 * popup is pushed before it is filled, and the game has to run before revealed rows, counted
 * amounts, sounds or server answers can be checked. One popup object serves all the pushes within
 * a test, so what one filling leaves behind can show in the next. Currency wording and the unlock
 * bubble are tested beside it without the popup.
 */
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "account/player_account.h"
#include "data/items/item_registry.h"
#include "data/items/reward_item.h"
#include "data/screens/hall_of_fame/menu_hall_of_fame.h"
#include "economy/rewards/menu_reward_popup.h"
#include "economy/rewards/reward_bubble.h"
#include "economy/rewards/reward_items.h"
#include "economy/shop/shop_item.h"
#include "menus/editor/menu_team_editor.h"
#include "menus/heard_sounds.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text.h"
#include "platform/particles/particle_emitter.h"
#include "support/account_driver.h"
#include "support/backend_spy.h"
#include "support/menu_steps.h"
#include "support/text_check.h"
#include "ui/menu/menu_manager.h"
#include "ui/widgets/play_audio_animation_event.h"

namespace dravelin {
namespace {

using testing::ElementsAre;

/// The one popup of the real menus, pushed as every caller does before it fills it.
class RewardPopup : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each starts with its own game, already
    // past the gate, and shares no rewards or requests with the test before.
    RewardPopup() : game(Spying()) { PassTheGate(game); }

    // The spy's installation is handed over as the driver's prepare step, because these options
    // are built before the driver itself exists.
    static DriverOptions Spying() {
        DriverOptions options = WithMenus();
        options.prepare = [] { BackendSpy::Install(); };
        return options;
    }
    static MenuRewardPopup& Popup() {
        auto& menus = static_cast<MenuManager&>(*GameEngineMenuManager::menuManager());
        return *menus.menuRewardPopup;
    }
    // The lookup's result is dereferenced unchecked, so pass only ids that the item registry
    // knows.
    static GameEngineItemDefinition& Item(std::string_view id) {
        return *Items::Instance()->GetItemDefinitionByID(id);
    }
    // Returns the popup just pushed, so that a test can fill it in the same statement, as in
    // Push().ShowReward(reward).
    GameEngineRewardPopup& Push() {
        auto& menus = *GameEngineMenuManager::menuManager();
        menus.PushMenu(&Popup());
        return Popup();
    }
    // Reads the rows in their order, with the text they have at this moment. An amount that is
    // still counting up gives its interim text, so let the reveal finish before comparing whole
    // lists.
    static std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (const auto* node : Popup().Nodes()) labels.push_back(node->label->GetText());
        return labels;
    }
    // A row without a count panel reads as false, just like one whose panel is switched off, so
    // the list has one entry for each row and lines up with Labels().
    static std::vector<bool> Badges() {
        std::vector<bool> badges;
        for (const auto* node : Popup().Nodes()) {
            badges.push_back(node->panelCount && node->panelCount->IsActiveSelf());
        }
        return badges;
    }
    // The alpha of each row's content tells how far its reveal has come: 0 before the row's turn,
    // 1 once it is fully shown.
    static std::vector<float> Opacities() {
        std::vector<float> opacities;
        for (const auto* node : Popup().Nodes()) opacities.push_back(node->panelContent->alpha);
        return opacities;
    }

    GameDriver game;
};

// These are plain functions, so no game is started. An amount of 1 takes the singular, while Cash
// and XP read the same at any of the amounts tried. A code without a name gives an empty text, as
// SF does here.
TEST(RewardRows, NameTheirAmountAsTheCurrencyAsksAndNeverCountFromNothing) {
    struct Case {
        const char* code;
        int amount;
        const char* text;
    };
    for (const Case c : {Case{"CN", 1, "1 Coin"},
                         {"CN", 250, "250 Coins"},
                         {"CA", 2, "2 Cash"},
                         {"EN", 1, "1 Game Pass"},
                         {"EN", 2, "2 Game Passes"},
                         {"XP", 40, "40 XP"},
                         {"SF", 3, ""}}) {
        EXPECT_EQ(RewardCurrencyText(c.code, c.amount), c.text) << c.code << c.amount;
    }
    // The second argument is the progress of the count, from 0 to 1. Half of 250 is 125, but the
    // start gives 1 instead of 0, so a row never opens by announcing nothing.
    EXPECT_EQ(RewardCountedAmount(250, 0), 1);
    EXPECT_EQ(RewardCountedAmount(250, 0.5f), 125);
    EXPECT_EQ(RewardCountedAmount(250, 1), 250);
}

// Nine entries become five rows. SF and NoSuchItem are unknown and get no row, and the three
// Bobbles share one. Currencies come before items.
TEST_F(RewardPopup, ShowsEachKnownCurrencyAndEachItemOnceWithItsCountRevealingThemInTurn) {
    GameEnginePlayerAccountReward reward;
    reward.Currency = {{"SF", 1}, {"CN", 250}, {"SP", 2}, {"EN", 1}};
    reward.Items = {"Bobble", "Sprout", "Bobble", "NoSuchItem", "Bobble"};
    Push().ShowReward(reward);

    std::vector<std::string> coins;
    // At 60 frames a second this watches 2.5 s. The first label is sampled after each frame
    // because the interim amounts cannot be seen once the count is over.
    for (int frame = 0; frame < 150; ++frame) {
        game.RunFrames(1);
        coins.push_back(Labels().front());
        if (frame == 12) {
            // 0.2 s in: the first row has begun, the second waits for 0.4 s.
            const auto opacity = Opacities();
            EXPECT_GT(opacity[0], 0);
            EXPECT_EQ(opacity[1], 0);
        }
        // 61 frames have run here, about 1.02 s. Rows start 0.4 s apart, so the fourth, index 3,
        // is due at 3 × 0.4 = 1.2 s and must still be hidden.
        if (frame == 60) {
            EXPECT_EQ(Opacities()[3], 0) << "the fourth row starts after 1.2 s";
        }
    }
    EXPECT_THAT(Labels(), ElementsAre("250 Coins", "SPIN", "1 Game Pass", "Bobble", "Sprout"));
    // The badge carries a count that the label leaves out: two spins and three Bobbles have one.
    // Coins and the game pass name their amount in the label, and the single Sprout needs none.
    EXPECT_THAT(Badges(), ElementsAre(false, true, false, true, false));
    EXPECT_EQ(Popup().Nodes()[3]->labelCount->GetText(), "x3");
    // The fifth row starts at 1.6 s, which leaves it 0.9 s of the watched time to become opaque.
    EXPECT_THAT(Opacities(), ElementsAre(1, 1, 1, 1, 1));
    EXPECT_EQ(std::ranges::count(coins, "0 Coin"), 0);
    // Had the label been given its final amount at once, no sample would differ from it. More than
    // five differing samples show a count over several frames.
    EXPECT_GT(std::ranges::count_if(coins, [](const auto& text) { return text != "250 Coins"; }), 5)
        << "it counts up";
}

TEST_F(RewardPopup, ADivisionsPrizeNamesTheDivisionFirstAndThenRevealsWhatItGives) {
    RewardDivision prize;
    GameEnginePlayerAccountReward reward;
    reward.Id = "Season";
    // The reward keeps the address of the definition, so the definition is declared first and
    // outlives it.
    reward.itemDefinition = &prize;
    reward.Currency = {{"CN", 1500}, {"CA", 3}};
    reward.Items = {"DivisionCrownLeague"};
    Push().ShowReward(reward);
    // 0.2 s falls between the start of the first row at 0 and that of the second at 0.4 s, so it
    // tells apart rows revealed in turn from rows revealed together.
    game.RunSeconds(0.2f);
    const auto opacity = Opacities();
    EXPECT_GT(opacity[0], 0) << "the division";
    EXPECT_EQ(opacity[1], 0) << "the coins, 0.4 s later";
    EXPECT_EQ(opacity[2], 0) << "the cash, 0.8 s later";
    game.RunSeconds(2);
    EXPECT_THAT(Labels(), ElementsAre("Crown League", "1500 Coins", "3 Cash"));
    EXPECT_THAT(Opacities(), ElementsAre(1, 1, 1));
}

TEST_F(RewardPopup, ShowsWhatAnItemHoldsWithoutEnergyWhileAPurchaseShowsAllItGave) {
    GameEngineItemDefinition& kit = Item("OfferWelcome");
    ASSERT_TRUE(kit.HasBundleContent());
    // The rows are checked without running a frame, so a still listing has to be complete when
    // this call returns. It leaves out the kit's three game passes, which the purchase further
    // down does list. The empty third argument is the description, whose label is then switched
    // off.
    Push().ShowItemContent(kit, "INSIDE", "", "GOT IT");
    EXPECT_THAT(Labels(), ElementsAre("300 Coins", "Sprout"));
    EXPECT_THAT(Opacities(), ElementsAre(1, 1)) << "a still presentation";
    EXPECT_EQ(Popup().labelTitle->GetText(), "INSIDE");
    EXPECT_FALSE(Popup().labelDescription->GetNode().IsActiveSelf());
    EXPECT_EQ(Popup().labelButton->GetText(), "GOT IT");

    // The same popup is shown again below, so it is taken off the menu stack and given half a
    // second to close first.
    GameEngineMenuManager::menuManager()->PopMenu();
    game.RunSeconds(0.5f);
    Push().ShowPurchasedItem(kit);
    game.RunSeconds(2);
    EXPECT_THAT(Labels(), ElementsAre("300 Coins", "3 Game Passes", "Sprout"));
    EXPECT_EQ(Popup().labelTitle->GetText(), "YOUR STARTER KIT") << "from the catalog";
    EXPECT_EQ(Popup().labelButton->GetText(), "COLLECT");
}

TEST_F(RewardPopup, CollectsARewardAndOnlyThenRunsItsButtonWhileAPurchaseRunsItAtOnce) {
    auto& gift = dynamic_cast<GameEngineRewardItem&>(Item("RewardWelcome"));
    // Exactly one gift is owned at the start, so the count of 0 further down can only come from
    // collecting it.
    ASSERT_EQ(gift.instancesCount(), 1);
    auto reward = PlayerAccount::Instance()->GetPopupableReward();
    ASSERT_TRUE(reward);
    // With the reward's own button text empty, the popup falls back on textActionButton of the
    // item, which is set next.
    reward->Button.clear();
    gift.textActionButton = "OPEN IT";
    Push().ShowReward(*reward);
    EXPECT_EQ(Popup().labelTitle->GetText(), "WELCOME TO THE CLUB!");
    EXPECT_EQ(Popup().labelButton->GetText(), "OPEN IT") << "the item's label without the reward's";

    int clicks = 0;
    // The added button joins the default one among the controls that can take the first focus,
    // which makes two.
    RewardButton& button = Popup().AddButton("MORE", [&clicks] { ++clicks; });
    EXPECT_EQ(Popup().initialSelectables.size(), 2u);
    // Calling the handler directly skips pointer input and focus. The click sends the request and
    // holds the button's own action back until the answer comes, so the counter is still 0 right
    // after it.
    button.onClicked(button);
    EXPECT_EQ(clicks, 0) << "not before the server has answered";
    AwaitBackend(game);
    game.RunFrames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Popup().IsOpen()) << "the button's own click decides";
    const auto sent = BackendSpy::Current().FieldsOf("ConsumeReward");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["ItemInstanceID"], reward->itemInstance.instanceId);
    // For an ordinary reward the field is absent from the request, not sent as false.
    EXPECT_FALSE(sent[0].contains("NoRedeem"));
    EXPECT_EQ(gift.instancesCount(), 0);

    // A redeemed reward says so; a purchase sends nothing and runs its button at once.
    gift.isRedeemedReward = true;
    // The instance was consumed above and this id belongs to no reward, so the server refuses the
    // request. The popup must close all the same, or the player would be stuck in it.
    reward->itemInstance.instanceId = "gone";
    Push().ShowReward(*reward);
    Popup().buttonDefault->onClicked(*Popup().buttonDefault);
    AwaitBackend(game);
    game.RunFrames(2);
    EXPECT_EQ(BackendSpy::Current().FieldsOf("ConsumeReward").back()["NoRedeem"], true);
    EXPECT_FALSE(Popup().IsOpen()) << "a refused reward closes the popup too";

    game.RunSeconds(0.5f);
    Push().ShowPurchasedItem(Item("Bobble"));
    RewardButton& more = Popup().AddButton("MORE", [&clicks] { ++clicks; });
    // No wait for the backend follows: the action has to run inside this call. The request count
    // checked below stays at the two that the rewards before it sent.
    more.onClicked(more);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(BackendSpy::Current().FieldsOf("ConsumeReward").size(), 2u);
}

TEST_F(RewardPopup, ATrophyLeadsOnToTheHallOfFameOnceTheServerHasAnswered) {
    auto& menus = static_cast<MenuManager&>(*GameEngineMenuManager::menuManager());
    ASSERT_TRUE(menus.menuHallOfFame);
    RewardTrophy trophy;
    RewardDivision division;
    GameEnginePlayerAccountReward reward;
    reward.Id = "Cup";
    reward.itemDefinition = &division;
    // Only the title is checked for the division. Nothing is collected, so this filling adds no
    // request to the count at the end.
    Push().ShowReward(reward);
    EXPECT_EQ(Popup().labelTitle->GetText(), "CONGRATULATIONS!");

    reward.itemDefinition = &trophy;
    Push().ShowReward(reward);
    // A trophy replaces the default button with its own, so the player cannot close the popup
    // without being led on.
    EXPECT_FALSE(Popup().buttonDefault->GetNode().IsActiveSelf());
    EXPECT_TRUE(game.Shows("ADD TO HALL OF FAME"));
    game.RunSeconds(0.5f);
    game.Tap("ADD TO HALL OF FAME");
    // This reward has no instance: the server refuses it, and the button still leads on.
    ASSERT_TRUE(game.RunUntil([&] { return menus.menuHallOfFame->IsOpen(); }));
    EXPECT_FALSE(Popup().IsOpen());
    // The single request comes from the trophy's button: it goes through the same collecting step
    // as the default one before it opens the next menu.
    EXPECT_EQ(BackendSpy::Current().FieldsOf("ConsumeReward").size(), 1u);
}

TEST_F(RewardPopup, ShowsACharacterAsACardWithItsAttributesAndATrophyWithWhatItHolds) {
    RewardDivision division;
    GameEnginePlayerAccountReward reward;
    reward.Id = "Prizes";
    reward.itemDefinition = &division;
    // The division stands second here on purpose, to show that its row is moved to the front
    // whatever its place in the list.
    reward.Items = {"Bobble", "DivisionCrownLeague", "TrophyGoals50"};
    Push().ShowReward(reward);
    game.RunSeconds(3);

    // The division leads, as what the prize is for; the trophy's own coins and cash follow it, and
    // its name is in capitals.
    EXPECT_THAT(Labels(),
                ElementsAre("Crown League", "Bobble", "GOAL GETTER", "500 Coins", "2 Cash"));
    const auto nodes = Popup().Nodes();
    const auto* card = dynamic_cast<RewardPopupCharacter*>(nodes[1]);
    ASSERT_NE(card, nullptr);
    std::vector<std::string> attributes;
    // Each child of the panel must carry an attribute component, so a stray node among them fails
    // the test as surely as a missing attribute does.
    for (const Node* row : card->panelAttributes->Children()) {
        const auto* attribute = row->Get<GameEngineShopItemPanelAttribute>();
        ASSERT_NE(attribute, nullptr);
        attributes.push_back(attribute->attribute->name);
    }
    EXPECT_EQ(attributes.size(), 3u) << "speed, skill and shooting";
    EXPECT_NE(dynamic_cast<RewardPopupDivision*>(nodes[0]), nullptr);
    EXPECT_NE(dynamic_cast<RewardPopupTrophy*>(nodes[2]), nullptr);
    EXPECT_EQ(Popup().labelTitle->GetText(), "CONGRATULATIONS!");
    EXPECT_EQ(Popup().labelDescription->GetText(), "You won the Crown League!");

    // The division's words come from a division's row only.
    GameEngineMenuManager::menuManager()->PopMenu();
    game.RunSeconds(0.5f);
    // The reward's definition is still the division and only the item is gone, so the hidden
    // description shows that the definition alone does not bring the words.
    reward.Items = {"Bobble"};
    Push().ShowReward(reward);
    EXPECT_FALSE(Popup().labelDescription->GetNode().IsActiveSelf());
}

/// Whether the burst of a row is under way.
bool Bursting(const GameEngineRewardPopupNode& node) {
    // A row without a particle system counts as not bursting.
    return node.particleSystem && node.particleSystem->IsPlaying();
}

TEST_F(RewardPopup, BurstsAndSoundsEachRowAsItAppearsOverAnEffectThatAStillListingLacks) {
    // Set up before the popup is pushed, so that the sounds of the first row are heard as well.
    HeardSounds sounds;
    GameEnginePlayerAccountReward reward;
    reward.Currency = {{"CN", 250}, {"CA", 2}, {"SP", 1}};
    reward.Items = {"Bobble"};
    Push().ShowReward(reward);
    ASSERT_TRUE(Popup().particleSystemBackground->IsEmitting());
    auto nodes = Popup().Nodes();
    ASSERT_EQ(nodes.size(), 4u);
    const auto& coins = dynamic_cast<GameEngineRewardPopupNodeCurrency&>(*nodes[0]);
    const auto& cash = dynamic_cast<GameEngineRewardPopupNodeCurrency&>(*nodes[1]);
    // A currency row holds an emitter for coins and one for cash, and particleSystem refers to the
    // one that its currency plays. Comparing the pointers proves the choice before anything is
    // emitted.
    EXPECT_EQ(coins.particleSystem.Get(), coins.particleSystemCoin.Get());
    EXPECT_EQ(cash.particleSystem.Get(), cash.particleSystemCash.Get());
    for (const auto* node : nodes) EXPECT_FALSE(Bursting(*node)) << "not before it appears";

    // 0.5 s in, the coins have appeared and chinked; the cash is on its way.
    game.RunSeconds(0.5f);
    EXPECT_TRUE(Bursting(*nodes[0]));
    EXPECT_FALSE(Bursting(*nodes[1]));
    EXPECT_TRUE(sounds.Heard("ui/Coin"));
    EXPECT_FALSE(sounds.Heard("ui/Reveal"));
    // This brings the time to 2.5 s. Bobble is the fourth row and starts at 1.2 s, so its sound
    // could not have been heard at 0.5 s.
    game.RunSeconds(2);
    EXPECT_TRUE(sounds.Heard("ui/Reveal")) << "the item's row";

    // A still listing shows its rows at once, without effects, sounds or the background.
    GameEngineMenuManager::menuManager()->PopMenu();
    game.RunSeconds(0.5f);
    // The coin and reveal sounds above have been heard already; without this, the checks below
    // would find them again.
    sounds.Forget();
    Push().ShowItemContent(Item("OfferWelcome"), "INSIDE", "", "OK");
    game.RunFrames(2);
    EXPECT_FALSE(Popup().particleSystemBackground->GetNode().IsActiveSelf());
    EXPECT_FALSE(Popup().particleSystemBackground->IsPlaying());
    for (const auto* node : Popup().Nodes()) EXPECT_FALSE(Bursting(*node));
    EXPECT_FALSE(sounds.Heard("ui/Coin"));
    EXPECT_FALSE(sounds.Heard("ui/Reveal"));
    EXPECT_FALSE(sounds.Heard("ui/Reward"));

    // The next push brings the background back.
    GameEngineMenuManager::menuManager()->PopMenu();
    game.RunSeconds(0.5f);
    // The still listing switched the background's node off on this same popup object, so a later
    // filling has to switch it on again.
    Push().ShowVirtualCurrency("CN", 10);
    EXPECT_TRUE(Popup().particleSystemBackground->GetNode().IsActiveSelf());
    EXPECT_TRUE(Popup().particleSystemBackground->IsEmitting());
}

/// Where the particles of a burst show on the screen now, each as its upright bounds.
std::vector<Rect> ShownParticles(const ParticleEmitter& burst) {
    std::vector<Rect> shown;
    // Particles are cut to the area in which the emitter's node is visible, since what is clipped
    // away cannot hide a text.
    const Rect area = VisibleArea(burst.GetNode());
    for (const ParticleQuad& quad : burst.Quads()) {
        // A particle that has all but faded out does not make a text harder to read.
        if (quad.color.a < 0.05f) continue;
        // The bounds start as a point at the centre and grow to take in each corner. Around a
        // centre of (100, 50), corners offset by (-4, -3) and (4, 3) give 96 to 104 across and 47
        // to 53 up. A rotated quad therefore gets the upright box around it, which is larger than
        // the quad itself.
        Rect bounds{Vec2(quad.center), Vec2(quad.center)};
        for (const auto& corner : quad.corners) {
            bounds.min = glm::min(bounds.min, Vec2(quad.center) + corner.offset);
            bounds.max = glm::max(bounds.max, Vec2(quad.center) + corner.offset);
        }
        if (const Rect seen = bounds.Intersection(area); !seen.IsEmpty()) shown.push_back(seen);
    }
    return shown;
}

// The coins, notes and stars of a row leap over its picture only: its amount, as "500 Coins", and
// the neighbouring rows stay legible while they fly.
TEST_F(RewardPopup, ARowsBurstCoversNoText) {
    GameEnginePlayerAccountReward reward;
    reward.Currency = {{"CN", 500}, {"CA", 2}};
    reward.Items = {"Bobble"};
    Push().ShowReward(reward);
    std::vector<const ParticleEmitter*> bursts;
    for (auto* node : Popup().Nodes()) {
        // Both emitters of a currency row are watched, including the one its currency does not
        // use, so particles from either would be noticed.
        if (auto* row = dynamic_cast<GameEngineRewardPopupNodeCurrency*>(node)) {
            bursts.push_back(row->particleSystemCoin.Get());
            bursts.push_back(row->particleSystemCash.Get());
        }
        if (node->particleSystem) bursts.push_back(node->particleSystem.Get());
    }
    // Guards against an empty success: if no particle were ever seen, no text would be covered
    // either.
    int particlesSeen = 0;
    std::set<std::string> covered;
    // 90 rounds of two frames make 3 s, enough for the three rows, which start at 0, 0.4 and 0.8
    // s, to burst.
    for (int frame = 0; frame < 60 * 3; frame += 2) {
        game.RunFrames(2);
        // Read anew in each round, because the amounts change while they count up and rows appear
        // one by one.
        const std::vector<ShownText> texts = FindShownTexts();
        for (const ParticleEmitter* burst : bursts) {
            for (const Rect& particle : ShownParticles(*burst)) {
                ++particlesSeen;
                for (const ShownText& text : texts) {
                    // What the popup covers is hidden anyway.
                    if (!text.text->GetNode().IsWithin(Popup().GetNode())) continue;
                    if (!particle.Intersection(text.glyphs).IsEmpty()) {
                        // A set names each covered text once in the failure message, however many
                        // particles and frames hit it.
                        covered.insert(text.text->GetText());
                    }
                }
            }
        }
    }
    EXPECT_GT(particlesSeen, 100);
    EXPECT_TRUE(covered.empty()) << fmt::format("{}", fmt::join(covered, ", "));
}

TEST_F(RewardPopup, AGamepadAloneCollectsAndPressesEachExtraButton) {
    auto& menus = static_cast<MenuManager&>(*GameEngineMenuManager::menuManager());
    const int pad = game.PlugGamepad();
    // Pushes first and fills second, as Push() does for the other tests, then gives the popup a
    // second to settle and take the focus before the pad is used.
    const auto pushAndSettle = [&](const std::function<void()>& fill) {
        Push();
        fill();
        game.RunSeconds(1);
    };

    // An extra button beside COLLECT runs once the reward is collected.
    auto reward = PlayerAccount::Instance()->GetPopupableReward();
    ASSERT_TRUE(reward);
    int clicks = 0;
    pushAndSettle([&] {
        Popup().ShowReward(*reward);
        Popup().AddButton("MORE", [&clicks] { ++clicks; });
    });
    EXPECT_EQ(Focused(), "COLLECT") << "the first focus";
    MoveFocusTo(game, pad, GamepadButton::Right, "MORE");
    game.Press(pad, GamepadButton::South);
    AwaitBackend(game);
    ASSERT_TRUE(game.RunUntil([&] { return clicks == 1; }));
    EXPECT_EQ(Item("RewardWelcome").instancesCount(), 0);
    // MORE does not close the popup by itself, so the test does it before the next filling.
    menus.PopMenu();
    game.RunSeconds(0.5f);

    // COLLECT closes a spin's prize.
    pushAndSettle([&] { Popup().ShowVirtualCurrency("CN", 60); });
    // Pressed without moving the focus first, so this also depends on COLLECT having it from the
    // start.
    game.Press(pad, GamepadButton::South);
    ASSERT_TRUE(game.RunUntil([] { return !Popup().IsOpen(); }));

    // A trophy's button leads to the hall of fame, new players' to the team editor.
    RewardTrophy trophy;
    GameEnginePlayerAccountReward prize;
    prize.Id = "Cup";
    prize.itemDefinition = &trophy;
    pushAndSettle([&] { Popup().ShowReward(prize); });
    EXPECT_EQ(Focused(), "ADD TO HALL OF FAME");
    game.Press(pad, GamepadButton::South);
    ASSERT_TRUE(game.RunUntil([&] { return menus.menuHallOfFame->IsOpen(); }));
    // The hall of fame is left again, so that the next popup does not open on top of it.
    menus.BackMenu();
    game.RunSeconds(1);

    RewardPlayer players;
    prize.itemDefinition = &players;
    pushAndSettle([&] { Popup().ShowReward(prize); });
    EXPECT_EQ(Focused(), "OPEN TEAM MANAGER");
    game.Press(pad, GamepadButton::South);
    ASSERT_TRUE(game.RunUntil([&] { return menus.menuTeamEditor->IsOpen(); }));
    EXPECT_FALSE(Popup().IsOpen());
}

TEST_F(RewardPopup, ABubbleNamesTheUnlockedItemAndGoesSoonAfterItsAnimation) {
    Node& node = CreateNode("Bubble");
    // The bubble is built by hand from bare nodes, with no menu around it. Its labels, picture and
    // item are all set before Show(), which fills the labels and the picture from the item.
    auto& bubble = node.Add<RewardBubble>();
    bubble.rewardText = &CreateNode("Name", &node).Add<Text>();
    bubble.rewardCondition = &CreateNode("Condition", &node).Add<Text>();
    bubble.labelImageText = &CreateNode("ImageText", &node).Add<Text>();
    bubble.rewardImage = &CreateNode("Picture", &node).Add<Image>();
    GameEngineItemDefinition& tutorial = Item("RewardPlayedTutorial");
    bubble.rewardItem = &tutorial;
    bubble.Show();
    EXPECT_EQ(bubble.rewardText->GetText(), "Training Done");
    EXPECT_EQ(bubble.rewardCondition->GetText(), "Play the tutorial");
    EXPECT_EQ(bubble.rewardImage->GetTexture(), tutorial.itemSprite);
    EXPECT_FALSE(bubble.labelImageText->GetNode().IsActiveSelf()) << "it has no picture text";

    // A handle turns empty when its component is destroyed, so it can still be asked afterwards.
    // The references to the node and the bubble must not be used once the bubble has gone.
    Handle<RewardBubble> shown(&bubble);
    // Called directly in place of the animation's end. The bubble outlives two more frames, about
    // 0.03 s, and is gone 0.2 s later, so its removal is delayed by a moment and does not happen
    // within this call.
    bubble.OnAnimationDone();
    game.RunFrames(2);
    EXPECT_TRUE(shown);
    game.RunSeconds(0.2f);
    EXPECT_FALSE(shown);
}

}  // namespace
}  // namespace dravelin
