/*
 * Follows an account from guest to registered player and on to its friends, with outcomes read
 * from labels, rows and the account itself. A second player talks to the same server directly
 * through a WireClient, so that a friendship can be checked from both sides. The friends fixture
 * adds a backend spy and a chat service it can steer, and opens the hub, connects the chat and
 * shows the friends screen in that order. Answers take time, so tests run the game until a spinner
 * stops or a row appears before they compare.
 */
#include <gmock/gmock.h>

#include "account/login/menu_login_brenvoltix.h"
#include "account/login/panel_profile.h"
#include "account/player_account.h"
#include "account/social/menu_friends.h"
#include "framework/audio/audio.h"
#include "online/network_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/controls/input_field.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text.h"
#include "platform/services/backend_address.h"
#include "platform/system/files.h"
#include "support/backend_spy.h"
#include "support/fake_chat.h"
#include "support/log_capture.h"
#include "support/menu_steps.h"
#include "support/server_process.h"
#include "support/temporary_folder.h"
#include "support/text_check.h"
#include "support/wire_client.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"

// The login, profile and friends screens, played against the real server.

#include "platform/canvas/canvas.h"
#include "platform/canvas/ui_rect.h"
#include "ui/scroll/scroll_view.h"
#include "ui/theme/palette.h"

namespace dravelin {
namespace {

// These accessors look their objects up on each call and need no captures, which lets the waiting
// conditions below use them directly.
MenuManager& Menus() { return static_cast<MenuManager&>(*GameEngineMenuManager::menuManager()); }
PlayerAccount& Account() { return *PlayerAccount::Instance(); }
MenuFriends& Friends() { return *FindMenu<MenuFriends>(); }
MenuLoginBrenvoltix& Login() { return *Menus().menuLoginBrenvoltix; }

/// At the hub, logged in as a new guest, with the gifts out of the way.
void OpenHub(GameDriver& game) {
    // The pause after the gate gives the gifts time to come up, and the one after collecting them
    // lets the hub settle. A gift left open would lie over the menu a test shows next.
    PassTheGate(game);
    game.RunSeconds(1);
    CollectTheWelcomeGifts(game);
    game.RunSeconds(1);
}

// The wait after the press leaves time for a menu to open or close, so the next focus move starts
// from a settled screen.
void Press(GameDriver& game, int pad, GamepadButton button = GamepadButton::South) {
    game.Press(pad, button);
    game.RunSeconds(0.6f);
}

/// What a player would type there.
void Fill(const Handle<InputField>& field, const std::string& text) { field->SetText(text); }

std::string Text(const Handle<Text>& label) { return label->GetText(); }

/// A second player, by the wire: registered, named, and known by e-mail.
struct OtherPlayer {
    WireClient wire;
    std::string email = "mira@example.org";

