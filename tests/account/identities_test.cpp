/*
 * Joins social, game services and mail identities to a guest account, and checks what failed
 * logins, a log-out, friends and pictures do to it. Doubles take the place of both platform
 * services, the server's identity check is swapped for one that knows a single token, and a
 * loopback server hands out the pictures. IdentitiesAsShipped goes without all of these to see the
 * refusals. Identities inherits its login helpers and begins each test as a logged-in guest, and
 * the tests then change the doubles' fields to steer the next login.
 */
#include "account/account_fixture.h"
#include "framework/core/game_engine.h"
#include "framework/helpers/misc.h"
#include "platform/services/game_services.h"
#include "platform/services/social_network.h"
#include "support/loopback_server.h"

namespace dravelin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Tests set the fields to choose how the next login goes. Initialize() and LogIn() change the
// state first and then pass onDone to the base class, so whoever it wakes already finds the new
// state.
struct SocialNetworkDouble : SocialNetwork {
    std::string address, token = "valid";
    bool initialized = false, loggedIn = false, userAgrees = true, isBroken = false;
    int logins = 0;

    void Initialize(const Owner& owner, OnDone onDone) override {
        // Fails by throwing and not through a callback, so the login has to turn the exception
        // into an error of its own. The double stays uninitialized.
        if (isBroken) throw std::runtime_error("no library");
        initialized = true;
        SocialNetwork::Initialize(owner, onDone);
    }
    void LogIn(const Owner& owner, const std::vector<std::string>& asked, OnDone onDone) override {
        EXPECT_THAT(asked, ElementsAre("public_profile"));
        ++logins;
        // A user who declines is not reported as an error: onDone is passed on just the same, and
        // the caller learns of it from IsLoggedIn().
        loggedIn = userAgrees;
        SocialNetwork::LogIn(owner, asked, onDone);
    }
    bool IsInitialized() const override { return initialized; }
    bool IsLoggedIn() const override { return loggedIn; }
    void LogOut() override { loggedIn = false; }
    std::string AccessToken() const override { return token; }
    std::string GraphAddress() const override { return address; }
};

struct GameServicesDouble : GameServices {
    // An empty code stands for a token that could not be had.
    std::string code = "valid";

    bool IsAvailable() const override { return true; }
    bool IsSignedIn() const override { return true; }
    std::string PlayerName() const override { return "Gamer"; }
    void RequestServerAccessCode(const Owner&,
                                 std::function<void(const std::string&)> onCode) override {
        // Answers before the request returns, so the caller must be ready for its callback by
        // then.
        onCode(code);
    }
};

void VerifyTheValidToken(server::ServerOptions& options) {
    // Accepts one token for whichever provider asks and always names the same person, so both
    // kinds of login lead to the id 42. Any other token is refused.
    options.verifyIdentity = [](server::IdentityProvider, const std::string& token) {
        return token == "valid" ? std::optional(server::VerifiedIdentity{"42", "Ann"})
                                : std::nullopt;
    };
}

class IdentitiesAsShipped : public AccountTest {
protected:
    using AccountTest::AccountTest;

    static void SupportSocialNetwork() {
        GameEngine::RequireBuildConfiguration().IsFacebookSDKSupported = true;
    }
    Outcome SocialLogin() {
        return Do([](auto done, auto failed) { Account().LoginWithFacebook(done, failed); });
    }
    Outcome GameServicesLogin() {
        return Do([](auto done, auto failed) { Account().LoginWithGooglePlay(done, failed); });
    }
};

class Identities : public IdentitiesAsShipped {
protected:
    // The base class is constructed before the member pictures, so the doubles are installed from
    // the prepare hook, while the picture address can only be set in the body, where the server
    // exists. The login comes last, when all of it is ready.
    Identities()
        : IdentitiesAsShipped(
              {.game = {.adjustServer = VerifyTheValidToken}, .prepare = [] {
                   Engine::Install<SocialNetwork>(std::make_unique<SocialNetworkDouble>());
                   Engine::Install<GameServices>(std::make_unique<GameServicesDouble>());
               }}) {
        // A size of 3 by 2 is easy to tell from other pictures, so the tests can recognise the
        // served one by its size.
        const Bytes png = GameEngineMisc::EncodePicture(Picture({3, 2}), /*jpeg=*/false);
        pictures.Serve("/42/picture", {std::string(AsText(png))});
        Network().address = pictures.Url();
        SupportSocialNetwork();
        LogInQuietly();
    }

    static SocialNetworkDouble& Network() {
        // The cast is unchecked and holds only where the double was installed, as this fixture
        // does.
        return static_cast<SocialNetworkDouble&>(Engine::Get<SocialNetwork>());
    }

    LoopbackServer pictures;
};

