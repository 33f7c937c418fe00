/*
 * Checks how kits and clubs are picked: paging and swiping through kits, colouring the figure,
 * showing team bonuses, and moving the focus between controls. The kit tests share a fixture that
 * writes a game mode and two teams into the shared profile, opens the game settings, and then
 * looks the picker up in the live menu. The bonus test builds its panel on a bare canvas and feeds
 * it altered player slots. The focus test relinks one screen under several settings and reads the
 * links back from each control.
 */
#include <gtest/gtest.h>

#include "data/definitions/character_definition.h"
#include "data/profile/game_profile.h"
#include "framework/input/input.h"
#include "menus/pickers/change_dress.h"
#include "menus/pickers/team_pick.h"
#include "menus/setup/menu_game_settings.h"
#include "menus/setup/menu_quick_game.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/events/listeners.h"
#include "platform/canvas/events/selection.h"
#include "platform/canvas/text/text.h"
#include "platform/render/drawables/skinned_drawable.h"
#include "platform/scene/scene.h"
#include "support/game_driver.h"
#include "support/menu_steps.h"
#include "ui/focus/focusable.h"
#include "ui/menu/menu_builder.h"
#include "ui/widgets/currency_label.h"

namespace dravelin {
namespace {

/// The home side's kit picker on the game settings, with the team's kits in textures.
class KitPicker : public testing::Test {
protected:
    KitPicker() {
        // EXPECT_TRUE, since the fatal assertions cannot be used in a constructor; a time-out is
        // recorded and the set-up carries on.
        EXPECT_TRUE(game.RunUntil([] { return GameEngineMenuManager::menuManager() != nullptr; }));
        GameProfile& profile = *GameProfile::Instance();
        const DivisionList leagues = profile.GetQuickGameDefinitions();
        // The mode and both teams are set before ShowMenu, so they are in place when the screen
        // opens. Indices 0 and 1 give two different entries of the same league.
        profile.selectedGameModeDefinition = profile.GetGameModeDefinition(GameMode::QuickGame);
        profile.selectedTeam1 = leagues[0]->TeamsSortedName()[0];
        profile.selectedTeam2 = leagues[0]->TeamsSortedName()[1];
        GameEngineMenuManager::menuManager()->ShowMenu(FindMenu<MenuGameSettings>());
        game.RunSeconds(1);
    }

    ChangeDress& Picker() const { return *FindMenu<MenuGameSettings>()->left.changeDress; }
    const std::vector<MaterialRef>& Kits() const {
        return Picker().teamDefinition->materialDresses;
    }
    // Position of the worn kit in the team's list. A kit outside the list gives the list's size,
    // for example 3 for three kits, which matches no valid page.
    int Shown() const {
        const auto& kits = Kits();
        return static_cast<int>(std::ranges::find(kits, Picker().selectedDress) - kits.begin());
    }

    // Static, as it feeds the initialiser of `game`, which is built before the constructor's body
    // runs. The server address is a loopback one, so requests to it stay on this machine.
    static DriverOptions Options() {
        DriverOptions options;
        options.game.withMenus = true;
        options.game.serverUrl = "http://127.0.0.1:9";
        return options;
    }

