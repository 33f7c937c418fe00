/*
 * Drives a running server through its requests and follows an account through devices, tickets,
 * passwords, mailed links, linked identities, friends, display names and stored data. A small mail
 * server on the loopback address takes the recovery mail, so that a test can read the token from
 * it as a player would. Expiry is reached with Wait, and changed options take hold with Restart.
 */
#include <future>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/write.hpp>
#include <gmock/gmock.h>

#include "server_fixture.h"

namespace dravelin {
namespace {

using namespace std::chrono_literals;
using boost::asio::ip::tcp;
using testing::HasSubstr;
using testing::Not;

/// Speaks just enough SMTP to take a mail.
class MailBox {
public:
    std::string Url() const {
        return "smtp://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port());
    }

    // Plays one whole delivery and returns all that the client said, commands and message
    // together. It blocks until a client has connected and has sent one more line after the
    // message.
    std::string Receive() {
        tcp::socket socket = acceptor_.accept();
        // Says one reply, then reads up to the end mark. The text may run past that mark if the
        // client sends more at once, so this counts on a client that waits for each reply.
        const auto exchange = [&](std::string_view say, const char* until = "\r\n") {
            boost::asio::write(socket, boost::asio::buffer(say));
            std::string heard;
            boost::asio::read_until(socket, boost::asio::dynamic_buffer(heard), until);
            return heard;
        };
        // In SMTP the server speaks first: the greeting draws out the first command, and each one
        // up to DATA is granted, whatever it is.
        std::string all = exchange("220\r\n");
        while (!all.ends_with("DATA\r\n")) all += exchange("250 ok\r\n");
        all += exchange("354 go on\r\n", "\r\n.\r\n");
        return all + exchange("250 ok\r\n");
    }

private:
    boost::asio::io_context context_;
    tcp::acceptor acceptor_{context_, {boost::asio::ip::address_v4::loopback(), 0}};
};

// The helpers spell Ann's name and address in other letters than Register sends, so each use also
// checks that case is ignored.
class ServerAccounts : public ServerTest {
protected:
    static Json Register(WireClient& who, const char* name = "Ann",
                         const char* mail = "ann@example.org",
                         const char* password = "first secret") {
        return who.Ask("AddCredentials",
                       {{"Username", name}, {"Email", mail}, {"Password", password}});
    }
    Json TryPassword(const char* password) {
        return ann.Ask("LoginWithPassword", {{"Username", "aNN"}, {"Password", password}});
    }
    Json AskForMail() { return ann.Ask("SendRecoveryMail", {{"Email", "ANN@example.org"}}); }