TEST_F(IdentitiesAsShipped, AreUnavailableAndSaySo) {
    LogInQuietly();
    // The build flag is asked first. Once it is set, the next obstacle shows: the network cannot
    // be initialized.
    EXPECT_EQ(SocialLogin().Text(), "Facebook SDK not supported on this platform");
    SupportSocialNetwork();
    EXPECT_EQ(SocialLogin().Text(), "Failed to initialize Facebook");
    const Outcome outcome = GameServicesLogin();
    EXPECT_EQ(outcome.Text(), "GooglePlayAccessToken: Not singed in");
    EXPECT_TRUE(outcome.error.HasCode(1271));
    // Without a token from the platform there is nothing to ask the server, so no login request
    // goes out.
    EXPECT_THAT(Spy().FieldsOf("LoginWithGameServices"), IsEmpty());
}

TEST_F(Identities, ASocialLoginJoinsTheGuestAndLeavesWithTheLogOut) {
    const std::string guest = User().userPlayerAccountID;
    ASSERT_EQ(SocialLogin().Text(), "success");
    // The identity is tied to the account the guest already has; a different id here would mean
    // that the player lost it.
    EXPECT_EQ(User().userPlayerAccountID, guest);
    EXPECT_FALSE(Account().IsGuest());
    EXPECT_EQ(Spy().FieldsOf("SetDisplayName").at(0)["DisplayName"], "Ann");
    EXPECT_EQ(Spy().FieldsOf("SetAvatarUrl").at(0)["ImageUrl"],
              pictures.Url("/42/picture?type=square&width=128&height=128"));
    EXPECT_EQ(User().userProfilePicture->Pixels().size, Vec2i(3, 2));

    game.Restart();
    // The picture is there before any login, so it comes from what was kept on this device.
    EXPECT_EQ(User().userProfilePicture->Pixels().size, Vec2i(3, 2));
    // The restart does not keep the flag that the fixture set, so it is set again before the
    // login.
    SupportSocialNetwork();
    LogIn(game);
    EXPECT_TRUE(Network().loggedIn);

    EXPECT_EQ(Do([](auto done, auto failed) { Account().LogOut(done, failed); }).Text(), "success");
    EXPECT_FALSE(Network().loggedIn);
    EXPECT_TRUE(Account().IsGuest());
    EXPECT_EQ(User().userProfilePicture, Account().userDefaultProfilePicture);

    std::optional<PlayerAccountProfile> ann;
    // Asked by the new guest about the account just left, so this is the view one player gets of
    // another.
    Account().GetPlayerProfile(guest, [&](const auto& profile) { ann = profile; }, {});
    AwaitBackend(game);
    ASSERT_TRUE(ann);
    EXPECT_EQ(ann->userDisplayName, "Ann");
    EXPECT_EQ(ann->FacebookID(), "42");
    // Another player's profile shows no coins, while the viewer's own coins are there as usual.
    EXPECT_EQ(ann->coins(), 0);
    EXPECT_GT(User().coins(), 0);
}

TEST_F(Identities, ASocialLoginThatFailsLeavesTheGuestLoggedIn) {
    // A network that is already initialized would not be initialized again, so the broken library
    // would go unnoticed.
    Network().initialized = false;
    Network().isBroken = true;
    EXPECT_EQ(SocialLogin().Text(), "Failed to initialize Facebook");
    // Each step removes one obstacle and meets the next: first the library, then the user's
    // consent, then the server's check of the token.
    Network().isBroken = Network().userAgrees = false;
    EXPECT_EQ(SocialLogin().Text(), "User cancelled facebook login");
    Network().userAgrees = true;
    Network().token = "forged";
    EXPECT_TRUE(SocialLogin().error.HasCode(BackendError::kWrongCredentials));
    EXPECT_TRUE(Account().IsUserLoggedIn() && Account().IsGuest());
}

TEST_F(Identities, AGameServicesLoginJoinsTheGuestUnderItsName) {
    auto& services = static_cast<GameServicesDouble&>(Engine::Get<GameServices>());
    services.code.clear();
    EXPECT_EQ(GameServicesLogin().Text(), "GooglePlayAccessToken: Failed to get token");
    services.code = "valid";
    const std::string guest = User().userPlayerAccountID;
    ASSERT_EQ(GameServicesLogin().Text(), "success");
    EXPECT_EQ(User().userPlayerAccountID, guest);
    EXPECT_EQ(User().GooglePlayID(), "42");
    // The name is the one the platform's service reports and not the "Ann" of the verified
    // identity.
    EXPECT_EQ(User().userDisplayName, "Gamer");
}

TEST_F(Identities, AStaleTokenIsRenewedOnceForTheFriendsList) {
    ASSERT_EQ(SocialLogin().Text(), "success");
    // After one refusal the network is logged in anew and the second attempt succeeds, so the code
    // is 0. After two, the repeated request is refused as well and its error reaches the caller.
    // Both cases end with one login, so a lasting refusal cannot go round in circles.
    for (const int refusals : {1, 2}) {
        Network().logins = 0;
        for (int i = 0; i < refusals; ++i) Spy().Refuse("GetFriends", 1143);
        // Means no answer yet; success gives 0 and an error its own positive code, so the wait
        // below ends with either.
        int code = -1;
        Adapter().GetFriendsList([&](const auto&) { code = 0; },
                                 [&](const BackendError& error) { code = error.Error; }, true);
        ASSERT_TRUE(game.RunUntil([&] { return code >= 0; }));
        EXPECT_EQ(code, refusals == 1 ? 0 : 1143);
        EXPECT_EQ(Network().logins, 1);
    }
}

