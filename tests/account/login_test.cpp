/*
 * Takes the account through login and out of it again: a new guest, broken answers, the version
 * gate, maintenance, and the reasons that call for another login. Tests prepare the server's
 * answers or title data first and then log in. The fixture listens to the account's own events, so
 * a test can compare what the callbacks were told with what was announced to the rest of the game.
 * TryLogin empties the collected results before it starts, which lets each case in a loop count
 * only its own.
 */
#include "account/account_fixture.h"
#include "framework/core/game_engine.h"
#include "platform/system/device.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Login : public AccountTest {
protected:
    Login() {
        PlayerAccount::onPlayerLoginWithResult().Subscribe(
            *this, [this](const auto& result) { results.push_back(result); });
        PlayerAccount::onReLoginRequired().Subscribe(*this, [this] { ++reloginCalls; });
    }

    Outcome TryLogin() {
        results.clear();
        return Do([](auto done, auto failed) { Account().Login(done, failed); });
    }

    // Grows by one with each login that ends, failed or not. Logins made without TryLogin add to
    // it without clearing, so the guest test finds 2.
    std::vector<GameEnginePlayerAccountLoginResult> results;
    int reloginCalls = 0;
};

TEST_F(Login, MakesAGuestOnceAndTellsOfItsProgress) {
    // Nothing may go out in this time: the account waits to be told to log in.
    game.RunSeconds(2);
    EXPECT_THAT(Spy().sent, IsEmpty());

    std::vector<std::string> statuses;
    std::vector<bool> created;
    Account().onLoginStatusCallback = [&](const std::string& text) { statuses.push_back(text); };
    for (int login = 0; login < 2; ++login) {
        Account().Login([&](const auto& result) { created.push_back(result.newPlayerAccount); });
        AwaitBackend(game);
    }
    // The second login finds the guest that the first one made, which is also why the display name
    // is set only once.
    EXPECT_THAT(created, ElementsAre(true, false));
    EXPECT_THAT(statuses,
                ElementsAre("CONNECTING", "LOADING PROFILE", "CONNECTING", "LOADING PROFILE"));
    EXPECT_THAT(results, SizeIs(2));
    // The first login has its own reason. The second is called manual because no cause for a new
    // login had been noted.
    EXPECT_EQ(Spy().FieldsOf("PlayerLogin").at(0)["LoginReason"], "AppStart");
    EXPECT_EQ(Spy().FieldsOf("PlayerLogin").at(1)["LoginReason"], "Manual relogin");
    EXPECT_THAT(Spy().FieldsOf("SetDisplayName"), SizeIs(1));
    EXPECT_EQ(Account().GetLocalUserData("UseEnergySystem"), "true");
    EXPECT_THAT(Profile().tips, testing::Not(IsEmpty()));
}

TEST_F(Login, EndsInOneErrorWhereverItBreaks) {
    struct Case {
        std::function<void()> breakIt;
        int code;
    };
    // The cases break the login at different steps: the device login, the player's login, the
    // player's data and the title data. An array where an id belongs and tips that cannot be
    // parsed both end in 2000. The offline case has to stay last, as nothing in this test switches
    // that mode off again.
    const Case cases[] = {
        {[] { Spy().Refuse("LoginWithDevice", BackendError::kAccountBanned); }, 1002},
        {[] {
             Spy().Answer("LoginWithDevice", {{"BackendId", Json::array()}});
         },
         2000},
        {[] {
             Spy().Answer("PlayerLogin", {{"Error", {{"Error", "Broken"}}}});
         },
         1210},
        {[] { Spy().Refuse("GetPlayerInfo", BackendError::kUnavailable); }, 2005},
        {[] {
             ServeTitleData({{"Tips", "[oops"}});
         },
         2000},
        {[] { Profile().simulateOfflineMode = true; }, 0},
    };
    for (const auto& [breakIt, code] : cases) {
        SCOPED_TRACE(code);
        breakIt();
        const Outcome outcome = TryLogin();
        EXPECT_EQ(outcome.failures - outcome.successes, 1);
        EXPECT_TRUE(outcome.error.HasCode(code));
        ASSERT_THAT(results, SizeIs(1));
        // An ordinary error must not look like an outdated game, which has its own test.
        EXPECT_TRUE(results[0].error && !results[0].IsInvalidVersion());
        EXPECT_FALSE(Account().IsUserLoggedIn());
    }
}