    // The request is started apart, because the delivery it sets off needs the mailbox to answer
    // it here. The answer is fetched before ann.url is read, so that the client is not used from
    // two sides. The token is the 64 characters after the link.
    std::string MailedToken(MailBox& box) {
        auto answer = std::async([&] { return AskForMail(); });
        const std::string mail = box.Receive();
        EXPECT_EQ(ErrorOf(answer.get()), Json());
        EXPECT_THAT(mail, HasSubstr("RCPT TO:<ann@example.org>"));
        const std::string link = ann.url + "/recover?token=";
        return mail.substr(mail.find(link) + link.size(), 64);
    }
};

TEST_F(ServerAccounts, ADeviceLeadsToItsAccountUntilItIsUnlinked) {
    const std::string id = ann.playerId;
    const Json device{{"AndroidDeviceId", "ann" + std::string(32, '-')}};
    EXPECT_EQ(ann.LogIn("ann")["NewlyCreated"], false);
    auto bob = LoggedIn("bob");
    EXPECT_EQ(ErrorOf(bob.Ask("LinkDevice", device)), E::kAlreadyTaken);
    // Bob cannot cut a device that is not his: the next login still finds Ann's account.
    bob.Ask("UnlinkDevice", device);
    EXPECT_EQ(ann.LogIn("ann")["BackendId"], id);

    ann.Ask("UnlinkDevice", device);
    EXPECT_EQ(ErrorOf(ann.Ask("LoginWithDevice", device)), E::kAccountNotFound);
    EXPECT_EQ(ann.LogIn("ann")["NewlyCreated"], true);
    // Ann's last login tied the device to a new account, so a plain link would be refused as
    // above.
    bob.Ask("LinkDevice", {{"AndroidDeviceId", device["AndroidDeviceId"]}, {"ForceLink", true}});
    EXPECT_EQ(ann.LogIn("ann")["BackendId"], bob.playerId);
}

TEST_F(ServerAccounts, OnlyADeadTicketIsError1100) {
    // The ticket works at 23:59:59 and is dead one second later, although it was used in between.
    Wait(24h - 1s);
    EXPECT_EQ(ErrorOf(Info(ann)), Json());
    Wait(1s);
    EXPECT_EQ(ErrorOf(Info(ann)), E::kInvalidSessionTicket);
    // A text that was never a ticket is answered like an expired one, while an empty ticket counts
    // as not logged in.
    ann.ticket = ann.playerId;
    EXPECT_EQ(ErrorOf(Info(ann)), E::kInvalidSessionTicket);
    ann.ticket = "";
    EXPECT_EQ(ErrorOf(Info(ann)), E::kNotAuthenticated);
}

TEST_F(ServerAccounts, APasswordLogsInButCannotBeGuessedAtOrReadFromDisk) {
    // All three fields are refused and reported in one answer. The address holds a line break,
    // which would add a header to a mail.
    EXPECT_EQ(Register(ann, "A", "x@y.z\r\nBcc: z", "short")["ErrorDetails"].size(), 3u);
    EXPECT_EQ(ErrorOf(Register(ann)), Json());
    auto bob = LoggedIn("bob");
    EXPECT_EQ(ErrorOf(Register(bob, "ANN", "bob@example.org")), E::kAlreadyTaken);
    EXPECT_EQ(ErrorOf(Register(bob, "Bob")), E::kAlreadyTaken);

    // After five wrong guesses even the right password is refused, so a guesser does not learn
    // that he has found it. Five minutes lift the block.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ErrorOf(TryPassword("guess")), E::kWrongCredentials);
    EXPECT_EQ(ErrorOf(TryPassword("first secret")), E::kTooManyAttempts);
    Wait(5min);
    EXPECT_EQ(TryPassword("first secret")["BackendId"], ann.playerId);

    // The server is taken down so that its database is closed before the file is read. Finding the
    // address shows that this is the right file and that its text can be searched; without that,
    // the missing secrets would prove nothing.
    server.reset();
    const std::string disk(
        std::istreambuf_iterator<char>(std::ifstream(options.dataFolder / "server.sqlite").rdbuf()),
        {});
    EXPECT_NE(disk.find("ann@example.org"), disk.npos);
    for (const std::string& secret : {ann.ticket, {"first secret"}, {"ann-----"}}) {
        EXPECT_EQ(disk.find(secret), disk.npos) << secret;
    }
}

TEST_F(ServerAccounts, AMailedLinkSetsANewPasswordOnceAndWithinAnHour) {
    Register(ann);
    EXPECT_EQ(AskForMail()["ErrorMessage"], "This server cannot send mail");
    std::optional<MailBox> box(std::in_place);
    options.mail = {.smtpUrl = box->Url(), .from = "game@example.org"};
    Restart();

    const std::string stale = MailedToken(*box);
    // A link is dead at the full hour, not only after it.
    Wait(1h);
    EXPECT_EQ(ann.Fetch("/recover?token=" + stale).status, 404);
    // Opening the form and sending a refused password both leave the token usable; the change that
    // succeeds uses it up. In a form + stands for a space and %26 for &, so the password becomes
    // "new & better".
    const std::string field = "token=" + MailedToken(*box);
    EXPECT_THAT(ann.Fetch("/recover?" + field).body, HasSubstr("<form"));
    EXPECT_EQ(ann.Fetch("/recover", field + "&password=abc").status, 400);
    EXPECT_EQ(ann.Fetch("/recover", field + "&password=new+%26+better").status, 200);
    EXPECT_EQ(ann.Fetch("/recover", field + "&password=stolen+link").status, 404);

    // The new password also ends the session opened before it, whose ticket is far from its 24
    // hours.
    EXPECT_EQ(ErrorOf(Info(ann)), E::kInvalidSessionTicket);
    EXPECT_EQ(ErrorOf(TryPassword("first secret")), E::kWrongCredentials);
    EXPECT_EQ(TryPassword("new & better")["BackendId"], ann.playerId);
}

// Whether the address is known must not show in the answer, nor in the time that it takes.
TEST_F(ServerAccounts, RecoveryMailIsAnsweredAlikeForKnownAndUnknownAddresses) {
    Register(ann);
    boost::asio::io_context context;
    // This one lets clients connect through the system's queue but never greets them, so a
    // delivery hangs. The other gives its port back, so a connection there is refused. An answer
    // that waited for the delivery would be late or differ for Ann's address.
    tcp::acceptor silent(context, {boost::asio::ip::address_v4::loopback(), 0});
    const std::string silentUrl =
        "smtp://127.0.0.1:" + std::to_string(silent.local_endpoint().port());
    tcp::acceptor closed(context, {boost::asio::ip::address_v4::loopback(), 0});
    const std::string downUrl =
        "smtp://127.0.0.1:" + std::to_string(closed.local_endpoint().port());
    closed.close();
    for (const std::string& url : {silentUrl, downUrl}) {
        options.mail = {.smtpUrl = url, .from = "game@example.org"};
        Restart();
        for (const char* address : {"ann@example.org", "nobody@example.org"}) {
            const auto start = std::chrono::steady_clock::now();
            const Json answer = ann.Ask("SendRecoveryMail", {{"Email", address}});
            EXPECT_EQ(answer, Json::object()) << url << " " << address;
            EXPECT_LT(std::chrono::steady_clock::now() - start, 1s) << url << " " << address;
        }
    }
}

TEST_F(ServerAccounts, ATokenCountsOnlyWhenItIsVerified) {
    const Json good{{"AccessToken", "good"}};
    EXPECT_EQ(ErrorOf(ann.Ask("LinkSocialNetwork", good)), E::kWrongCredentials);
    // Gives the same identity for whichever provider asks, so that the last check can show that an
    // id linked for one provider opens nothing at another.
    options.verifyIdentity = [](server::IdentityProvider, const std::string& token) {
        return token == "good" ? std::optional(server::VerifiedIdentity{"42", "Ann A."})
                               : std::nullopt;
    };
    Restart();
    EXPECT_EQ(ErrorOf(ann.Ask("LoginWithSocialNetwork", {{"AccessToken", "bad"}})),
              E::kWrongCredentials);
    EXPECT_EQ(ErrorOf(ann.Ask("LoginWithSocialNetwork", good)), E::kAccountNotFound);
    ann.Ask("LinkSocialNetwork", good);
    EXPECT_EQ(ann.Ask("LoginWithSocialNetwork", good)["BackendId"], ann.playerId);
    EXPECT_EQ(Info(ann)["AccountInfo"]["FacebookInfo"]["FullName"], "Ann A.");
    EXPECT_EQ(ErrorOf(ann.Ask("LoginWithGameServices", {{"ServerAuthCode", "good"}})),
              E::kAccountNotFound);
}

TEST_F(ServerAccounts, TellsOthersOnlyWhatIsPublic) {
    Register(ann, "hidden_name", "hidden@example.org");
    Buy(ann, "Pip", 100);
    ann.Ask("SetDisplayName", {{"DisplayName", "Annie"}});
    // The first update makes both entries public; the second, which names no permission, makes the
    // diary private again. Ann keeps both, and Bob's view takes the country AT from the location.
    const Json both{{"Location", "at"}, {"Diary", "hidden"}};
    ann.Ask("UpdatePlayerData", {{"Data", both}, {"Permission", "Public"}});
    ann.Ask("UpdatePlayerData", {{"Data", {{"Diary", "hidden"}}}});
    EXPECT_EQ(Info(ann)["UserData"].size(), 2u);

    auto bob = LoggedIn("bob");
    bob.Ask("AddFriend", {{"FriendEmail", "hidden@example.org"}});
    Json info = Info(bob, ann.playerId), friends = bob.Ask("GetFriends")["Friends"];
    EXPECT_EQ(info["PlayerProfile"]["CountryCode"], "AT");
    EXPECT_EQ(friends[0]["Profile"]["DisplayName"], "Annie");
    // "hidden" is part of the user name, the address and the diary, so one search covers all
    // three.
    for (const char* secret :
         {"hidden", "UserInventory", "UserVirtualCurrency", "UserReadOnlyData"}) {
        EXPECT_THAT(info.dump() + friends.dump(), Not(HasSubstr(secret)));
    }
    bob.Ask("RemoveFriend", {{"FriendBackendId", ann.playerId}});
    EXPECT_EQ(bob.Ask("GetFriends")["Friends"].size(), 0u);
}

TEST_F(ServerAccounts, RegisteredFriendsSeeEachOthersProfileAndRankAndNothingPrivate) {
    WireClient bob = LoggedIn("bob");
    ASSERT_EQ(ErrorOf(Register(ann, "ann_a", "ann@example.org", "ann's secret")), Json());
    ASSERT_EQ(ErrorOf(Register(bob, "bob_b", "bob@example.org", "bob's secret")), Json());
    ann.Run("StartMatch", {{"GameMode", "Quick"}, {"Difficulty", 0}});
    ann.Run("FinishedMatch", {{"Score1", 1}, {"Score2", 0}, {"Stats1", 180}, {"Stats2", 180}});
    ASSERT_GT(Statistic("XP"), 0) << "so that Bob has a rank to see";
    ASSERT_EQ(ErrorOf(ann.Ask("AddFriend", {{"FriendBackendId", bob.playerId}})), Json());
    ASSERT_EQ(ErrorOf(bob.Ask("AddFriend", {{"FriendEmail", "ann@example.org"}})), Json());

    struct Side {
        WireClient *viewer, *seen;
        std::string device, username, mail;
    };
    for (const Side& side : {Side{&ann, &bob, "bob", "bob_b", "bob@example.org"},
                             Side{&bob, &ann, "ann", "ann_a", "ann@example.org"}}) {
        const Json friends = side.viewer->Ask("GetFriends")["Friends"];
        ASSERT_EQ(friends.size(), 1u);
        const Json info = Info(*side.viewer, side.seen->playerId);
        const Json xp = FindIn(Info(*side.seen)["PlayerStatistics"], "StatisticName", "XP");
        // The friend list and the looked-up profile must both agree with what the player sees of
        // himself. A player without XP is shown with a zero and not left out.
        for (const Json& profile : {friends[0]["Profile"], info["PlayerProfile"]}) {
            EXPECT_EQ(profile["BackendId"], side.seen->playerId);
            EXPECT_EQ(FindIn(profile["Statistics"], "StatisticName", "XP")["Value"],
                      xp.is_null() ? Json(0) : xp["Value"])
                << "the game works out the rank from it";
        }
        const std::string shown = friends.dump() + info.dump();
        for (const std::string& secret :
             {side.mail, side.username, side.seen->ticket, side.device + "----",
              std::string("UserVirtualCurrency"), std::string("UserInventory"),
              std::string("UserReadOnlyData")}) {
            EXPECT_THAT(shown, Not(HasSubstr(secret))) << side.username;
        }
    }
}

TEST_F(ServerAccounts, CleansDisplayNames) {
    // Each name stands beside what cleaning leaves of it. The length counts characters and not
    // bytes: of 24 a and two é, 25 characters stay, which take 26 bytes. Full-width letters and
    // brackets become plain ones before brackets are dropped, hence bAnn from both spellings. A
    // combining mark needs a letter before it, and of eight on one letter three stay. If nothing
    // visible is left, the name is Guest_ with the player's id.
    const std::pair<std::string, std::string> cases[] = {
        {"  Ann \n Lee ", "Ann Lee"},
        {"<b>Ann", "bAnn"},
        {std::string(24, 'a') + "éé", std::string(24, 'a') + "é"},
        {" ", "Guest_" + ann.playerId},
        {"Ann\u202Egel\u202C", "Anngel"},
        {"A\u200Bn\u200Dn\uFEFF\u2066", "Ann"},
        {"Ann\u00A0\u3000Lee\u2028", "Ann Lee"},
        {"\u3164\u115F", "Guest_" + ann.playerId},
        {"Adm\u2800in\u2800", "Adm in"},
        {"\u2800", "Guest_" + ann.playerId},
        {"\uFF21\uFF44\uFF4D\uFF49\uFF4E\uFF11\uFF3F", "Admin1_"},
        {"\uFF1C\uFF42\uFF1EAnn \uFF8A\uFF9D\u30CA", "bAnn \uFF8A\uFF9D\u30CA"},
        {"Jose\u0301 \U0001F600", "Jose\u0301 \U0001F600"},
        {"Nguye\u0302\u0303n \u0E01\u0E34\u0E48", "Nguye\u0302\u0303n \u0E01\u0E34\u0E48"},
        {"Z\u0336\u0301\u0336\u0301\u0336\u0301\u0336\u0301a\u20DD", "Z\u0336\u0301\u0336a\u20DD"},
        {"\u0301Ann \u0308Lee", "Ann Lee"}};
    for (const auto& [asked, given] : cases) {
        // The first call proposes the cleaned name, and SetDisplayName takes a name only if
        // cleaning would not change it. The proposal itself must be accepted, so cleaning twice
        // has to give the same as cleaning once.
        EXPECT_EQ(ann.Run("VerifyUserDisplayName", {{"DisplayName", asked}})["DisplayName"], given);
        EXPECT_EQ(ErrorOf(ann.Ask("SetDisplayName", {{"DisplayName", asked}})),
                  asked == given ? Json() : Json(E::kInvalidRequest));
        EXPECT_EQ(ErrorOf(ann.Ask("SetDisplayName", {{"DisplayName", given}})), Json());
    }
}

TEST_F(ServerAccounts, CapsPlayerDataAndStoresAnUpdateWholeOrNotAtAll) {
    const auto store = [&](int first, int count) {
        Json data;
        for (int i = 0; i < count; ++i)
            data[std::to_string(first + i)] = std::string(16 << 10, 'x');
        return ErrorOf(ann.Ask("UpdatePlayerData", {{"Data", data}}));
    };
    // Each value is 16 KiB, so thirty keys hold 480 KiB, and writing 20 to 29 again replaces them
    // without adding to that. Three more would make 528 KiB; as they are refused together, even
    // key 30 is absent.
    for (const int first : {0, 10, 20, 20}) EXPECT_EQ(store(first, 10), Json());
    EXPECT_EQ(store(30, 3), E::kTooLarge);
    EXPECT_EQ(ann.Ask("GetPlayerData", {{"Keys", {"29", "30"}}})["Data"].size(), 1u);
}

}  // namespace
}  // namespace dravelin