    // Logging in has to come first, as the two requests after it act on the account of that login.
    // The registered address is also the one that Anna is refused later.
    explicit OtherPlayer(const std::string& url) : wire(url) {
        wire.LogIn("mira's phone");
        wire.Ask("AddCredentials",
                 {{"Username", "mira"}, {"Password", "top corner"}, {"Email", email}});
        wire.Ask("SetDisplayName", {{"DisplayName", "Mira"}});
    }
};

TEST(SocialScreens, TwoPlayersRegisterBecomeFriendsAndSeeEachOthersProfileButNothingPrivate) {
    // The order of these locals matters, since they go in reverse: the game ends before its
    // server, and the server before the folder that holds its data.
    const TemporaryFolder serverData;
    const ServerProcess server(serverData.Path(), ContentPath(""));
    // Starts before anything is typed, so that the search for the password at the end covers the
    // entire journey.
    const LogCapture log;
    GameDriver game(WithMenus(server.Url()));
    OpenHub(game);
    // She has to be registered before Anna tries the form, because the refusal depends on her
    // address being taken.
    OtherPlayer mira(server.Url());
    const int pad = game.PlugGamepad();

    // Registering, from the own profile screen, by gamepad; typing aside.
    Menus().ShowMenu(Menus().menuPlayerProfile.Get());
    game.RunSeconds(1);
    EXPECT_TRUE(game.Shows("LOGIN TO SAVE/RESTORE YOUR PROGRESS"));
    MoveFocusTo(game, pad, GamepadButton::Down, "LOG IN OR REGISTER");
    Press(game, pad);
    ASSERT_TRUE(Login().IsOpen());
    // The two buttons lie side by side, so the focus goes down to the first and then right to its
    // neighbour.
    MoveFocusTo(game, pad, GamepadButton::Down, "LOG IN");
    MoveFocusTo(game, pad, GamepadButton::Right, "REGISTER");
    Press(game, pad);
    ASSERT_TRUE(Login().ShowsRegister());
    Fill(Login().inputRegisterUserName, "anna");
    Fill(Login().inputRegisterPassword, "left instep");
    Fill(Login().inputRegisterEMail, "mira@example.org");
    MoveFocusTo(game, pad, GamepadButton::Down, "BACK");
    MoveFocusTo(game, pad, GamepadButton::Right, "REGISTER");
    Press(game, pad);
    // The stopped spinner means that the server has answered. The label read before that would not
    // yet hold the refusal.
    ASSERT_TRUE(game.RunUntil([] { return !Menus().menuLoginBrenvoltix->IsSpinnerActive(); }));
    EXPECT_EQ(Text(Login().labelStatusRegister), "E-mail address not available");
    EXPECT_TRUE(Login().IsOpen()) << "an error keeps the screen open";

    // Name and password are still filled in and the focus is still on REGISTER, so changing the
    // address and pressing again is enough.
    Fill(Login().inputRegisterEMail, "anna@example.org");
    Press(game, pad);
    ASSERT_TRUE(game.RunUntil([] { return !Login().IsOpen(); }, 900));
    game.RunSeconds(1);
    EXPECT_FALSE(Account().IsGuest());
    EXPECT_TRUE(game.Shows("LOG OUT"));
    // Kept for Mira's side of the test, where she adds Anna by this id.
    const std::string annaId = Account().userProfile.userPlayerAccountID;

    // Adding Mira by her address, from the friends screen.
    Menus().ShowMenu(Menus().menuFriends.Get());
    game.RunSeconds(1.5f);
    EXPECT_TRUE(game.Shows("ADD OR INVITE FRIENDS FIRST"));
    MoveFocusTo(game, pad, GamepadButton::Down, "ADD FRIEND");
    Press(game, pad);
    Fill(Friends().inputAddFriend, mira.email);
    MoveFocusTo(game, pad, GamepadButton::Right, "ADD");
    Press(game, pad);
    ASSERT_TRUE(game.RunUntil([] { return Friends().RowCount() == 1; }));
    EXPECT_TRUE(game.Shows("Mira"));

    // Mira's card: her name and rank, and neither her address nor her balance.
    MoveFocusTo(game, pad, GamepadButton::Up, "PROFILE");
    Press(game, pad);
    // The league line shows that the card has been filled. Without this wait, the checks for what
    // must not appear could pass on an empty card.
    ASSERT_TRUE(game.RunUntil([&game] { return game.Shows("League: "); }));
    game.RunSeconds(0.5f);
    EXPECT_TRUE(game.Shows("ID: " + mira.wire.playerId));
    EXPECT_TRUE(game.Shows("FRIENDS"));
    EXPECT_FALSE(game.Shows(mira.email));
    // Would also catch an address that is cut short on the card.
    EXPECT_FALSE(game.Shows("mira@"));
    Press(game, pad, GamepadButton::East);

    // And Mira, on her side, adds Anna back and sees her public profile only.
    EXPECT_FALSE(mira.wire.Ask("AddFriend", {{"FriendBackendId", annaId}}).contains("Error"));
    const Json friends = mira.wire.Ask("GetFriends");
    ASSERT_EQ(friends["Friends"].size(), 1u);
    EXPECT_EQ(friends["Friends"][0]["Profile"]["DisplayName"], "anna");
    // Mira asks for everything there is to ask for, so what is absent from the answer was held
    // back by the server and not left out of the request.
    const Json anna = mira.wire.Ask(
        "GetPlayerInfo", {{"BackendId", annaId}, {"InfoRequestParameters", AllPlayerInfo()}});
    EXPECT_EQ(anna["AccountInfo"]["TitleInfo"]["DisplayName"], "anna");
    EXPECT_TRUE(anna["PlayerProfile"]["Statistics"].dump().find("XP") != std::string::npos);
    // Searches the whole answer as text, so the address is found in whichever field it might sit.
    EXPECT_EQ(anna.dump().find("anna@example.org"), std::string::npos);
    EXPECT_FALSE(anna.contains("UserVirtualCurrency"));
    EXPECT_FALSE(log.Contains("left instep"));
}

class FriendsScreen : public testing::Test {
protected:
    // Static because it runs while the driver, a member of this class, is still being constructed.
    static DriverOptions Spied() {
        DriverOptions options = WithMenus();
        options.prepare = [] {
            BackendSpy::Install();
            FakeChatService::Install();
        };
        return options;
    }