TEST_F(Login, GoesThroughTheVersionGate) {
    GameEngine::RequireBuildConfiguration().gameVersion = "1.9.5";
    struct Case {
        const char* minimum;
        bool passes;
    };
    // Versions are compared number by number: 1.9.5 is below 1.10.0 because 9 is less than 10,
    // although as text it would sort after it. In the third case the Android entry counts and the
    // general 1.0 does not. In the fourth neither entry applies, one being for iOS and the other
    // for game version 1.9.4, so nothing is required. The fifth names the running version and
    // blocks it. A value that is no version, like "soon", blocks nobody.
    for (const auto& [minimum, passes] : {
             Case{R"([{"Value": "1.10.0"}])", false},
             {R"([{"Value": "1.9.5"}])", true},
             {R"([{"Value": "1.0"}, {"Platform": "Android", "Value": "1.10.0"}])", false},
             {R"([{"Platform": "iOS", "Value": "2.0"}, {"Version": "1.9.4", "Value": "2.0"}])",
              true},
             {R"([{"Version": "1.9.5", "Value": "1.10.0"}])", false},
             {R"([{"Value": "soon"}])", true},
         }) {
        SCOPED_TRACE(minimum);
        // The title data holds JSON as text. The doubled braces come out of the formatting as
        // single ones, and only the empty pair is replaced by the case's list.
        ServeTitleData({{"Version", fmt::format(R"({{"MinimumRequiredGameVersion": {},
            "RecommendedGameVersion": [{{"Value": "3.0"}}]}})",
                                                minimum)}});
        EXPECT_EQ(TryLogin().Text(), passes ? "success" : "Invalid game version");
        EXPECT_EQ(results.at(0).IsInvalidVersion(), !passes);
        EXPECT_EQ(Account().IsReLoginRequired(false, true), !passes);
        // Holds for the passing cases too: a login that passes leaves the version of the last
        // refusal in place. The first case therefore has to be one that is refused.
        EXPECT_EQ(Account().requiredGameVersion, "1.10.0");
        EXPECT_EQ(Account().recommendedGameVersion, "3.0");
    }
    ServeTitleData({{"Version", ""}});
    EXPECT_EQ(TryLogin().Text(), "success");
    // The recommended version does not stay like that; the 3.0 from the loop is gone.
    EXPECT_EQ(Account().recommendedGameVersion, "0.0.0");
}

TEST_F(Login, RepeatsMaintenanceOnRequestAndSurvivesItsFailure) {
    // The answers are used up in this order. The first two ask for another round, once as a
    // boolean and once as text. Counting from 0, the third request carries Count 2; it is refused,
    // and the login succeeds all the same.
    Spy().Return("PlayerMaintenance", {{"Again", true}});
    Spy().Return("PlayerMaintenance", {{"Again", "True"}});
    Spy().Refuse("PlayerMaintenance", BackendError::kUnavailable);
    EXPECT_EQ(TryLogin().Text(), "success");
    EXPECT_THAT(results, SizeIs(1));
    EXPECT_EQ(Spy().FieldsOf("PlayerMaintenance").back()["Count"], 2);
}

TEST_F(Login, IsAskedForEverySecondOnceItsTimeIsUp) {
    ServeTitleData({{"Network", R"({"ReLoginTimeout": 60})"}});
    LogInQuietly();
    // With a timeout of 60 seconds, 59 are not enough, and the 2 that follow make 61.
    game.LeaveFor(59s);
    EXPECT_EQ(reloginCalls, 0);
    game.LeaveFor(2s);
    // Reads the counter and sets it back to 0, so the check after three more seconds sees only
    // their three calls.
    EXPECT_GT(std::exchange(reloginCalls, 0), 0);
    game.RunSeconds(3);
    EXPECT_EQ(reloginCalls, 3);
    // The request to log in is repeated, but its reason is written to the server only once.
    ASSERT_THAT(Spy().Names(), ElementsAre("WriteEvent"));
    EXPECT_EQ(Spy().sent[0].fields["Body"]["Reason"], "LoginTimeExpired");

    LogIn(game);
    // The first entry is already this login, since the quiet one is not in the list, as the check
    // above has shown. The reason noted at the timeout travels along with a prefix.
    EXPECT_EQ(Spy().FieldsOf("PlayerLogin").at(0)["LoginReason"], "Relogin_LoginTimeExpired");
    EXPECT_FALSE(Account().IsReLoginRequired(false, false));
    EXPECT_FALSE(Account().reloginReasonReported);
}

