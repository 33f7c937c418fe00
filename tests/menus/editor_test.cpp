/*
 * Checks the reading of league kits with three tests that need no game, then works the team editor
 * through the real menus by taps, keys, gamepad and downloads from the test's own server. The
 * editor's tests start with `OpenEditor`, act through the helpers above them and read the result
 * from the team data as well as from the screen. Tests that restart the game keep ids and look the
 * teams up again afterwards, because what they check is the state that was loaded anew. Work that
 * spans frames, such as a download or a purchase, is waited for with `RunUntil` before its result
 * is read.
 */
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "account/backend/account_backend.h"
#include "account/player_account.h"
#include "data/definitions/character_definition.h"
#include "data/profile/game_profile.h"
#include "data/teams/team_manager.h"
#include "economy/shop/menu_shop.h"
#include "economy/shop/shop_nodes.h"
#include "economy/shop/shop_panel.h"
#include "framework/storage/storage.h"
#include "match/figure/stick.h"
#include "match/rules/game.h"
#include "match/rules/global.h"
#include "menus/editor/ball_preview.h"
#include "menus/editor/menu_team_editor.h"
#include "menus/heard_sounds.h"
#include "menus/options/teach_hints.h"
#include "platform/animation/animator.h"
#include "platform/canvas/controls/input_field.h"
#include "platform/canvas/events/selection.h"
#include "platform/canvas/graphics/rounded_box.h"
#include "platform/formats/json.h"
#include "platform/scene/scene_loader.h"
#include "platform/services/backend_address.h"
#include "platform/system/browser.h"
#include "support/browser_stub.h"
#include "support/canvas_search.h"
#include "support/game_driver.h"
#include "support/menu_steps.h"
#include "support/rich_player.h"
#include "support/temporary_folder.h"
#include "support/text_check.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"
#include "ui/scroll/snap_scroll_view.h"