    FriendsScreen() : game(Spied()) {
        OpenHub(game);
        // The chat follows friends only once it is connected.
        NetworkManager::Instance()->ConnectChat(Account().userProfile.userPlayerAccountID);
        game.RunFrames(2);
        Menus().ShowMenu(Menus().menuFriends.Get());
        // Gives the screen time to open and to fetch its list, so a test begins with a settled
        // screen and no friends.
        game.RunSeconds(1.5f);
    }

    /// A player on the game's own server who has played, and whom the player has added.
    std::string AddedFriend(const std::string& device) {
        WireClient other(Engine::Get<BackendAddress>().url);
        // Logging in gives the other player the id that the next call needs.
        other.LogIn(device);
        bool added = false;
        // The handler writes to a local, which is still alive because the wait below stays in this
        // function. The error handler is empty, so a refusal shows up as that wait running out.
        Account().AddFriend(other.playerId, [&added] { added = true; }, {});
        // EXPECT and not ASSERT, since an ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(game.RunUntil([&added] { return added; }));
        return other.playerId;
    }

    GameDriver game;
};

TEST_F(FriendsScreen, AnEmptyNameSaysUserNotFoundAtOnceAndAKnownIdAlreadyFriends) {
    const std::string id = AddedFriend("tobi's tablet");
    // The friend was added through the account and not on this screen, so the list has to be asked
    // to fetch again.
    Friends().Rebuild();
    ASSERT_TRUE(game.RunUntil([] { return Friends().RowCount() == 1; }));
    game.Tap("ADD FRIEND");

    // Nothing typed, the id of a friend, an id and an address that belong to nobody. The known id
    // stands between two cases with the same message, so a label that failed to change would be
    // noticed.
    const struct {
        std::string typed, message;
    } cases[] = {{"", "User not found"},
                 {id, "Already friends"},
                 {"0000000000", "User not found"},
                 {"nobody@example.org", "User not found"}};
    for (const auto& [typed, message] : cases) {
        // Cleared before each search, or the message of the case before could satisfy the check.
        Friends().labelMessage->SetText("");
        Fill(Friends().inputAddFriend, typed);
        Friends().OnAddNewFriendSearch();
        EXPECT_TRUE(game.RunUntil([] { return !Friends().IsSpinnerActive(); }, 300)) << typed;
        EXPECT_EQ(Text(Friends().labelMessage), message) << typed;
    }
    // None of the four searches may add a row, not even the one that found a player.
    EXPECT_EQ(Friends().RowCount(), 1);
}

TEST_F(FriendsScreen, RefreshesThatOverlapShowEachFriendOnceAndRemovingOneRebuilds) {
    AddedFriend("tobi's tablet");
    AddedFriend("lea's phone");
    // Three refreshes without a frame between them, so their answers overlap. If each one added
    // its rows, two friends could show up as six.
    Friends().Rebuild();
    Friends().Rebuild();
    Friends().Rebuild();
    ASSERT_TRUE(game.RunUntil([] { return !Friends().IsSpinnerActive(); }));
    game.RunSeconds(0.5f);
    EXPECT_EQ(Friends().RowCount(), 2);

    game.Tap(Friends().content->Children().front()->Get<FriendEntry>()->buttonRemove->GetNode());
    ASSERT_TRUE(game.RunUntil([] { return Friends().RowCount() == 1; }));
    EXPECT_FALSE(Friends().IsSpinnerActive());
}

TEST(FriendsLayout, TheListTakesTheWidthThatNoSidePanelNeeds) {
    // A narrow, a middle and a very wide screen: their widths are about 1.33, 1.78 and 2.33 times
    // their heights.
    for (const Vec2i& size : {Vec2i(960, 720), Vec2i(1136, 640), Vec2i(2240, 960)}) {
        DriverOptions options = WithMenus();
        options.screenSize = size;
        GameDriver game(options);
        OpenHub(game);
        Menus().ShowMenu(&Friends());
        ASSERT_TRUE(game.RunUntil([] { return Friends().IsInteractable(); }));
        game.RunSeconds(0.5f);
        // Whatever the social network offers, the list and the screen share their right margin,
        // or the form beside the list is open.
        const auto listRight = [] {
            return Friends().scrollView->GetNode().Get<UiRect>()->ScreenRect().max.x;
        };
        // The theme's margin is in canvas units and the rectangles are in screen pixels, so it is
        // converted once for each screen size.
        const float margin = theme::kMargin * Canvas::PixelsPerUnit();
        const bool side =
            Friends().panelFacebook->IsActive() || Friends().panelFacebookInvite->IsActive();
        if (!side) {
            // With no side panel shown, the list has to end within three margins of the right
            // edge. With one shown, this check does not apply.
            EXPECT_GT(listRight(), static_cast<float>(size.x) - 3 * margin) << size.x;
        }
        game.Tap("ADD FRIEND");
        game.RunSeconds(0.5f);
        // Once the form is open the list has to give way by more than twelve margins.
        EXPECT_LT(listRight(), static_cast<float>(size.x) - 12 * margin) << "room for the form";
        // The y axis points up: open, the form reaches as far down as the list, and its picture
        // takes the room between its words and its field without covering either.
        const Rect list = Friends().scrollView->GetNode().Get<UiRect>()->ScreenRect();
        const Rect form = UiRect::Of(*Friends().panelAddFriend).ScreenRect();
        EXPECT_LT(form.min.y, list.min.y + margin) << size.x << ": the column's foot is empty";
        const Rect picture = DrawnScreenRect(*Friends().panelAddFriend->FindDescendant("Picture"));
        // This has to be checked before the overlaps, since a picture without height would
        // intersect nothing and pass them all.
        EXPECT_GT(picture.Size().y, 0) << size.x;
        EXPECT_TRUE(
            picture.Intersection(Friends().inputAddFriend->GetRect().ScreenRect()).IsEmpty())
            << size.x;
        // Goes through the texts on the screen and compares the area of their glyphs, so empty
        // space around a label may touch the picture.
        for (const ShownText& shown : FindShownTexts()) {
            EXPECT_TRUE(picture.Intersection(shown.glyphs).IsEmpty())
                << size.x << ": over " << shown.text->GetText();
        }
    }
}

TEST(LoginScreen, ShowsTheServersWordsInEveryPanelAndLogsOutToTheHub) {
    GameDriver game(WithMenus());
    OpenHub(game);
    Menus().ShowMenu(Menus().menuPlayerProfile.Get());
    game.RunSeconds(1);
    // The guest's id is the thread of this test: registering must keep it and logging out must
    // change it.
    const std::string guestId = Account().userProfile.userPlayerAccountID;
    game.Tap("LOG IN OR REGISTER");
    game.RunSeconds(1);
    EXPECT_FALSE(game.Shows("GAME SERVICES")) << "this machine has none to sign in to";

    Fill(Login().inputLoginUserName, "nobody");
    Fill(Login().inputLoginPassword, "wrong foot");
    game.Tap("LOG IN");
    ASSERT_TRUE(game.RunUntil([] { return !Login().IsSpinnerActive(); }));
    // The wording is the server's, so the test asks for some text and then for the same text on
    // the other two panels, without fixing the words.
    const std::string refusal = Text(Login().labelStatusLogin);
    EXPECT_FALSE(refusal.empty());
    EXPECT_EQ(Text(Login().labelStatusRegister), refusal);
    EXPECT_EQ(Text(Login().labelStatusForgotPassword), refusal);
    EXPECT_TRUE(Login().IsOpen());

    game.Tap("FORGOT PASSWORD");
    game.RunSeconds(0.5f);
    EXPECT_EQ(Text(Login().labelStatusForgotPassword), "") << "a new panel starts clean";
    Fill(Login().inputForgotPasswordEMail, "nobody@example.org");
    game.Tap("SEND");
    game.RunSeconds(0.5f);
    EXPECT_EQ(Text(Login().labelStatusForgotPassword), "This server cannot send mail");

    // Leaves the forgotten-password panel but not the login screen, where REGISTER can then be
    // tapped.
    game.Press(Key::Escape);
    game.RunSeconds(0.5f);
    game.Tap("REGISTER");
    game.RunSeconds(0.5f);
    Fill(Login().inputRegisterUserName, "anna");
    Fill(Login().inputRegisterPassword, "left instep");
    Fill(Login().inputRegisterEMail, "anna@example.org");
    Login().OnRegister();
    ASSERT_TRUE(game.RunUntil([] { return !Login().IsOpen(); }, 900));
    game.RunSeconds(1);
    EXPECT_EQ(Account().userProfile.userPlayerAccountID, guestId) << "the guest keeps the account";

    game.Tap("LOG OUT");
    // Waits for a different account id, which shows that the logout has gone through and a new
    // account is in place.
    ASSERT_TRUE(
        game.RunUntil([&] { return Account().userProfile.userPlayerAccountID != guestId; }));
    game.RunSeconds(1);
    EXPECT_TRUE(game.Shows("LOG IN OR REGISTER"));
    // Closes the profile. The menu beneath it must be the hub, although the account changed while
    // the profile was open.
    game.Press(Key::Escape);
    game.RunSeconds(1);
    EXPECT_TRUE(Menus().menuGameMode->IsOpen()) << "another account leads back to the hub";
}

TEST_F(FriendsScreen, ThePlayersOwnCardOffersNoFriendshipAndAnotherOneAddsOncePerPress) {
    WireClient other(Engine::Get<BackendAddress>().url);
    other.LogIn("lea's phone");
    auto& popup = *FindMenu<MenuPlayerProfilePopup>();
    // The id is set before the push, so that the card already knows whose profile to show when it
    // opens.
    const auto open = [&](const std::string& id) {
        popup.playerID = id;
        Menus().PushMenu(&popup);
        game.RunSeconds(1);
    };
    open(Account().userProfile.userPlayerAccountID);
    EXPECT_TRUE(popup.panelProfile->labelCoins->GetNode().IsActiveSelf()) << "the own balance";
    EXPECT_FALSE(popup.buttonAddAsFriend->GetNode().IsActiveSelf());
    popup.OnBackClicked();
    game.RunSeconds(0.5f);

    // The card of the same player is opened, closed and opened again, and must still offer the
    // friendship the second time.
    open(other.playerId);
    popup.OnBackClicked();
    game.RunSeconds(0.5f);
    open(other.playerId);
    EXPECT_FALSE(popup.panelProfile->labelCoins->GetNode().IsActiveSelf())
        << "nobody else's balance";
    ASSERT_EQ(Text(popup.labelAddFriends), "ADD AS FRIEND");
    // Forgets what was sent while the cards were opening, so the count below covers the two
    // presses alone.
    BackendSpy::Current().sent.clear();
    // Two presses with no frame between them: the first answer cannot have come yet, and still a
    // single request may go out.
    popup.OnAddAsFriendClicked();
    popup.OnAddAsFriendClicked();
    game.RunSeconds(0.5f);
    EXPECT_EQ(BackendSpy::Current().FieldsOf("AddFriend").size(), 1u);
    EXPECT_EQ(Text(popup.labelAddFriends), "NOW FRIENDS");
    EXPECT_FALSE(popup.buttonAddAsFriend->IsInteractable());
    EXPECT_TRUE(NetworkManager::Instance()->GetChatFriend(other.playerId))
        << "the chat follows the new friend";
    popup.OnBackClicked();
    // The friendship was made on the card, so the list behind it is fetched again before its rows
    // are counted.
    Friends().Rebuild();
    ASSERT_TRUE(game.RunUntil([] { return !Friends().IsSpinnerActive(); }));
    EXPECT_EQ(Friends().RowCount(), 1);
}

TEST(ProfilePanel, CountsWonGamesWithATruncatedShare) {
    // Two wins in three games are 66.67 percent and read 66, because the share is cut and not
    // rounded. Without a game there is nothing to divide by, so the text carries no percentage.
    const struct {
        int wins, losses;
        const char* text;
    } cases[] = {
        {0, 0, "0 of 0"}, {2, 1, "2 of 3 (66%)"}, {1, 0, "1 of 1 (100%)"}, {1, 2, "1 of 3 (33%)"}};
    for (const auto& [wins, losses, text] : cases) {
        EXPECT_EQ(PanelProfile::WonGamesText(wins, losses), text);
    }
}

TEST_F(FriendsScreen, ShowsTheChatStatusAndSoundsWhenAnInvitedFriendOrAPlayingOneComesOnline) {
    AddedFriend("tobi's tablet");
    Friends().Rebuild();
    ASSERT_TRUE(game.RunUntil([] { return Friends().RowCount() == 1; }));
    // This reference is used through all the steps, so a change of status has to update the row in
    // place; rebuilding the list meanwhile would leave it dangling.
    FriendEntry& row = *Friends().content->Children().front()->Get<FriendEntry>();
    // Asserted because the steps below write to the chat friend directly.
    ASSERT_TRUE(row.chatFriend);
    EXPECT_EQ(NetworkManager::Instance()->GetChatFriend(row.playerID), row.chatFriend);
    EXPECT_EQ(row.imageOnlineStatus->GetColor(), FriendEntry::kOfflineColor)
        << "a friend who has not connected is offline";
    EXPECT_EQ(Text(row.labelChallenge), "INVITE");

    // One change of status with what the row must show after it. The invite flag marks the friend
    // as invited just before the change.
    struct Step {
        int status;
        bool invite;
        Color light;
        const char* challenge;
        bool sound;
    };
    // Coming online sounds in step 2 because the friend was invited, and in step 5 because the
    // friend was playing before. Step 3 repeats a status and is silent. Step 6 reads INVITE and
    // not WAITING, which shows that the invitation was used up, so coming online in step 7 makes
    // no sound.
    const Step steps[] = {
        {0, true, FriendEntry::kOfflineColor, "WAITING...", false},
        {2, false, FriendEntry::kOnlineColor, "CHALLENGE", true},
        {2, false, FriendEntry::kOnlineColor, "CHALLENGE", false},
        {FriendEntry::kPlaying, false, FriendEntry::kPlayingColor, "CHALLENGE", false},
        {2, false, FriendEntry::kOnlineColor, "CHALLENGE", true},
        {0, false, FriendEntry::kOfflineColor, "INVITE", false},
        {2, false, FriendEntry::kOnlineColor, "CHALLENGE", false},
    };
    AudioSource& interfaceSound = *GameEngineAudio::Instance()->audioSourceUI;
    int number = 0;
    for (const Step& step : steps) {
        ++number;
        // Silences what the step before may have started, so that a playing source belongs to this
        // step.
        interfaceSound.Stop();
        // Set here but not taken back, so it is up to the screen to clear it once the friend has
        // come online.
        if (step.invite) row.invited = true;
        // What the chat would do when the friend's status changes.
        row.chatFriend->onlineStatus = step.status;
        // Called by hand with the status already changed, as the handler reads the new value from
        // the friend it is given.
        Friends().OnChatOnlineStatusChanged(*row.chatFriend);
        game.RunFrames(2);
        EXPECT_EQ(row.imageOnlineStatus->GetColor(), step.light) << "step " << number;
        EXPECT_EQ(Text(row.labelChallenge), step.challenge) << "step " << number;
        EXPECT_EQ(interfaceSound.IsPlaying(), step.sound) << "step " << number;
    }
}

}  // namespace
}  // namespace dravelin