TEST_F(Identities, PicturesAreFetchedOnceAndOnlyFromTheWeb) {
    // The path is served in its escaped form, while the test asks for it with a plain space.
    pictures.Serve("/no%20picture", {"text"});
    const std::string file = (game.DataFolder() / "picture.png").string();
    // Puts a real picture behind the file address, so that it is refused for its scheme and not
    // for want of a file.
    GameEngineMisc::SaveTextureToFile(Account().userDefaultProfilePicture, "picture.png");
    std::vector<bool> arrived;
    for (const std::string& url : {pictures.Url("/42/picture"), pictures.Url("/42/picture"),
                                   pictures.Url("/no picture"), "file://" + file, std::string()}) {
        PlayerAccount::GetAvatarFromURL(url, [&](auto picture) { arrived.push_back(!!picture); });
        // Lets each picture arrive before the next is asked for. The second request for the same
        // address then finds it fetched, which leaves two requests for five addresses.
        game.RunFrames(2);
    }
    EXPECT_THAT(arrived, ElementsAre(true, true, false, false, false));
    ASSERT_THAT(pictures.Requests(), SizeIs(2));
    EXPECT_EQ(pictures.Requests()[1].target, "/no%20picture");
}

// Anyone's avatar is decoded by everyone who views a leaderboard, so it costs each of them little.
TEST_F(Identities, AnAvatarIsRefusedWhenLargeAndKeptSmall) {
    struct Case {
        Vec2i served;
        std::optional<Vec2i> kept;
    };
    // The limit is on the side and not on the area: 1025 by 16 is refused, although 1024 by 512
    // has far more pixels. What passes is shrunk to fit 256 with its shape kept, so 600 by 300
    // becomes 256 by 128, and a smaller picture is not enlarged.
    const Case cases[] = {
        {{2000, 1000}, std::nullopt},  {{1025, 16}, std::nullopt},  {{1024, 512}, Vec2i(256, 128)},
        {{600, 300}, Vec2i(256, 128)}, {{128, 64}, Vec2i(128, 64)},
    };
    for (const Case& c : cases) {
        // Each size gets a path of its own, or a picture fetched earlier could answer for a later
        // case.
        const std::string path = fmt::format("/avatar/{}x{}", c.served.x, c.served.y);
        const Bytes png = GameEngineMisc::EncodePicture(Picture(c.served), /*jpeg=*/false);
        pictures.Serve(path, {std::string(AsText(png))});
        // Tells two things apart: no value means that nothing has arrived yet, and a null texture
        // means that the picture was refused.
        std::optional<TextureRef> arrived;
        PlayerAccount::GetAvatarFromURL(pictures.Url(path),
                                        [&](auto picture) { arrived = picture; });
        ASSERT_TRUE(game.RunUntil([&] { return arrived.has_value(); })) << path;
        EXPECT_EQ(*arrived ? std::optional((*arrived)->Size()) : std::nullopt, c.kept) << path;
    }
}

TEST_F(Identities, AFriendIsFoundByIdOrElseByMail) {
    Account().AddBrenvoltixID("anna", "left foot", "anna@example.org", {}, {});
    AwaitBackend(game);
    const std::string anna = User().userPlayerAccountID;
    // The log-out leads to a new guest, who can then look for anna as someone else.
    Account().LogOut({}, {});
    AwaitBackend(game);

    std::vector<int> codes;
    const auto onSuccess = [&] { codes.push_back(0); };
    const auto onError = [&](const BackendError& error) { codes.push_back(error.Error); };
    for (const char* text : {"anna@example.org", "nobody@example.org", ""}) {
        Account().AddFriend(text, onSuccess, onError);
        AwaitBackend(game);
    }
    // Ends the friendship made by mail, so that adding by id starts from nothing.
    Account().RemoveFriend(anna, onSuccess, onError);
    Account().AddFriend(anna, onSuccess, onError);
    AwaitBackend(game);
    // Five calls leave four codes, so not every call ends in a callback.
    EXPECT_THAT(codes, ElementsAre(0, BackendError::kAccountNotFound, 0, 0));
}

TEST_F(Identities, TheServerHasTheLastWordOnAName) {
    std::string stored;
    // The callback gets the name as the server stored it, cut from 40 letters to 25, so callers
    // should show that one and not what was typed.
    Adapter().SetUserDisplayName(std::string(40, 'a'),
                                 [&](const std::string& name) { stored = name; }, {});
    AwaitBackend(game);
    EXPECT_EQ(stored, std::string(25, 'a'));
    EXPECT_EQ(LogIn(game).userProfile.userDisplayName, stored);

    // An id of "0" counts as no identity at all, so the account is still a guest's.
    User().userAccountInfo.FacebookInfo.FacebookId = "0";
    EXPECT_TRUE(Account().IsGuest());
}

}  // namespace
}  // namespace dravelin
