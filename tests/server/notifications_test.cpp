/*
 * Checks how a player lists and completes the notifications defined in the server's content. Each
 * test starts with two of them, Welcome and Tip; completing one removes it for that player alone,
 * and the remaining list is also kept in the player's read-only data. Content with unusable ids
 * must stop the server from starting.
 */
#include "server_fixture.h"

namespace dravelin {
namespace {

class ServerNotifications : public ServerTest {
protected:
    ServerNotifications() {
        // Written before the restart, because the server reads its notifications when it starts.
        WriteContent("backend/notifications.json",
                     R"([{"Id": "Welcome", "Title": "Hello"}, {"Id": "Tip", "Type": 16}])");
        Restart();
    }

    static std::vector<std::string> OpenIds(WireClient& player) {
        std::vector<std::string> ids;
        // Held in a local because the loop walks a reference into the reply, which would dangle if
        // the reply were a temporary.
        const Json result = player.Run("CheckForNotifications");
        for (const Json& notification : result["Notifications"]) {
            ids.push_back(notification["Id"]);
        }
        return ids;
    }
    static Json Complete(WireClient& player, const char* id, bool completed = true) {
        return player.Run("CompleteNotification", {{"Id", id}, {"Completed", completed}});
    }
};

using Ids = std::vector<std::string>;

TEST_F(ServerNotifications, ACompletedNotificationGoesForItsPlayerOnly) {
    // The extra parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(OpenIds(ann), (Ids{"Welcome", "Tip"}));
    const Json stored = ann.Ask("GetReadOnlyData", {{"Keys", {"Notifications"}}});
    EXPECT_EQ(Json::parse(stored["Data"]["Notifications"]["Value"].get<std::string>())[0]["Title"],
              "Hello")
        << "the next login finds them in read-only data";

    EXPECT_EQ(Complete(ann, "Tip", false), Json::object());
    EXPECT_EQ(OpenIds(ann), (Ids{"Welcome", "Tip"})) << "put aside is not done";
    EXPECT_EQ(Complete(ann, "Welcome"), Json::object());
    EXPECT_EQ(OpenIds(ann), Ids{"Tip"});
    const Json left = ann.Ask("GetReadOnlyData", {{"Keys", {"Notifications"}}});
    EXPECT_EQ(Json::parse(left["Data"]["Notifications"]["Value"].get<std::string>()).size(), 1);

    WireClient bob = LoggedIn("bob");
    EXPECT_EQ(OpenIds(bob), (Ids{"Welcome", "Tip"})) << "Ann's completion is hers alone";
    Restart();
    EXPECT_EQ(OpenIds(ann), Ids{"Tip"}) << "and it is remembered";
}

TEST_F(ServerNotifications, RefuseToCompleteWhatThePlayerHasNoOpenCopyOf) {
    EXPECT_EQ(ErrorOf(Complete(ann, "Nobody's")), "NotFound");
    // An assertion that stops the test, since the repeat below means nothing unless the first
    // completion worked.
    ASSERT_EQ(Complete(ann, "Welcome"), Json::object());
    EXPECT_EQ(ErrorOf(Complete(ann, "Welcome")), "NotFound") << "once only";
    EXPECT_EQ(ErrorOf(ann.Run("CompleteNotification", {{"Completed", true}})), "InvalidArgument");
}

TEST_F(ServerNotifications, RefuseIdsThatTheGameCannotKeepAReadMarkFor) {
    // In turn: an id with a slash, two ids that differ only in case, and an entry without an id.
    for (const char* content :
         {R"([{"Id": "a/b"}])", R"([{"Id": "Tip"}, {"Id": "TIP"}])", R"([{"Title": "no id"}])"}) {
        WriteContent("backend/notifications.json", content);
        EXPECT_THROW(Restart(), std::runtime_error) << content;
    }
}

}  // namespace
}  // namespace dravelin