TEST_F(Login, IsNotAskedForUnderASpinner) {
    LogInQuietly();
    MenuManager& menus = CreateMenuCanvas();
    game.RunFrames();
    const auto build = [](Node& node) { MakeMenu<Menu>(node, MenuMotion::Page); };
    Menu& menu = *Instantiate(build, "Busy", &MenuCanvas(menus)).Get<Menu>();
    Account().Relogin(menus, &menu);
    EXPECT_EQ(menus.CurrentMenu, &menu);
    EXPECT_EQ(Spy().FieldsOf("WriteEvent").at(0)["EventName"], "player_relogin");

    menu.ShowSpinner("LOADING...");
    // The network is gone from here on. While the spinner is up, the answer is yes only with the
    // second argument set to true; once it is hidden, the plain question gets a yes as well.
    Engine::Get<Device>().reachability = Reachability::None;
    EXPECT_FALSE(Account().IsReLoginRequired(false, false));
    EXPECT_TRUE(Account().IsReLoginRequired(false, true));
    EXPECT_EQ(Adapter().loginReason, "Relogin_InternetNotReachable");
    menu.HideSpinner();
    EXPECT_TRUE(Account().IsReLoginRequired(false, false));
}

TEST_F(Login, IsDeadOnlyWhenTheServerRejectsItsTicket) {
    const auto grant = [&] {
        return Do([](auto done, auto failed) {
            Account().GrantItem(Item("RewardVideoSmall"), done, failed);
        });
    };
    EXPECT_EQ(grant().Text(), "Player not logged in");
    LogInQuietly();
    // A refusal of this one request, even for missing authentication, does not end the session.
    Spy().Refuse("GrantItem", BackendError::kNotAuthenticated);
    grant();
    EXPECT_FALSE(Account().IsSessionInValid());

    // This ticket goes to the server and is turned down there, which does end the session.
    Spy().sessionTicket = "forged";
    EXPECT_TRUE(grant().error.HasCode(1100));
    EXPECT_EQ(grant().Text(), "Invalid Session");
    // The refused grant and the forged one were sent. The one after them failed without a request,
    // because the session was already known to be dead.
    EXPECT_THAT(Spy().FieldsOf("GrantItem"), SizeIs(2));
    EXPECT_TRUE(Account().IsReLoginRequired(false, false));
    LogIn(game);
    EXPECT_EQ(grant().Text(), "success");
}

TEST_F(Login, ErrorsReadWellToThePlayer) {
    // An error without a message gets a general one, and the messages for a field follow on their
    // own line, joined by commas.
    EXPECT_EQ(
        Account().FormatError(BackendError{1, "", {{"Name", {"too short", "taken"}}}}).errorMessage,
        "Unknown Error\ntoo short, taken");
    // The name is cut out in capitals and in small letters alike, while the colon and the spaces
    // around it stay.
    EXPECT_EQ(Account().FormatError("DRAVELIN: no dravelin").errorMessage, ": no ");

    const auto logIn = [&](const char* name, const char* password) {
        return Do([&](auto done, auto failed) {
            Account().LoginWithBrenvoltixID(name, password, done, failed);
        });
    };
    // The name is checked before the password, and both checks come before any request.
    EXPECT_EQ(logIn("", "secret").Text(), "Please specify a username");
    EXPECT_EQ(logIn("anna", "").Text(), "No password provided");
    EXPECT_THAT(Spy().sent, IsEmpty());

    LogIn(game);
    const Outcome weak = Do([](auto done, auto failed) {
        Account().AddBrenvoltixID("anna", "abc", "anna@example.org", done, failed);
    });
    EXPECT_THAT(weak.Text(), testing::HasSubstr("\nThe password needs"));
    const Outcome mail = Do([](auto done, auto failed) {
        Account().SendRecoveryMail("anna@example.org", done, failed);
    });
    EXPECT_TRUE(mail.error.HasCode(BackendError::kUnavailable));
}

}  // namespace
}  // namespace dravelin
