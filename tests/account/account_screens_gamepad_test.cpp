#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "account/login/menu_login_brenvoltix.h"
#include "account/login/panel_profile.h"
#include "account/notifications/menu_message_center.h"
#include "account/notifications/menu_notification_popup.h"
#include "account/notifications/notification.h"
#include "account/player_account.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/controls/input_field.h"
#include "platform/canvas/events/selection.h"
#include "platform/canvas/graphics/image.h"
#include "platform/services/backend_address.h"
#include "support/canvas_search.h"
#include "support/menu_steps.h"
#include "support/wire_client.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"

// The login, profile and message screens played with a gamepad alone; only the typing is done on a
// keyboard, into a field that the gamepad has opened.

namespace dravelin {
namespace {

MenuManager& Menus() { return static_cast<MenuManager&>(*GameEngineMenuManager::menuManager()); }
MenuLoginBrenvoltix& Login() { return *Menus().menuLoginBrenvoltix; }

Node* FocusedNode() { return Selection::Get().Selected(); }

std::string NameOf(const Node* node) { return node ? node->name : "nothing"; }

std::string PathOf(const Node& node) {
    std::string path = node.name;
    for (const Node* above = node.Parent(); above && !above->Get<GameEngineMenu>();
         above = above->Parent()) {
        path = above->name + "/" + path;
    }
    return path;
}

/// The controls of the screen that a finger could press now.
std::vector<const Node*> PressableControls(GameEngineMenu& menu) {
    std::vector<const Node*> controls;
    for (const Selectable* control : menu.GetNode().GetAllInChildren<Selectable>()) {
        if (control->navigation.mode == NavigationMode::None) continue;
        if (TapPoint(control->GetNode())) controls.push_back(&control->GetNode());
    }
    return controls;
}

/// Everything that the gamepad's four moves lead to from the focus, and from there on.
std::set<const Node*> ReachedByPad(GameDriver& game, int pad) {
    std::set<const Node*> reached{FocusedNode()};
    std::vector<Handle<Node>> open{FocusedNode()};
    while (!open.empty()) {
        const Handle<Node> from = open.back();
        open.pop_back();
        for (const GamepadButton move :
             {GamepadButton::Up, GamepadButton::Down, GamepadButton::Left, GamepadButton::Right}) {
            if (!from) continue;
            GameEngineInput::Instance()->SelectObject(from.Get());
            game.RunFrames(2);
            game.Press(pad, move);
            game.RunFrames(4);
            Node* to = FocusedNode();
            if (to && reached.insert(to).second) open.emplace_back(to);
        }
    }
    return reached;
}

/// The focus stands on a control of `menu` that a finger could press, and from there the gamepad
/// reaches every other one; the focus is put back where it was.
void ExpectEveryControlReached(GameDriver& game, int pad, GameEngineMenu& menu,
                               const std::string& where) {
    Node* start = FocusedNode();
    ASSERT_TRUE(start) << where << ": nothing has the focus";
    ASSERT_TRUE(start->IsWithin(menu.GetNode()) && TapPoint(*start))
        << where << ": the focus is on " << PathOf(*start);
    const std::set<const Node*> reached = ReachedByPad(game, pad);
    for (const Node* control : PressableControls(menu)) {
        EXPECT_TRUE(reached.contains(control)) << where << ": " << PathOf(*control);
    }
    GameEngineInput::Instance()->SelectObject(start);
    game.RunFrames(2);
}

/// Moves the focus with `move` until it is on `target`.
void FocusOn(GameDriver& game, int pad, GamepadButton move, const Node& target) {
    constexpr int kPressLimit = 8;
    for (int i = 0; i < kPressLimit && FocusedNode() != &target; ++i) {
        game.Press(pad, move);
        game.RunFrames(6);
    }
    ASSERT_EQ(FocusedNode(), &target) << "the focus is on " << NameOf(FocusedNode());
}

void Press(GameDriver& game, int pad, GamepadButton button = GamepadButton::South) {
    game.Press(pad, button);
    game.RunSeconds(0.6f);
}

/// South opens the field, the keyboard types, and Down leaves it with the text kept.
void TypeInto(GameDriver& game, int pad, InputField& field, const std::string& text) {
    FocusOn(game, pad, GamepadButton::Down, field.GetNode());
    game.Press(pad, GamepadButton::South);
    game.RunFrames(2);
    ASSERT_TRUE(field.IsEditing()) << field.GetNode().name;
    game.Type(text);
    game.Press(pad, GamepadButton::Down);
    game.RunFrames(4);
    EXPECT_FALSE(field.IsEditing()) << field.GetNode().name;
    EXPECT_NE(FocusedNode(), &field.GetNode()) << "the gamepad leaves a field that is edited";
    EXPECT_EQ(field.GetText(), text);
}

/// At the hub, logged in as a new guest, with the gifts out of the way.
GameDriver& AtTheHub(GameDriver& game) {
    PassTheGate(game);
    game.RunSeconds(1);
    CollectTheWelcomeGifts(game);
    game.RunSeconds(1);
    return game;
}

TEST(AccountScreensByGamepad, EveryPanelOfTheLoginIsReachedAndBackLeavesItPanelByPanel) {
    GameDriver game(WithMenus());
    AtTheHub(game);
    const int pad = game.PlugGamepad();
    Menus().ShowMenu(Menus().menuPlayerProfile.Get());
    game.RunSeconds(1);
    auto& profile = *FindMenu<MenuPlayerProfile>();
    ExpectEveryControlReached(game, pad, profile, "own profile");
    Node& logIn = *profile.buttonLinkBrenvoltixID;
    FocusOn(game, pad, GamepadButton::Down, logIn);
    Press(game, pad);
    ASSERT_TRUE(Login().IsOpen());

    ExpectEveryControlReached(game, pad, Login(), "login");
    TypeInto(game, pad, *Login().inputLoginUserName, "nobody");
    TypeInto(game, pad, *Login().inputLoginPassword, "wrong foot");

    // Each other panel: South opens it with the focus on it, and Back returns to the login, with
    // the focus on its first field.
    const struct {
        const char* below;
        const char* button;
        bool (MenuLoginBrenvoltix::*shows)() const;
        Handle<InputField> MenuLoginBrenvoltix::*field;
    } panels[] = {
        {"LOG IN", "REGISTER", &MenuLoginBrenvoltix::ShowsRegister,
         &MenuLoginBrenvoltix::inputRegisterEMail},
        {"FORGOT PASSWORD", "FORGOT PASSWORD", &MenuLoginBrenvoltix::ShowsForgotPassword,
         &MenuLoginBrenvoltix::inputForgotPasswordEMail},
    };
    for (const auto& [below, button, shows, field] : panels) {
        SCOPED_TRACE(button);
        ASSERT_NO_THROW(MoveFocusTo(game, pad, GamepadButton::Down, below)) << button;
        ASSERT_NO_THROW(MoveFocusTo(game, pad, GamepadButton::Right, button)) << button;
        Press(game, pad);
        ASSERT_TRUE((Login().*shows)()) << button;
        ExpectEveryControlReached(game, pad, Login(), button);
        TypeInto(game, pad, *(Login().*field), "anna@example.org");
        Press(game, pad, GamepadButton::East);
        EXPECT_FALSE((Login().*shows)()) << button;
        EXPECT_TRUE(Login().IsOpen()) << button;
        ExpectEveryControlReached(game, pad, Login(), std::string("login after ") + button);
    }

    // From the login panel Back closes the popup and gives the focus back to its opener.
    Press(game, pad, GamepadButton::East);
    EXPECT_FALSE(Login().IsOpen());
    EXPECT_EQ(FocusedNode(), &logIn);
    Press(game, pad, GamepadButton::East);
    EXPECT_TRUE(Menus().menuGameMode->IsOpen());
}

TEST(AccountScreensByGamepad, ARegisteredPlayerLogsOutByGamepadAndBackThenLeadsToTheHub) {
    GameDriver game(WithMenus());
    AtTheHub(game);
    PlayerAccount& account = *PlayerAccount::Instance();
    bool registered = false;
    account.AddBrenvoltixID("anna", "left instep", "anna@example.org",
                            [&registered](const auto&) { registered = true; }, {});
    ASSERT_TRUE(game.RunUntil([&registered] { return registered; }));
    const std::string annaId = account.userProfile.userPlayerAccountID;
    const int pad = game.PlugGamepad();
    // The profile is opened from the options, so that Back would go there if nothing changed.
    Menus().ShowMenu(Menus().menuOptions.Get());
    game.RunSeconds(0.5f);
    Menus().ShowMenu(Menus().menuPlayerProfile.Get());
    game.RunSeconds(1);
    auto& profile = *FindMenu<MenuPlayerProfile>();
    ASSERT_TRUE(profile.buttonUnlinkBrenvoltixID->IsActive());
    ExpectEveryControlReached(game, pad, profile, "registered profile");

    FocusOn(game, pad, GamepadButton::Down, *profile.buttonUnlinkBrenvoltixID);
    Press(game, pad);
    ASSERT_TRUE(game.RunUntil([&] { return account.userProfile.userPlayerAccountID != annaId; }));
    game.RunSeconds(1);
    ASSERT_TRUE(profile.buttonLinkBrenvoltixID->IsActive());
    ExpectEveryControlReached(game, pad, profile, "profile after logging out");
    Press(game, pad, GamepadButton::East);
    EXPECT_TRUE(Menus().menuGameMode->IsOpen()) << "another account leads back to the hub";
}

TEST(AccountScreensByGamepad, AnotherPlayersCardAddsAFriendByGamepadAndBackClosesIt) {
    GameDriver game(WithMenus());
    AtTheHub(game);
    WireClient other(Engine::Get<BackendAddress>().url);
    other.LogIn("lea's phone");
    const int pad = game.PlugGamepad();

    auto& popup = *FindMenu<MenuPlayerProfilePopup>();
    popup.playerID = other.playerId;
    Menus().PushMenu(&popup);
    ASSERT_TRUE(game.RunUntil([&] { return popup.buttonAddAsFriend->GetNode().IsActive(); }));
    game.RunSeconds(0.5f);
    ExpectEveryControlReached(game, pad, popup, "player card");
    FocusOn(game, pad, GamepadButton::Down, popup.buttonAddAsFriend->GetNode());
    Press(game, pad);
    ASSERT_TRUE(game.RunUntil([&] { return popup.labelAddFriends->GetText() == "NOW FRIENDS"; }));
    Press(game, pad, GamepadButton::East);
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_TRUE(Menus().menuGameMode->IsOpen());
}

TEST(AccountScreensByGamepad, TheMessageCentreAndItsPopupAreReachedAndBackReturnsToTheRow) {
    GameDriver game(WithMenus());
    AtTheHub(game);
    const int pad = game.PlugGamepad();
    MenuMessageCenter& centre = *FindMenu<MenuMessageCenter>();
    Menus().ShowMenu(&centre);
    ASSERT_TRUE(game.RunUntil([&] { return centre.Rows().size() > 1; }, 1800));
    // The news that waited for its picture comes up over the centre once the picture is there.
    ASSERT_TRUE(game.RunUntil([&] {
        return std::ranges::all_of(centre.Rows(), [](const NewsEntry* row) {
            return row->notification->ImageURL.empty() || row->image->GetTexture() != nullptr;
        });
    }));
    DismissPopups(game);
    game.RunSeconds(0.5f);
    ExpectEveryControlReached(game, pad, centre, "message centre");

    Node& row = centre.Rows().back()->button->GetNode();
    FocusOn(game, pad, GamepadButton::Down, row);
    Press(game, pad);
    MenuNotificationPopup& popup = *Menus().menuNotificationPopup;
    ASSERT_TRUE(popup.IsOpen());
    ExpectEveryControlReached(game, pad, popup, "notification popup");
    Press(game, pad, GamepadButton::East);
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_EQ(FocusedNode(), &row) << "the focus goes back to the message that was read";
    Press(game, pad, GamepadButton::East);
    EXPECT_FALSE(centre.IsOpen());

    // Without messages the focus still stands on the page, and Back still leaves it.
    PlayerAccount::Instance()->playerNotifications.clear();
    PlayerAccount::Instance()->titleNews.clear();
    Menus().ShowMenu(&centre);
    game.RunSeconds(0.5f);
    ASSERT_TRUE(centre.labelNoNews->IsActive());
    ExpectEveryControlReached(game, pad, centre, "empty message centre");
    Press(game, pad, GamepadButton::East);
    EXPECT_FALSE(centre.IsOpen());
}

}  // namespace
}  // namespace dravelin