    GameDriver game{Options()};
};

TEST_F(KitPicker, PagesRoundTheEndsAndDressesTheFigure) {
    ChangeDress& picker = Picker();
    const int last = static_cast<int>(Kits().size()) - 1;
    // With a single kit the first and last would be the same, and the wrap could not be told from
    // standing still.
    ASSERT_GT(last, 0);
    picker.SetDress(last);
    picker.NextDress();
    EXPECT_EQ(Shown(), 0);
    picker.PrevDress();
    EXPECT_EQ(Shown(), last);
    EXPECT_EQ(picker.character->meshRenderer->materials.front(), Kits()[last]);

    // The picker stands on the last kit here, so falling back to index 0 is a visible change.
    picker.SetSelectedDress(MakeMaterial());
    EXPECT_EQ(Shown(), 0) << "a kit that the team does not have";
}

TEST_F(KitPicker, ASwipeMustTravelMoreThanTenPixelsFromItsFirstMovement) {
    struct Case {
        float endX;
        int shown;
    };
    ChangeDress& picker = Picker();
    const int last = static_cast<int>(Kits().size()) - 1;
    // The reference is 100, where the first OnDrag lands. Ending at 90 or 110 is exactly ten
    // pixels away and turns nothing; 89 is eleven to the left and gives the next kit, 111 is
    // eleven to the right and wraps back from 0 to the last. The second OnDrag, at 95, must not
    // move the reference, or 89 would be just six away.
    for (auto c : {Case{90, 0}, {110, 0}, {89, 1}, {111, last}}) {
        picker.SetDress(0);
        // The press lands far off; the reference is where the finger first moves.
        picker.OnBeginDrag({.position = {300, 50}});
        picker.OnDrag({.position = {100, 50}});
        picker.OnDrag({.position = {95, 50}});
        picker.OnEndDrag({.position = {c.endX, 50}});
        EXPECT_EQ(Shown(), c.shown) << "released at " << c.endX;
    }
}

TEST_F(KitPicker, ArrowKeysWalkFromEitherKitToTheOptionsAndBackAndAConfirmTurnsTheKit) {
    MenuGameSettings& screen = *FindMenu<MenuGameSettings>();
    // Gives the node that is selected two frames after the key; it may be null, so it is asserted
    // before being dereferenced.
    const auto press = [&](Key key) {
        game.Press(key);
        game.RunFrames(2);
        return Selection::Get().Selected();
    };
    struct Case {
        ChangeDress& picker;
        Selectable& inner;
        Key towardsOptions, back;
    };
    const ChangeDress& left = *screen.left.changeDress;
    const ChangeDress& right = *screen.right.changeDress;
    // The two sides mirror each other: the left kit's next button leads right to the options, and
    // the right kit's previous button leads left.
    for (const Case& c : {Case{*screen.left.changeDress, *left.buttonNext, Key::Right, Key::Left},
                          {*screen.right.changeDress, *right.buttonPrev, Key::Left, Key::Right}}) {
        // A copy, so it still names the old kit after the picker has turned.
        const MaterialRef worn = c.picker.selectedDress;
        c.inner.Select();
        const Node* options = press(c.towardsOptions);
        ASSERT_TRUE(options);
        EXPECT_TRUE(options->IsWithin(screen.panelOptions->GetNode())) << options->name;
        EXPECT_EQ(c.picker.selectedDress, worn) << "a move is no turn of the kit";
        // The focus must return to the very button it left, because Enter then confirms that
        // button and turns the kit.
        EXPECT_EQ(press(c.back), &c.inner.GetNode());
        press(Key::Enter);
        EXPECT_NE(c.picker.selectedDress, worn);
    }
}

TEST_F(KitPicker, PaintsABlackKitGreySoThatItStandsOutFromTheLimbs) {
    GameEngineAnimatedCharacter& figure = *Picker().character;
    Drawable& mesh = *figure.meshRenderer;
    // A model with a plain material each for skin, shirt, pants and socks.
    while (mesh.materials.size() < 4) mesh.materials.push_back(MakeMaterial());
    const Color red{1, 0, 0, 1};
    ChangeDress::SetColor(figure, kBlack, red, kBlack, false);
    // Red passes through unchanged, while black is lifted to 0.2 in slot 2 and 0.3 in slot 3, so
    // those two also differ from each other.
    EXPECT_EQ(mesh.materials[1]->color, red);
    EXPECT_EQ(mesh.materials[2]->color, (Color{0.2f, 0.2f, 0.2f, 1}));
    EXPECT_EQ(mesh.materials[3]->color, (Color{0.3f, 0.3f, 0.3f, 1}));
}

TEST(PanelTeamStats, ShowsEveryBonusOnceAnyIsAboveNothing) {
    GameDriver game;
    PanelTeamStats* stats = nullptr;
    Build([&] { stats = &*AddPanelTeamStats(Canvas::Create("Canvas").GetNode()); });
    const TeamDefinition& team =
        *GameProfile::Instance()->GetQuickGameDefinitions()[0]->TeamsSortedName()[0];
    // Folds visibility and text into one value, so a hidden label ("-") cannot be mistaken for one
    // that shows "+0".
    const auto shown = [&] {
        std::vector<std::string> bonuses;
        for (const Handle<Text>& diff :
             {stats->labelGoalDiff, stats->labelDefDiff, stats->labelOffDiff}) {
            bonuses.push_back(diff->GetNode().IsActiveSelf() ? diff->GetText() : "-");
        }
        return bonuses;
    };
    // Works on a copy of the slots; with each default character cleared, no bonus is left and all
    // three labels hide.
    PlayerSlots plain = team.players;
    for (PlayerDefinition& slot : plain) slot.defaultCharacterDefinition = nullptr;
    stats->SetTeamDefinition(team, &plain);
    EXPECT_EQ(shown(), (std::vector<std::string>{"-", "-", "-"}));
    EXPECT_EQ(stats->labelGoalValue->GetText(), std::to_string(team.goal));

    // A strong keeper, and nobody else.
    CharacterDefinition keeper;
    keeper.attributeSkill.value = 10;
    PlayerSlots withKeeper = plain;
    // One bonus brings out all three labels: the skill of 10 shows as "+10" and the others as
    // "+0". The slot holds a plain pointer, so `keeper` has to outlive its use.
    withKeeper[0].defaultCharacterDefinition = &keeper;
    stats->SetTeamDefinition(team, &withKeeper);
    EXPECT_EQ(shown(), (std::vector<std::string>{"+10", "+0", "+0"}));

    stats->showDiff = false;
    // The team is set again so that the labels are worked out with the new showDiff.
    stats->SetTeamDefinition(team, &withKeeper);
    EXPECT_EQ(shown(), (std::vector<std::string>{"-", "-", "-"}));
}

// Turns an empty list into null, so a missing link can be compared like any other target.
Selectable* First(const SelectableList& targets) {
    return targets.empty() ? nullptr : targets.front().Get();
}

// The control must carry a focusable, as the result is dereferenced unchecked.
GameEngineFocusable& FocusOf(const Selectable* control) {
    return *control->GetNode().Get<GameEngineFocusable>();
}

// The screens that host pickers differ only in where the unlock buttons lead across and up.
TEST(TeamPickFocus, LeadsFromTheLeaguesToTheClubsOrThroughThePickedClubsUnlockButtons) {
    GameDriver game(WithMenus(kNowhere));
    PlayOffline(game);
    GameProfile& profile = *GameProfile::Instance();
    profile.selectedGameModeDefinition = profile.GetGameModeDefinition(GameMode::QuickGame);
    MenuQuickGame& screen = *FindMenu<MenuQuickGame>();
    GameEngineMenuManager::menuManager()->ShowMenu(&screen);
    ASSERT_TRUE(game.RunUntil([&] { return screen.IsInteractable(); }));
    const PanelTeamLeagueSelect& picker = *screen.home.picker;
    PanelTeamLeagueSelectTeamNode& card = *screen.home.selectedTeam;
    Selectable* leagues = picker.panelLeagueSelect->selectable.Get();
    Selectable* teams = picker.panelTeamSelect->selectable.Get();

    // With the unlock panel hidden, leagues and clubs link straight to each other.
    card.panelUnlock->SetActive(false);
    ASSERT_TRUE(LinkPickerFocus(picker, &card, {}));
    EXPECT_EQ(First(FocusOf(leagues).down), teams);
    EXPECT_EQ(First(FocusOf(teams).up), leagues);

    // Offline the video button hides; a player who is logged in sees it on a locked club.
    card.panelUnlock->SetActive(true);
    card.buttonVideo->GetNode().SetActive(true);
    Selectable* video = card.buttonVideo.Get();
    Selectable* pass = card.buttonPass.Get();
    Selectable* away = screen.away.picker->panelTeamSelect->selectable.Get();
    for (const bool upToLeagues : {false, true}) {
        // The up links are emptied before each pass, so a link left from opening the screen or
        // from the previous pass cannot stand in for one made by this call.
        FocusOf(video).up.clear();
        FocusOf(pass).up.clear();
        const UnlockButtonLinks links{
            .upToLeagues = upToLeagues, .leftOfVideo = teams, .rightOfPass = away};
        ASSERT_TRUE(LinkPickerFocus(picker, &card, links));
        EXPECT_EQ(First(FocusOf(leagues).down), video);
        EXPECT_EQ(First(FocusOf(teams).up), video);
        for (const Selectable* button : {video, pass}) {
            EXPECT_EQ(First(FocusOf(button).up), upToLeagues ? leagues : nullptr) << upToLeagues;
            EXPECT_EQ(First(FocusOf(button).down), teams);
        }
        // From left to right the row reads clubs, video, pass, away side; its two outer ends come
        // from `links`.
        EXPECT_EQ(First(FocusOf(video).left), teams);
        EXPECT_EQ(First(FocusOf(video).right), pass);
        EXPECT_EQ(First(FocusOf(pass).left), video);
        EXPECT_EQ(First(FocusOf(pass).right), away);
    }
}

}  // namespace
}  // namespace dravelin