namespace dravelin {
namespace {

// What a league kit may hold

TEST(LeagueKit, IsReadWholeOrNotAtAll) {
    struct Case {
        const char* text;
        bool read;
    };
    // A missing or null member is accepted, but a member of the wrong shape refuses the whole
    // text, even deep inside: a team given as the string "Kingsmere" instead of an object is
    // enough. So is text that breaks off after a comma.
    for (const Case& c : {Case{R"({"LeagueName": "Lowlands"})", true},
                          {R"({"Teams": null})", true},
                          {"{}", true},
                          {R"({"LeagueName": "Lowlands", )", false},
                          {"[1, 2]", false},
                          {R"({"Teams": [1, 2]})", false},
                          {R"({"Teams": {"KGM": "Kingsmere"}})", false},
                          {"<plist></plist>", false}}) {
        EXPECT_EQ(ParseDivisionKit(c.text).has_value(), c.read) << c.text;
    }
    // RHV stands before ALB on purpose: a container sorted by key would turn them round and fail
    // the check of the order. Each team also gives only one of its names, so a kit need not fill
    // in both.
    const auto kit = ParseDivisionKit(
        R"({"Teams": {"RHV": {"TeamName": "Mariners"}, "ALB": {"TeamShortName": "ALT"}}})");
    // The checks below look inside the kit and index its teams, so these two must stop the test
    // when they fail.
    ASSERT_TRUE(kit);
    ASSERT_EQ(kit->Teams.size(), 2u);
    EXPECT_EQ(kit->Teams[0].first, "RHV") << "in the order of the text";
    EXPECT_EQ(kit->Teams[0].second.TeamName, "Mariners");
    EXPECT_EQ(kit->Teams[1].second.TeamShortName, "ALT");
}

TEST(LeagueKit, FetchesPicturesFromWebAddressesOnly) {
    const std::string kit = "http://host:8080/files/kits/lowlands.json";
    struct Case {
        const char* address;
        const char* resolved;
    };
    // A relative address replaces the last part of the kit's own, so "pictures/logo.png" lands
    // beside lowlands.json, while a leading slash starts again at the host and keeps its port. The
    // scheme is recognised in capitals too and is handed back as it was written. Any other scheme,
    // and an empty address, resolve to an empty string.
    for (const Case& c : {Case{"https://elsewhere/logo.png", "https://elsewhere/logo.png"},
                          {"HTTP://elsewhere/logo.png", "HTTP://elsewhere/logo.png"},
                          {"pictures/logo.png", "http://host:8080/files/kits/pictures/logo.png"},
                          {"/logo.png", "http://host:8080/logo.png"},
                          {"file:///etc/passwd", ""},
                          {"ftp://elsewhere/logo.png", ""},
                          {"javascript:alert(1)", ""},
                          {"", ""}}) {
        EXPECT_EQ(ResolveKitAddress(kit, c.address), c.resolved) << c.address;
    }
    EXPECT_EQ(ResolveKitAddress("file:///tmp/kit.json", "logo.png"), "")
        << "a kit that is no web page has no place to take relative addresses from";
}

TEST(LeagueKit, StoresPicturesUnderPlainFileNamesOnly) {
    struct Case {
        // A std::string and not a C string, because one case holds a null byte in the middle of
        // its name.
        std::string name;
        bool plain;
    };
    // Whatever could lead out of the folder is refused: slashes, "..", a drive's colon. The length
    // of 7 keeps the null byte and what follows it; without it the name would end after the "a",
    // and the case would test another name.
    for (const Case& c : {Case{"TeamLogoPath_101.png", true},
                          {"TeamLogoDress_KGM_0.png", true},
                          {"../gameData.plist", false},
                          {"kits/KGM.png", false},
                          {"..", false},
                          {"C:evil.png", false},
                          {std::string("a\0b.png", 7), false},
                          {"", false}}) {
        EXPECT_EQ(IsPlainFileName(c.name), c.plain) << c.name;
    }
}

// The screen, through the real game and its server

MenuManager& Menus() { return static_cast<MenuManager&>(*GameEngineMenuManager::menuManager()); }
// Looks the menu up on every call and keeps nothing between calls, so it is also right after a
// restart. The menu must exist by then, since the result is dereferenced at once.
MenuTeamEditor& Editor() { return *FindMenu<MenuTeamEditor>(); }
// Gives the team's live record, not a copy. Call it again after a restart instead of holding on to
// an earlier reference.
TeamDefinition& Team(std::string_view id) {
    return *TeamManager::Instance()->GetTeamByUniqueId(id);
}
// Searches by the internal `name`, which stays the same when a kit changes the season's name that
// players see. If the league is not found the exception fails the test on the spot, so callers
// need no check of their own.
DivisionDefinition& CrownLeague() {
    for (DivisionDefinition* division : GameProfile::Instance()->GetQuickGameDefinitions()) {
        if (division->name == "DivisionCrownLeague") return *division;
    }
    throw std::runtime_error("no Crown League");
}

/// The first run passes the gate; a later one finds the title screen at once.
void OpenEditor(GameDriver& game, bool firstRun = true) {
    if (firstRun) {
        PassTheGate(game);
        game.RunSeconds(1);
        // A new player's welcome gift and offer pop up over the hub.
        CollectTheWelcomeGifts(game);
    } else {
        // The title screen counts as ready once its tutorial button can be tapped. From there the
        // hub is opened by a direct call, and popups are closed so that none covers the editor's
        // button.
        ASSERT_TRUE(game.RunUntil([] { return CanTap("TUTORIAL"); }, 900));
        game.RunSeconds(1);
        Menus().ShowMenu(Menus().menuGameMode.Get());
        game.RunSeconds(1);
        DismissPopups(game);
    }
    game.Tap("TEAM EDITOR");
    game.RunSeconds(1);
}

// Null when nothing has the focus, so callers that print its name check first.
const Node* Focused() { return Selection::Get().Selected(); }

/// Presses the key until the focus is on `target`.
void PressTo(GameDriver& game, Key key, const Node& target, int limit = 6) {
    // No key is pressed if the focus is already there, and at most `limit` are pressed otherwise,
    // so a broken path ends in a failure that names the node reached instead of an endless loop.
    // The frames after each press give the focus time to move.
    for (int i = 0; i < limit && Focused() != &target; ++i) {
        game.Press(key);
        game.RunFrames(8);
    }
    ASSERT_EQ(Focused(), &target) << "reached " << (Focused() ? Focused()->name : "nothing");
}

/// Replaces the text of the field that is being edited.
void Clear(GameDriver& game, const InputField& field) {
    ASSERT_TRUE(field.IsEditing());
    // Backspace removes what stands before the caret, so the caret goes to the end first. The
    // length is read once, before the first deletion, because the text shrinks while the loop
    // runs.
    game.Press(Key::End);
    for (std::size_t i = field.GetText().size(); i > 0; --i) game.Press(Key::Backspace);
}

/// Replaces the text of the field that is being edited, and ends the editing.
void Retype(GameDriver& game, const InputField& field, const std::string& text) {
    // Enter is what commits the text. The frames after it let the editor take the new value over
    // before a test reads it.
    Clear(game, field);
    game.Type(text);
    game.Press(Key::Enter);
    game.RunFrames(4);
}

// Files are served by the same backend that the game talks to, so its address is read from the
// running engine at each call.
std::string Address(std::string_view file) {
    return Engine::Get<BackendAddress>().url + "/files/" + std::string(file);
}

/// On the league tab with the Crown League, through the league-kit button.
void DownloadKit(GameDriver& game, const std::string& address) {
    // The league is chosen before the popup opens, since the kit is meant for the chosen one.
    // Tapping the address field starts the editing that `Clear` insists on, and what the field
    // holds is removed before the new address is typed.
    game.Tap("LEAGUES");
    game.Tap(CrownLeague().name);
    game.Tap("LEAGUE KIT");
    game.RunSeconds(0.5f);
    game.Tap("Input https://");
    Clear(game, *Editor().panelDownload->inputURL);
    game.Type(address);
    game.Tap("DOWNLOAD");
    // Waits for the end of the download, whether it worked or not; each test judges the outcome
    // for itself.
    ASSERT_TRUE(game.RunUntil([] { return !Editor().isDownloading; }));
    game.RunSeconds(0.5f);
}

// One pixel that matches in all four channels is enough, and a missing texture counts as not
// having the colour. A colour that scaling or compression shifts by one step is not found.
bool HasColour(const TextureRef& texture, Pixel colour) {
    return texture && std::ranges::count(texture->Pixels().pixels, colour) > 0;
}

/// The controls of the editor that a finger could press now. The arrows beside a list are left out,
/// and so are the prices of the characters beside the one in view: a gamepad turns the list from
/// the list itself.
std::vector<const Node*> PressableControls() {
    const ShopItemCharacter* inView = Editor().panelChangePlayers->SelectedCard();
    std::vector<const Node*> controls;
    for (const Selectable* control : Editor().GetNode().GetAllInChildren<Selectable>()) {
        // Null for a control that sits in no character's card, and such a control stays in. If no
        // card is in view, the controls of every card are left out.
        const auto* card = control->GetNode().GetInParents<ShopItemCharacter>();
        if (control->navigation.mode == NavigationMode::None || (card && card != inView)) continue;
        // A control without a point that can be tapped now is skipped, so the pad is not asked to
        // reach what a finger could not.
        if (TapPoint(control->GetNode())) controls.push_back(&control->GetNode());
    }
    return controls;
}

// Used in failure messages only: the names from just below the menu down to the node, joined by
// slashes, because a bare node name may occur on several panels.
std::string PathOf(const Node& node) {
    std::string path = node.name;
    for (const Node* above = node.Parent(); above && !above->Get<GameEngineMenu>();
         above = above->Parent()) {
        path = above->name + "/" + path;
    }
    return path;
}

/// Everything that the gamepad's four moves lead to from the focus, and from there on. A list's
/// sideways moves turn its pages and keep the focus, so they are left out.
std::set<const Node*> ReachedByPad(GameDriver& game, int pad) {
    std::set<const Node*> reached{Focused()};
    // The nodes still to be explored are held by handle, because frames run between taking one and
    // using it, and a node may be gone by then. The plain pointers in `reached` are only compared,
    // never followed.
    std::vector<Handle<Node>> open{const_cast<Node*>(Focused())};
    while (!open.empty()) {
        const Handle<Node> from = open.back();
        open.pop_back();
        for (const GamepadButton move :
             {GamepadButton::Up, GamepadButton::Down, GamepadButton::Left, GamepadButton::Right}) {
            const bool sideways = move == GamepadButton::Left || move == GamepadButton::Right;
            if (!from || (sideways && from->name == "Stepper")) continue;
            // Each of the four moves has to start from the same node, and the move before may have
            // carried the focus away, so it is put back every time.
            GameEngineInput::Instance()->SelectObject(from.Get());
            game.RunFrames(2);
            game.Press(pad, move);
            game.RunFrames(4);
            Node* to = const_cast<Node*>(Focused());
            // `insert` reports true only for a node that is new, so each is opened once and the
            // search ends even though the moves lead round in circles.
            if (to && reached.insert(to).second) open.emplace_back(to);
        }
    }
    return reached;
}

TEST(TeamEditor, TheElevenCardsFillTheirColumnAtEveryShapeOfScreen) {
    GameDriver game(WithMenus());
    OpenEditor(game);
    game.Tap("PLAYERS");
    // The shapes run from 4:3 through about 16:9 to 7:3, so a layout fitted to one of them alone
    // shows itself on the others.
    for (const Vec2i& size : {Vec2i(960, 720), Vec2i(1136, 640), Vec2i(2240, 960)}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        game.Resize(size);
        game.RunSeconds(0.5f);
        const Rect column = UiRect::Of(*Editor().panelPlayerNodes).ScreenRect();
        const Rect lastRow = UiRect::Of(Editor().playerNodes.back()->GetNode()).ScreenRect();
        // The y axis points up: what the last row leaves below it.
        const float unused = lastRow.min.y - column.min.y;
        // In a column 500 pixels high, fewer than 25 may stay empty under the last card. The lower
        // limit of -1 forgives a pixel of rounding but not a card that hangs out of the column.
        EXPECT_LT(unused, 0.05f * column.Size().y) << "an empty band under the cards";
        EXPECT_GE(unused, -1) << "cards out of their column";
    }
}

TEST(TeamEditor, TheFingerOnTheDeployButtonHidesNoTextAtEveryShapeOfScreen) {
    GameDriver game(WithMenus());
    OpenEditor(game);
    game.Tap("GET PLAYERS");
    // A new player's keeper waits to be deployed, so the finger shows where to.
    const Handle<Image> finger = Editor().panelTeachTouch->images.front();
    ASSERT_TRUE(game.RunUntil([&] { return finger->GetNode().IsActive(); }, 600));
    for (const Vec2i& size : {Vec2i(1136, 640), Vec2i(960, 720), Vec2i(1680, 720)}) {
        game.Resize(size);
        std::set<std::string> covered;
        // The finger is looked at every fourth frame, 30 times for each shape, so a text that it
        // covers only in part of its movement is found too. The set keeps each such text once for
        // the message.
        for (int frame = 0; frame < 120; frame += 4) {
            game.RunFrames(4);
            const Rect drawn = DrawnScreenRect(finger->GetNode());
            for (const ShownText& shown : FindShownTexts()) {
                // The drawn rectangle of the finger is held against the glyphs of a text and not
                // against its box, which may be larger than what can be read.
                if (!drawn.Intersection(shown.glyphs).IsEmpty()) {
                    covered.insert(shown.text->GetText());
                }
            }
        }
        std::string list;
        for (const std::string& text : covered) list += " " + text;
        EXPECT_TRUE(covered.empty()) << size.x << "x" << size.y << ":" << list;
    }
}

TEST(TeamEditor, EveryControlOfEveryTabIsReachedByGamepadAlone) {
    RichPlayer rich({{"CN", 20'000}});
    GameDriver game(rich.options);
    OpenEditor(game);
    const int pad = game.PlugGamepad();
    for (const char* tab : {"LEAGUES", "TEAM", "PLAYERS", "GET PLAYERS"}) {
        game.Tap(tab);
        game.RunSeconds(0.5f);
        const std::set<const Node*> reached = ReachedByPad(game, pad);
        // The controls are gathered after the search, so they are those of the screen as the
        // search leaves it. A control that fails is named with its tab and path.
        for (const Node* control : PressableControls()) {
            EXPECT_TRUE(reached.contains(control)) << tab << ": " << PathOf(*control);
        }
    }

    // Down from the list of characters leads to the price of the one in view, on every page that
    // shows one; a character beyond the player's rank has none.
    PanelChangePlayers& panel = *Editor().panelChangePlayers;
    Node& list = panel.selectable->GetNode();
    const int pages = panel.shopPanel->snapScrollView->pages();
    ASSERT_GT(pages, 1);
    for (int page = 0; page < pages; ++page) {
        // The focus returns to the list for every page, because Down took it to a price the time
        // before. One press to the right then turns to the next page, and the first page needs
        // none.
        GameEngineInput::Instance()->SelectObject(&list);
        game.RunFrames(2);
        if (page > 0) game.Press(pad, GamepadButton::Right);
        game.RunSeconds(0.5f);
        game.Press(pad, GamepadButton::Down);
        game.RunFrames(4);
        const ShopItemCharacter* card = panel.SelectedCard();
        ASSERT_TRUE(card);
        // Such a card offers no price to focus, so the check is skipped for it and the loop goes
        // on to the next page.
        if (!card->buttonPurchase->IsShown()) continue;
        EXPECT_EQ(Focused(), &card->buttonAction->GetNode()) << card->GetNode().name;
    }

    // The league kit's popup by gamepad: its address, and back out to the button that opened it.
    game.Tap("LEAGUES");
    game.RunSeconds(0.5f);
    Node& kitButton = Editor().panelEditLeagues->buttonConfiguration->GetNode();
    GameEngineInput::Instance()->SelectObject(&kitButton);
    game.RunFrames(2);
    game.Press(pad, GamepadButton::South);
    game.RunSeconds(0.5f);
    PanelDownload& popup = *Editor().panelDownload;
    ASSERT_TRUE(popup.IsOpen());
    // The popup opens with the focus on its action button, and the address lies above it. On
    // closing, the focus must return to the button that opened it, or a player with a gamepad
    // would lose their place.
    EXPECT_EQ(Focused(), &popup.buttonAction->GetNode());
    MoveFocusTo(game, pad, GamepadButton::Up, "https://");
    game.Press(pad, GamepadButton::East);
    game.RunSeconds(0.5f);
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_EQ(Focused(), &kitButton);

    // South on the list of teams enters the card in view.
    game.Tap("TEAM");
    game.RunSeconds(0.5f);
    GameEngineInput::Instance()->SelectObject(
        &Editor().panelEditTeams->panelTeamSelect->selectable->GetNode());
    game.RunFrames(2);
    game.Press(pad, GamepadButton::South);
    game.RunFrames(4);
    EXPECT_EQ(Focused(), &Editor().selectedTeam->buttonLogo->GetNode());
}

// The info button says what it opens, whole on its face and clear of every other text at every
// shape of screen, and the word leads to the page, or to its address where no browser opens.
TEST(TeamEditor, ItsInfoButtonSaysHowToAndOpensThePageOnCustomisingOrGivesItsAddress) {
    GameDriver game(WithMenus());
    OpenEditor(game);
    const std::string_view caption = MenuTeamEditor::kCustomizeInfoCaption;
    Node& info = Editor().buttonCustomizeInfo->GetNode();
    // The team's tab, where the button to reset the team also stands beside it.
    Editor().editedTeam()->nameTeamEdited_ = "Renamed";
    game.Tap("TEAM");
    for (const Vec2i& size : {Vec2i(1136, 640), Vec2i(960, 720), Vec2i(1512, 640)}) {
        const std::string shape = std::to_string(size.x) + "x" + std::to_string(size.y);
        game.Resize(size);
        game.RunSeconds(0.6f);
        ASSERT_TRUE(CanTap("RESET TEAM")) << shape;
        const std::vector<ShownText> texts = FindShownTexts();
        // The button's own text is found by its place under the button and not by its wording, so
        // a wrong caption fails the comparison that follows instead of passing for a missing text.
        const auto word = std::ranges::find_if(
            texts, [&](const ShownText& shown) { return shown.text->GetNode().IsWithin(info); });
        ASSERT_NE(word, texts.end()) << shape;
        EXPECT_EQ(word->text->GetText(), caption);
        const Rect face = DrawnScreenRect(info);
        // A rectangle lies inside another when both of its opposite corners do, so these two tests
        // cover the whole word.
        EXPECT_TRUE(face.Contains(word->glyphs.min) && face.Contains(word->glyphs.max)) << shape;
        for (const ShownText& other : texts) {
            if (other.text == word->text) continue;
            EXPECT_TRUE(word->glyphs.Intersection(other.glyphs).IsEmpty())
                << shape << ": over " << other.text->GetText();
        }
        // The search covers the whole screen, but only a fault in this caption fails the test.
        for (const TextFault& fault : FindTextFaults(theme::kSmallestText)) {
            EXPECT_NE(fault.text, caption) << shape << ": " << Describe(fault);
        }
    }
    // The made-up name was there only to bring out the reset button, so it is taken back before
    // the popups are tried.
    Editor().editedTeam()->nameTeamEdited_.clear();

    for (const bool browserOpens : {true, false}) {
        SCOPED_TRACE(browserOpens ? "a browser" : "no browser");
        // The stub lives for one pass of the loop, so the list of opened addresses starts empty
        // each time and must hold exactly one after the tap.
        BrowserStub browser(browserOpens);
        const std::vector<std::string>& opened = browser.opened;
        game.Tap(caption);
        game.RunSeconds(0.5f);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_TRUE(opened.front().starts_with("https://")) << opened.front();
        // Exactly one of the two happens: the address is on the screen when no browser opened, and
        // stays off it when one did.
        EXPECT_EQ(game.Shows(opened.front()), !browserOpens);
        if (!browserOpens) game.Tap("OK");
        // The editor must take input again after the popup, or the next pass would have nothing to
        // tap.
        EXPECT_TRUE(game.RunUntil([] { return Editor().IsInteractable(); }));
    }
}

TEST(TeamEditor, RenamesATeamAndItsKeeperByKeysAloneAndKeepsThemAfterARestart) {
    GameDriver game(WithMenus());
    OpenEditor(game);
    MenuTeamEditor& editor = Editor();
    TeamDefinition& team = *editor.editedTeam();
    // Both strings are copied while the team is still at hand: the id finds it again after the
    // restart, and the built-in name is typed back in at the end.
    const std::string id = team.uniqueID;
    const std::string builtIn = team.nameTeam();

    game.Press(Key::Down);
    PressTo(game, Key::Up, editor.buttonChangePlayer->GetNode());
    PressTo(game, Key::Left, editor.buttonEditTeam->GetNode());
    game.Press(Key::Enter);
    game.RunSeconds(0.5f);
    EXPECT_TRUE(game.Shows("EDIT TEAM"));
    const PanelEditTeamNode& card = *editor.selectedTeam;
    PressTo(game, Key::Down, card.buttonLogo->GetNode());
    PressTo(game, Key::Right, card.inputTeamName->GetNode());
    game.Press(Key::Enter);
    Retype(game, *card.inputTeamName, "Pampas Lions");
    EXPECT_EQ(team.nameTeam(), "Pampas Lions");

    PressTo(game, Key::Up, editor.buttonEditTeam->GetNode());
    PressTo(game, Key::Right, editor.buttonEditPlayer->GetNode());
    game.Press(Key::Enter);
    game.RunSeconds(0.5f);
    const PanelEditPlayer& player = *editor.panelEditPlayer;
    // The addresses are compared, so this also proves that the panel edits the team's own record
    // and not a copy.
    ASSERT_EQ(player.playerDefinition, &team.players[0]) << "the keeper comes first";
    // The cards stand at the right, the fields at their left.
    PressTo(game, Key::Down, editor.playerNodes[0]->GetNode());
    PressTo(game, Key::Left, player.inputPlayerName->GetNode());
    game.Press(Key::Enter);
    Retype(game, *player.inputPlayerName, "Tano Keeper");
    PressTo(game, Key::Down, player.inputPlayerNo->GetNode());
    game.Press(Key::Enter);
    Retype(game, *player.inputPlayerNo, "23");
    EXPECT_EQ(team.players[0].playerName(), "Tano Keeper");
    EXPECT_EQ(team.players[0].no(), 23);
    EXPECT_TRUE(game.Shows("Tano Keeper")) << "on the keeper's card";
    // The restart reads the names back from the server, so the save gets a second to go out first.
    game.RunSeconds(1);

    game.Restart();
    // The load runs on after the restart, so the new name is waited for. The keeper's name and
    // number are read only once it is there.
    ASSERT_TRUE(game.RunUntil([&] { return Team(id).nameTeam() == "Pampas Lions"; }, 900))
        << "the team's record came back from the server";
    EXPECT_EQ(Team(id).players[0].playerName(), "Tano Keeper");
    EXPECT_EQ(Team(id).players[0].no(), 23);

    // A name typed equal to the built-in one is no custom name.
    MenuTeamEditor::Select(Team(id));
    OpenEditor(game, false);
    game.Tap("TEAM");
    game.Tap(Editor().selectedTeam->inputTeamName->GetNode());
    Retype(game, *Editor().selectedTeam->inputTeamName, builtIn);
    // The custom name has to be empty and not merely equal to the built-in one; comparing
    // `nameTeam()` could not tell the two apart.
    EXPECT_TRUE(Team(id).nameTeamEdited_.empty());
}

// As a player with a mouse and a keyboard renames the keeper: the shown name is typed over, Return
// ends the editing for all to see, and Control and A, Backspace and the arrows work as anywhere.
TEST(TeamEditor, ThePlayersNameIsTypedOverAndReturnEndsItsEditingPlainlyToSee) {
    GameDriver game(WithMenus());
    OpenEditor(game);
    game.Tap("PLAYERS");
    game.RunSeconds(0.5f);
    const PlayerDefinition& keeper = Editor().editedTeam()->players[0];
    InputField& name = *Editor().panelEditPlayer->inputPlayerName;
    const RoundedBox& face = *name.GetNode().Get<RoundedBox>();
    // A copy of the style taken before the first tap, to be compared both while the field is
    // edited and after.
    const BoxStyle resting = face.Style();
    const Graphic& caret = *name.GetNode().FindDescendant("Caret")->Get<Graphic>();
    const std::string shown = name.GetText();
    ASSERT_EQ(shown, keeper.playerName());

    game.Tap(name.GetNode());
    ASSERT_TRUE(name.IsEditing());
    // The tap marks the whole name, and that is why typing replaces it without any deleting first.
    EXPECT_EQ(name.MarkedText(), shown);
    EXPECT_NE(face.Style(), resting) << "it shows that it is being edited";
    game.Type("Nico Vela");
    EXPECT_EQ(name.GetText(), "Nico Vela");
    game.Press(Key::Enter);
    game.RunFrames(4);
    EXPECT_FALSE(name.IsEditing());
    EXPECT_EQ(keeper.playerName(), "Nico Vela");
    EXPECT_EQ(face.Style(), resting) << "and that it is no longer";
    EXPECT_EQ(caret.tint.a, 0);

    game.Tap(name.GetNode());
    // End drops the mark and only moves the caret. Control and A then has something to prove,
    // since without the drop the name would still be marked from the tap.
    game.Press(Key::End);
    EXPECT_EQ(name.MarkedText(), "");
    game.KeyDown(Key::LeftControl);
    game.Press(Key::A);
    game.KeyUp(Key::LeftControl);
    EXPECT_EQ(name.MarkedText(), "Nico Vela");
    game.Press(Key::Backspace);
    // The arrow puts the caret between the "n" and the "o" of "Tano", so Backspace takes the "n"
    // and "Tao" is left. Had the arrow done nothing, the "o" would go and leave "Tan".
    game.Type("Tano");
    game.Press(Key::Left);
    game.Press(Key::Backspace);
    game.Press(Key::Enter);
    game.RunFrames(4);
    EXPECT_EQ(keeper.playerName(), "Tao");
    EXPECT_TRUE(game.Shows("Tao")) << "on the keeper's card";
}

// By keys alone, Return ends the name and moves the focus on to the next box of the form, which
// then wears the focus ring alone; Return there edits it.
TEST(TeamEditor, ByKeysReturnEndsTheNameAndMovesTheFocusOnToTheShirtNumber) {
    GameDriver game(WithMenus());
    OpenEditor(game);
    game.Tap("PLAYERS");
    game.RunSeconds(0.5f);
    const PanelEditPlayer& panel = *Editor().panelEditPlayer;
    // The ring is a child node that is switched on and off, so whether it is active tells whether
    // the box shows it.
    const auto ringOf = [](const InputField& field) {
        return field.GetNode().FindChild("Focus")->IsActive();
    };
    game.Press(Key::Down);
    PressTo(game, Key::Down, Editor().playerNodes[0]->GetNode());
    PressTo(game, Key::Left, panel.inputPlayerName->GetNode());
    ASSERT_TRUE(ringOf(*panel.inputPlayerName));
    game.Press(Key::Enter);
    // `Retype` ends with Enter, and that one press both commits the name and moves the focus on;
    // no further key comes before the checks.
    Retype(game, *panel.inputPlayerName, "Nico Vela");
    game.RunSeconds(0.5f);
    EXPECT_FALSE(panel.inputPlayerName->IsEditing());
    EXPECT_EQ(Editor().editedTeam()->players[0].playerName(), "Nico Vela");
    EXPECT_EQ(Focused(), &panel.inputPlayerNo->GetNode());
    EXPECT_FALSE(ringOf(*panel.inputPlayerName)) << "the box that is done with";
    EXPECT_TRUE(ringOf(*panel.inputPlayerNo));

    // The focus alone does not edit. This second Enter starts the editing in the number's box and
    // must not wake the name's again.
    game.Press(Key::Enter);
    game.RunFrames(2);
    EXPECT_TRUE(panel.inputPlayerNo->IsEditing());
    EXPECT_FALSE(panel.inputPlayerName->IsEditing());
}

TEST(TeamEditor, LoadsTheHostedLeagueKitAndKeepsItsNamesPicturesAndKitsAfterARestart) {
    GameDriver game(WithMenus());
    OpenEditor(game);
    // The kit gives this team pictures but no name, so its name from before the download is what
    // must still be there.
    const std::string oldThornwick = Team("THW").nameTeam();
    DownloadKit(game, Address("league_kit_example.json"));

    EXPECT_FALSE(Editor().panelDownload->IsOpen());
    EXPECT_EQ(CrownLeague().seasonName(), "Highland Premier");
    EXPECT_EQ(Team("KGM").nameTeam(), "Kingsmere Royals");
    EXPECT_EQ(Team("KGM").nameShort(), "KGR");
    EXPECT_EQ(Team("RHV").nameTeam(), "Redhaven Mariners");
    EXPECT_EQ(Team("THW").nameTeam(), oldThornwick) << "a team with pictures alone keeps its name";
    EXPECT_TRUE(Team("THW").customLogo()) << "but gets its logo";
    EXPECT_EQ(Editor().downloadedItems, 12) << "two league pictures and ten of teams";
    const PanelEditLeagues& leagues = *Editor().panelEditLeagues;
    EXPECT_TRUE(leagues.ballPreview->GetNode().IsActive());
    EXPECT_EQ(leagues.materialLeagueBall->texture, CrownLeague().ballTexture())
        << "the turning ball wears the kit's ball";
    // As with the renamed team, the records get a second to be saved, because all that follows is
    // read after a restart.
    game.RunSeconds(1);

    game.Restart();
    ASSERT_TRUE(game.RunUntil([] { return Team("KGM").nameTeam() == "Kingsmere Royals"; }, 900));
    EXPECT_EQ(Team("ALB").nameShort(), "ALT");
    EXPECT_EQ(CrownLeague().seasonName(), "Highland Premier");
    EXPECT_TRUE(CrownLeague().isCustomized());
    TeamDefinition& kingsmere = Team("KGM");
    // The colour that marks the kit's pictures. Finding it after the restart proves that the
    // pictures themselves came back, and not just the fact that the team has some.
    const Pixel kingsmerePurple{0x5B, 0x2A, 0x86, 255};
    EXPECT_TRUE(HasColour(kingsmere.logo(), kingsmerePurple));
    // The shirts' textures are loaded on request, so this call comes before the materials are
    // read.
    kingsmere.LoadDressTextures();
    EXPECT_TRUE(HasColour(kingsmere.materialDresses[kHomeKit]->texture, kingsmerePurple))
        << "the home shirt that the match puts on";
    EXPECT_TRUE(HasColour(kingsmere.materialDresses[kAwayKit]->texture, kingsmerePurple));
    EXPECT_TRUE(HasColour(CrownLeague().ballTexture(), kingsmerePurple));

    // The next quick game, with Kingsmere at home.
    ASSERT_TRUE(game.RunUntil([] { return CanTap("TUTORIAL"); }, 900));
    game.RunSeconds(1);
    PlayAQuickGameAtHomeWith(game, CrownLeague().itemName, "KGM");
    ASSERT_TRUE(game.RunUntil(
        [] { return Engine::Get<SceneLoader>().CurrentScene() == "Level_Stadium1"; }, 900));
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("KGR"); }, 900)) << "on the scoreboard";
    // The match takes its home team from the profile, so the checks follow the path from the
    // editor's data to the shirt that is worn, ending at the material chosen for the first team.
    const TeamDefinition& home = *GameProfile::Instance()->selectedTeam1;
    EXPECT_EQ(home.uniqueID, "KGM");
    EXPECT_TRUE(HasColour(home.selectedMaterialTeam1()->texture, kingsmerePurple))
        << "the shirts on the pitch";
}

TEST(TeamEditor, AWrongAddressABrokenKitOrNoPictureSaysSoAndChangesNoTeam) {
    GameDriver game(WithMenus());
    OpenEditor(game);
    const std::string kingsmere = Team("KGM").nameTeam();
    const std::string league = CrownLeague().seasonName();
    struct Case {
        std::string address;
        const char* message;
    };
    // The two cases fail at different steps, each with its own message: the first address has no
    // file behind it, while the second gives a file that arrives but is no league kit.
    for (const Case& c :
         {Case{Address("no_such_kit.json"),
               "Failed to download league kit, please check the specified URL and correct format"},
          {Address("patch_v1.plist"), "Failed to parse league configuration kit"}}) {
        DownloadKit(game, c.address);
        EXPECT_TRUE(game.Shows(c.message)) << c.address;
        EXPECT_EQ(Team("KGM").nameTeam(), kingsmere);
        EXPECT_EQ(CrownLeague().seasonName(), league);
        game.Tap("OK");
        game.RunSeconds(0.5f);
        EXPECT_TRUE(Editor().panelDownload->IsOpen()) << "to correct the address";
        EXPECT_EQ(Focused(), &Editor().panelDownload->buttonAction->GetNode());
        // The popup stays open after a failure so that the address can be corrected. It is closed
        // here because `DownloadKit` opens it again from the tab, in the next pass and in the case
        // below.
        game.Press(Key::Escape);
        game.RunSeconds(0.5f);
    }

    game.Tap("TEAM");
    game.Tap("Team Logo");
    game.RunSeconds(0.5f);
    game.Tap("Input https://");
    Clear(game, *Editor().panelDownload->inputURL);
    // The kit's own file serves as the wrong picture: the address is good and the file arrives,
    // but it is no image. The editor reports this with its message for a failed download and
    // leaves the team without a logo.
    game.Type(Address("league_kit_example.json"));
    game.Tap("DOWNLOAD");
    ASSERT_TRUE(game.RunUntil([] { return !Editor().isDownloading; }));
    game.RunSeconds(0.5f);
    EXPECT_TRUE(game.Shows("Failed to download image, please check the specified URL"));
    EXPECT_FALSE(Editor().editedTeam()->customLogo());
}

TEST(TeamEditor, AKitLoadedWithoutALoginRenamesAndEndsWithoutWaitingForASave) {
    GameDriver game(WithMenus());
    OpenEditor(game);
    // The session is dropped only once the editor is open, because the way there passes the gate.
    // The check after it makes sure that the test really runs without a login.
    GameEnginePlayerAccountBackend::Instance()->InvalidateBackendSession();
    ASSERT_FALSE(PlayerAccount::Instance()->IsUserLoggedIn());
    // `DownloadKit` waits for the download to end, so an editor that held on for a save that
    // cannot happen would fail inside the helper.
    DownloadKit(game, Address("league_kit_example.json"));
    EXPECT_EQ(Team("KGM").nameTeam(), "Kingsmere Royals");
    EXPECT_FALSE(Editor().panelDownload->IsOpen());
}

TEST(TeamEditor, RefusesASecondDownloadWhileOneRuns) {
    GameDriver game(WithMenus());
    OpenEditor(game);
    // The hub's offers have come; only the download runs on while frames pass.
    game.SetNetworkWait({});
    game.Tap("LEAGUES");
    game.Tap("LEAGUE KIT");
    game.RunSeconds(0.5f);
    MenuTeamEditor& editor = Editor();
    // The address is set and the download started by direct calls, without a frame between the two
    // starts. Steps through the screen would let frames pass, and the first download might be over
    // before the second is asked for.
    editor.panelDownload->inputURL->SetText(Address("league_kit_example.json"));
    editor.OnDownloadImage();
    ASSERT_TRUE(editor.isDownloading);
    editor.OnDownloadImage();
    game.RunFrames(2);
    EXPECT_TRUE(game.Shows("A download is still running"));
    ASSERT_TRUE(game.RunUntil([&] { return !editor.isDownloading; }, 1200));
    // The same 12 pictures as for a kit loaded once; the refused request must neither add to the
    // count nor cut the first one short.
    EXPECT_EQ(editor.downloadedItems, 12) << "the first kit ran to its end, once";
}

TEST(TeamEditor, APictureLandsOnTheTeamItWasAskedForWhateverIsChosenWhenItArrives) {
    GameDriver game(WithMenus());
    OpenEditor(game);
    game.SetNetworkWait({});
    game.Tap("TEAM");
    MenuTeamEditor& editor = Editor();
    // The team is held by reference from the moment of asking, because the editor's choice is
    // changed before the picture arrives.
    TeamDefinition& asked = *editor.editedTeam();
    game.Tap("Team Logo");
    game.RunSeconds(0.5f);
    editor.panelDownload->inputURL->SetText(Address("pictures/leaguekit/kgm_logo.png"));
    editor.OnDownloadImage();
    ASSERT_TRUE(editor.isDownloading);
    PanelEditTeam& teams = *editor.panelEditTeams->panelTeamSelect;
    const TeamList& all = editor.selectedLeagueEditTeam->divisionDefinition->TeamsSortedName();
    // The choice moves to the last team by name while the picture is still on its way. The test
    // relies on the asked team not being that last one, for otherwise the two checks at the end
    // would contradict each other.
    editor.selectedTeam = teams.GetTeamNode(all.back());
    ASSERT_TRUE(game.RunUntil([&] { return !editor.isDownloading; }, 1200));
    EXPECT_TRUE(asked.customLogo());
    EXPECT_FALSE(all.back()->customLogo());
}

/// The teaching hint of that name has been offered.
bool Offered(std::string_view hint) {
    return GameEngineStorage::Instance()->plist.getBool(TeachHint::StorageKey(hint), false);
}

/// Turns the list of characters to the first that the player owns none of.
ShopItemCharacter* ShowUnownedCharacter(GameDriver& game) {
    PanelChangePlayers& panel = *Editor().panelChangePlayers;
    // The cards are taken to stand in the order of the pages, so a card's index is also the page
    // to scroll to.
    const std::vector<ShopItemCharacter*> cards = panel.Cards();
    for (int page = 0; page < std::ssize(cards); ++page) {
        const auto& character =
            dynamic_cast<const CharacterDefinition&>(*cards[page]->Definition());
        // Owned characters are passed over. The result is null when none is left to buy, and also
        // when the list did not come to rest on the wanted card, so callers must check it before
        // use.
        if (character.instancesCount() > 0) continue;
        panel.shopPanel->snapScrollView->ScrollTo(page, true);
        game.RunSeconds(0.5f);
        return panel.SelectedCard() == cards[page] ? cards[page] : nullptr;
    }
    return nullptr;
}

TEST(TeamEditor, ATapOnACardBesideTheMiddleBringsItThereAndASecondTapBuysIt) {
    RichPlayer rich({{"CN", 20'000}});
    GameDriver game(rich.options);
    OpenEditor(game);
    MenuTeamEditor& editor = Editor();
    game.Tap(editor.playerNodes[0]->GetNode());
    PanelChangePlayers& panel = *editor.panelChangePlayers;
    ShopItemCharacter* card = ShowUnownedCharacter(game);
    ASSERT_TRUE(card);
    const std::vector<ShopItemCharacter*> cards = panel.Cards();
    // The neighbour is the next card in the list, so the unowned character found must not be the
    // last one. The check stops the test before the end of the list is dereferenced.
    const auto at = std::ranges::find(cards, card);
    ASSERT_NE(at + 1, cards.end()) << "a neighbour to tap";
    ShopItemCharacter& neighbour = **(at + 1);
    const auto& character = dynamic_cast<const CharacterDefinition&>(*neighbour.Definition());
    // The neighbour may already be owned, so the test compares with this count and not with zero.
    const int owned = character.instancesCount();

    game.Tap(neighbour.labelName->GetNode());
    ASSERT_TRUE(game.RunUntil([&] { return panel.SelectedCard() == &neighbour; }, 120));
    // Reaching the middle is not enough: the extra second gives a purchase set off by the first
    // tap time to show up in the count.
    game.RunSeconds(1);
    EXPECT_EQ(character.instancesCount(), owned) << "the first tap only chose it";
    game.Tap(neighbour.labelName->GetNode());
    TapWhenReady(game, "BUY");
    EXPECT_TRUE(game.RunUntil([&] { return character.instancesCount() > owned; }, 900))
        << "a tap on the card in the middle buys it, once the player has said so";
}

TEST(TeamEditor, EachTabShowsThePageDotsOfItsOwnLists) {
    GameDriver game(WithMenus());
    OpenEditor(game);
    const MenuTeamEditor& editor = Editor();
    struct Case {
        const char* tab;
        bool leagues, teams, characters;
    };
    // Each tab with a paged list shows one row of dots and hides the other two. PLAYERS has none
    // of these lists, so all three are hidden there.
    for (const Case c : {Case{"LEAGUES", true, false, false},
                         {"TEAM", false, true, false},
                         {"PLAYERS", false, false, false},
                         {"GET PLAYERS", false, false, true}}) {
        game.Tap(c.tab);
        game.RunSeconds(0.5f);
        // Seen, that is: the dots of a list on another tab are hidden with their panel.
        EXPECT_EQ(editor.scrollIndicatorLeagues->IsActive(), c.leagues) << c.tab;
        EXPECT_EQ(editor.scrollIndicatorTeams->IsActive(), c.teams) << c.tab;
        EXPECT_EQ(editor.scrollIndicatorCharacters->IsActive(), c.characters) << c.tab;
    }
}

TEST(TeamEditor, AKeeperBoughtOnTheGetPlayersTabIsDeployedAndStaysInTheTeam) {
    RichPlayer rich({{"CN", 20'000}});
    GameDriver game(rich.options);
    OpenEditor(game);
    MenuTeamEditor& editor = Editor();
    ASSERT_TRUE(game.Shows("GET PLAYERS"));
    // The first slot is the keeper's. It is chosen before a character is picked, because the
    // deploy button fills the slot that is chosen.
    game.Tap(editor.playerNodes[0]->GetNode());
    ASSERT_EQ(editor.GetSelectedPlayer(), 0);
    TeamDefinition& team = *editor.editedTeam();
    const std::string id = team.uniqueID;
    ShopItemCharacter* card = ShowUnownedCharacter(game);
    ASSERT_TRUE(card);
    auto& character = dynamic_cast<CharacterDefinition&>(*card->Definition());
    EXPECT_FALSE(editor.buttonDeployPlayer->IsInteractable()) << "nothing bought yet";
    game.RunSeconds(1);
    EXPECT_TRUE(Offered("TeachSwipeCharacters")) << "to look at the other characters";
    // Made only now, so that sounds from opening the editor and turning the list cannot pass for
    // those of the purchase and the deployment.
    HeardSounds heard;

    // By keys alone: from the footer to the list of characters, enter to its price, and on to
    // the deploy button once the character is bought.
    PressTo(game, Key::Left, editor.panelChangePlayers->selectable->GetNode());
    game.Press(Key::Enter);
    game.RunFrames(8);
    ASSERT_EQ(Focused(), &card->buttonAction->GetNode()) << "enter leads to the price";
    game.Press(Key::Enter);
    ASSERT_TRUE(game.RunUntil([] { return CanTap("BUY"); }));
    game.Press(Key::Enter);
    ASSERT_TRUE(game.RunUntil([&] { return character.deployableCount() > 0; }, 900));
    const Node& count = card->labelOwnCount->GetNode();
    // A quarter of a second catches the count in the middle of a pulse, at about twice its size.
    // The longer wait after it lets the pulses run out and the size return to 1.
    game.RunSeconds(0.25f);
    EXPECT_TRUE(heard.Heard("ui/Reward"));
    EXPECT_TRUE(card->particleOwn->IsActive()) << "stars burst from the count";
    EXPECT_NEAR(count.LocalScale().x, 2, 0.15f) << "the count swells";
    game.RunSeconds(2);
    EXPECT_FLOAT_EQ(count.LocalScale().x, 1) << "and settles after four pulses";
    // Its counts say what they count, and a second copy, for another slot, is on offer.
    EXPECT_EQ(card->labelOwnCount->GetText(), "1");
    EXPECT_TRUE(card->areaOwn->IsActive());
    EXPECT_EQ(card->buttonConsumable->labelHint->GetText(), "1 OWNED");
    ASSERT_TRUE(card->buttonPurchase->IsShown());
    // The second purchase starts by a direct call, so the focus stays where the first one left it.
    // The question now says that a copy is already owned.
    card->OnPurchaseClicked();
    ASSERT_TRUE(game.RunUntil([] { return CanTap("BUY"); }));
    EXPECT_TRUE(
        game.Shows("Already yours: " + character.itemName + ". This adds one more copy to deploy."))
        << "the question says that it is a second copy";
    game.Tap("BUY");
    ASSERT_TRUE(game.RunUntil([&] { return card->labelOwnCount->GetText() == "2"; }, 900));
    EXPECT_EQ(character.deployableCount(), 2);
    EXPECT_EQ(card->buttonConsumable->labelHint->GetText(), "2 OWNED");
    ASSERT_TRUE(editor.buttonDeployPlayer->IsInteractable());
    EXPECT_TRUE(Offered("TeachTouchDeploy")) << "to deploy what was bought";
    // The deploy button must be at most two presses away from the price, so a longer way round
    // counts as a failure.
    PressTo(game, Key::Right, editor.buttonDeployPlayer->GetNode(), 2);
    game.Press(Key::Enter);
    // Six frames are enough for the card to start its animation and few enough for it still to be
    // playing when its state is read. The result of the deployment is read a second later.
    game.RunFrames(6);
    EXPECT_EQ(editor.playerNodes[0]->animator->CurrentState().name,
              NameHash(PlayerNodeSmall::kDeployAnimation));
    EXPECT_TRUE(heard.Heard("ui/Swish"));
    game.RunSeconds(1);
    EXPECT_EQ(team.players[0].purchasedCharacterDefinition, &character);
    // Two copies were bought and one now fills the keeper's slot, so one is left to deploy.
    EXPECT_EQ(character.deployableCount(), 1) << "the second copy waits for another slot";
    EXPECT_FALSE(editor.buttonDeployPlayer->IsInteractable()) << "the slot holds it already";
    EXPECT_EQ(editor.GetSelectedPlayer(), 0) << "and stays chosen";
    // Copied as text, because `character` belongs to the data from before the restart, and the
    // later checks compare by id.
    const std::string characterID = character.itemID;

    game.Restart();
    ASSERT_TRUE(game.RunUntil([&] { return Team(id).players[0].IsPurchased(); }, 900))
        << "the team's record holds the deployed character";
    EXPECT_EQ(Team(id).players[0].purchasedCharacterDefinition->itemID, characterID);

    // The next quick game, with that team at home: its keeper is the character.
    const std::string league =
        TeamManager::Instance()->GetLeagueDefinitionForTeam(Team(id))->itemName;
    ASSERT_TRUE(game.RunUntil([] { return CanTap("TUTORIAL"); }, 900));
    game.RunSeconds(1);
    PlayAQuickGameAtHomeWith(game, league, id);
    ASSERT_TRUE(game.RunUntil([] { return Global::global() && Global::global()->game; }, 900));
    game.RunSeconds(1);
    // The front slot of the first team is its keeper, so this is the figure that must carry the
    // deployed character.
    const Stick& keeper = *Global::global()->game->Slots(Team::Team1).front();
    ASSERT_TRUE(keeper.characterDefinition);
    EXPECT_EQ(keeper.characterDefinition->itemID, characterID);
}

TEST(TeamEditor, TheFocusPassingOverASlotLeavesItFadedBesideTheChosenOne) {
    GameDriver game(WithMenus());
    OpenEditor(game);
    MenuTeamEditor& editor = Editor();
    game.Tap(editor.playerNodes[0]->GetNode());
    ASSERT_EQ(editor.GetSelectedPlayer(), 0);
    // The focus starts on the chosen card, so the presses that follow carry it across its
    // neighbours, with time after each for a fade to run.
    GameEngineInput::Instance()->SetSelectedObject(&editor.playerNodes[0]->GetNode());
    for (int press = 0; press < 3; ++press) {
        game.Press(Key::Right);
        game.RunSeconds(0.3f);
    }
    ASSERT_NE(Focused(), &editor.playerNodes[0]->GetNode()) << "the focus has moved on";
    EXPECT_FLOAT_EQ(editor.playerNodes[0]->canvasGroup->alpha, 1);
    // The loop covers the other slots, including any on which the focus now rests: only the choice
    // may make a card fully opaque, not the focus.
    for (int slot = 1; slot < kPlayersPerTeam; ++slot) {
        EXPECT_LT(editor.playerNodes[slot]->canvasGroup->alpha, 1) << "slot " << slot;
    }
}

TEST(TeamEditor, ACharacterBeyondThePlayersCoinsLeadsToTheShopsCoinPage) {
    // The ordinary new player is used here and not the rich one, because the price has to be more
    // than the player's coins.
    GameDriver game(WithMenus());
    OpenEditor(game);
    ShopItemCharacter* card = ShowUnownedCharacter(game);
    ASSERT_TRUE(card);
    game.Tap(card->buttonPurchase->GetNode());
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("OUT OF COINS"); }));
    game.Tap("GET MORE");
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("INSUFFICIENT COINS"); }));
    // Both sides are brought to the same base pointer type, so the comparison asks whether the
    // open menu is the very object that the shop is.
    EXPECT_EQ(Menus().CurrentMenu.Get(), static_cast<GameEngineMenu*>(Menus().menuItems.Get()));
}

}  // namespace
}  // namespace dravelin
