/*
 * Checks how notifications reach a player: the account takes in records, each record decides
 * whether it may show, and the popup runs its action. The first fixture empties the account's
 * lists and sets the clock, so that read times can be written relative to Now. The second adds a
 * hub and a popup and puts a hook in the browser that collects addresses. Read times are kept in
 * storage under the record's ReadKey, apart from the record itself, so two records with the same
 * id would share one.
 */
#include "account/login/menu_login_brenvoltix.h"
#include "account/notifications/menu_message_center.h"
#include "account/notifications/menu_notification_popup.h"
#include "account/player_account.h"
#include "framework/config/build_configuration.h"
#include "framework/core/game_engine.h"
#include "framework/storage/storage.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text.h"
#include "platform/system/browser.h"
#include "ui/dialog/dialog.h"
#include "ui/ui_fixture.h"

namespace dravelin {
namespace {

using namespace std::chrono_literals;
using Record = GameEnginePlayerAccountNotification;

class AccountNotifications : public UiTest {
protected:
    AccountNotifications() {
        Engine::Get<Clock>().Set(std::chrono::sys_days(std::chrono::year(2026) / 3 / 1));
        // The account is a singleton, so its lists have to be emptied here. The session list
        // matters as much as the other two: an id noted there counts as shown during this run and
        // would be refused.
        account.playerNotifications.clear();
        account.titleNews.clear();
        account.notificationShownInSession.clear();
    }

    static UtcTime Now() { return Engine::Get<Clock>().UtcNow(); }
    // Writes the date straight into storage, which lets a test choose a moment in the past.
    // MarkRead offers no such choice and also counts the record as shown in this run.
    static void ReadAt(const Record& record, UtcTime when) {
        GameEngineStorage::Instance()->plist.setDate(record.ReadKey(), when);
    }
    std::vector<std::string> PlayerIds() const {
        std::vector<std::string> ids;
        for (const auto& known : account.playerNotifications) ids.push_back(known->Id);
        return ids;
    }

    PlayerAccount& account = *PlayerAccount::Instance();
};

TEST_F(AccountNotifications, ArrivalKeepsTheFirstOfAnIdAndDropsTestsAndBrokenText) {
    int announced = 0;
    // The handler refers to the local counter, so the subscription has to be cancelled before the
    // test returns.
    const Ticket listening = PlayerAccount::onNotificationReceived().Subscribe(
        account, [&](const Record&) { ++announced; });
    // The first list adds A and drops the test record B. The second is refused for A, whose title
    // stays "first", but adds B, now a real one. The third is no list and changes nothing, which
    // leaves two announcements.
    account.UpdateNotifications(R"([{"Id": "A", "Title": "first"}, {"Id": "B", "Test": true}])");
    account.UpdateNotifications(R"([{"Id": "A", "Title": "second"}, {"Id": "B"}])");
    account.UpdateNotifications("not a list");
    EXPECT_EQ(PlayerIds(), (std::vector<std::string>{"A", "B"}))
        << "a test notification does not take its id";
    EXPECT_EQ(account.playerNotifications.front()->Title, "first");
    EXPECT_EQ(announced, 2);
    listening.Cancel();
}

TEST_F(AccountNotifications, AReadNotificationShowsAgainOnlyAfterItsTimeAndOncePerRun) {
    struct Case {
        std::chrono::seconds ago;
        int showAgain;
        bool shows;
    };
    // ShowAgain is a wait in seconds: with 3600, a record read 3599 s ago stays hidden and one
    // read 3601 s ago shows. The value -1 needs no wait, and 0 keeps the record hidden even after
    // 100000 s.
    for (const Case c :
         {Case{3599s, 3600, false}, {3601s, 3600, true}, {1s, -1, true}, {100000s, 0, false}}) {
        // The age goes into the id, so that each case has a read date of its own.
        Record record{.Id = "Again" + std::to_string(c.ago.count()), .ShowAgain = c.showAgain};
        ReadAt(record, Now() - c.ago);
        EXPECT_EQ(record.CanShowNotification(), c.shows) << c.ago.count() << " s ago";
    }
    Record fresh{.Id = "Fresh"};
    EXPECT_FALSE(fresh.IsRead());
    EXPECT_TRUE(fresh.CanShowNotification());
    // Unlike the bare date written by ReadAt, MarkRead also holds for the current run. That is why
    // ShowAgain -1, which let a record read one second ago show in the cases above, does not help
    // here.
    fresh.MarkRead();
    fresh.ShowAgain = -1;
    EXPECT_TRUE(fresh.IsRead());
    EXPECT_FALSE(fresh.CanShowNotification()) << "not twice while the game runs";
}

TEST_F(AccountNotifications, LocationsVersionsAndRanksDecideWhereAndForWhomItShows) {
    GameEngine::Instance()->SetLocation("GameModeMenu");
    // The location is a comma-separated list, matched without regard to case or to the space after
    // the comma: "gamemodemenu" fits "GameModeMenu".
    Record located{.Id = "Located", .Location = "MatchResult, gamemodemenu"};
    EXPECT_TRUE(located.CanShowNotification());
    GameEngine::Instance()->SetLocation("Shop");
    EXPECT_FALSE(located.CanShowNotification());
    EXPECT_FALSE(located.CanShowInMessageCenter()) << "not listed without the flag";

    // Compared as text, "1.9.5" would come after "1.10.0" and pass the minimum. By numbers 9 is
    // below 10, so the game is too old for the first record and still within the two-part maximum
    // of the second.
    GameEngine::RequireBuildConfiguration().gameVersion = "1.9.5";
    Record newer{.Id = "Newer", .GameVersionMin = "1.10.0", .MessageCenter = true};
    EXPECT_FALSE(newer.IsEligible()) << "versions compare by numbers";
    EXPECT_FALSE(newer.CanShowInMessageCenter());
    Record older{.Id = "Older", .GameVersionMax = "1.10"};
    EXPECT_TRUE(older.IsEligible());
    Record ranked{.Id = "Ranked", .MinRank = 99};
    EXPECT_FALSE(ranked.IsEligible());
    Record elsewhere{.Id = "Elsewhere", .Platform = "Desktop"};
    EXPECT_FALSE(elsewhere.IsEligible());
}

TEST_F(AccountNotifications, MenusGetThePlayersFirstThenTheNewsOfTheirKinds) {
    account.titleNews.push_back(
        std::make_shared<Record>(Record{.Id = "N", .Type = NotificationType::News}));
    // R stands before P in the list, but its type is in none of the masks asked for below, so it
    // is passed over. P comes without a type and counts as a Notification.
    account.UpdateNotifications(R"([{"Id": "R", "Type": 2}, {"Id": "P"}])");
    const auto first = [&](NotificationType types) {
        // An empty result becomes an empty id, so that finding nothing can be compared like a
        // find.
        const auto found = account.GetNotificationForTypes(types);
        return found ? found->Id : "";
    };
    EXPECT_EQ(first(NotificationType::Notification | NotificationType::News), "P");
    EXPECT_EQ(first(NotificationType::News), "N");
    EXPECT_EQ(first(NotificationType::Offer), "");
    // The last player record is P. Once it is read the search goes on to the title news, although
    // N was in the account before P arrived.
    account.playerNotifications.back()->MarkRead();
    EXPECT_EQ(first(NotificationType::Notification | NotificationType::News), "N");
}

TEST_F(AccountNotifications, TheMessageCentreListsFlaggedOnesAndCountsTheUnread) {
    // Of these three, one is flagged and free to show, one lacks the flag, and one is flagged but
    // names a store that is not there. With the flagged news added below, two ids are listed, the
    // player's before the news.
    account.UpdateNotifications(
        R"([{"Id": "Listed", "MessageCenter": true}, {"Id": "Popup"},
            {"Id": "Waiting", "MessageCenter": true, "PurchaseItem": "X", "PurchaseStoreId": "Later"}])");
    account.titleNews.push_back(
        std::make_shared<Record>(Record{.Id = "News", .MessageCenter = true}));
    std::vector<std::string> listed;
    for (const auto& shown : account.GetMessageCenterNotifications()) listed.push_back(shown->Id);
    EXPECT_EQ(listed, (std::vector<std::string>{"Listed", "News"}))
        << "a store that is not there yet keeps the item's notification back";
    EXPECT_TRUE(account.HasUnreadMessageCenterNotifications());
    // Reading clears the unread state but removes nothing, so the centre still has content
    // afterwards.
    for (const auto& shown : account.GetMessageCenterNotifications()) shown->MarkRead();
    EXPECT_FALSE(account.HasUnreadMessageCenterNotifications());
    EXPECT_TRUE(account.HasMessageCenterContent());
}

TEST_F(AccountNotifications, ARowTitleFallsBackFromTheCentresOwnTextsToNews) {
    struct Case {
        Record record;
        const char* title;
    };
    // The centre's own title goes before the popup's, and its header is joined to the title with "
    // - ". A top header stands alone when there is no title, and "NEWS" is left for a record
    // without any text.
    const Case cases[] = {
        {{}, "NEWS"},
        {{.Title = "Kick-off", .MessageCenterHeader = "CLUB"}, "CLUB - Kick-off"},
        {{.TopHeader = "TIP"}, "TIP"},
        {{.Title = "Popup", .MessageCenterTitle = "Centre"}, "Centre"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.record.MessageCenterRowTitle(), c.title);
}

class NotificationPopup : public AccountNotifications {
protected:
    NotificationPopup() {
        BuildMenuNotificationPopup(popup);
        menus().menuNotificationPopup = &popup;
        // The members declared further down are already built when this body runs, so the hook may
        // write to them. Returning true tells the popup that the address was opened.
        Engine::Get<Browser>().launch = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
        // The hub lies beneath the popup, which gives it a menu to close back to.
        ShowAndSettle(hub);
    }

    // The popup is pushed first and filled afterwards. The record is moved into a shared pointer,
    // so the caller keeps nothing of it.
    void Show(Record record) {
        menus().PushMenu(&popup);
        popup.ShowNotification(std::make_shared<Record>(std::move(record)));
        Settle();
    }

    Menu& hub = NewMenu("Hub");
    MenuNotificationPopup& popup = NewMenu<MenuNotificationPopup>("Popup", MenuMotion::Popup);
    std::vector<std::string> opened;
};

// A way into the game is never handed to the browser; here, without the hub, it leads nowhere.
TEST_F(NotificationPopup, OpenURLOpensWebPagesOnlyAndAlwaysCloses) {
    for (const char* address : {"https://dravelin.invalid/news", "file:///etc/passwd",
                                "javascript:alert(1)", "; rm -rf ~", "dravelin://leaguekits"}) {
        Show({.Id = address, .ActionLabel = "READ", .Action = "OpenURL", .ActionParam = address});
        popup.OnActionClicked();
        Settle();
        EXPECT_FALSE(popup.IsOpen()) << address;
    }
    // Five addresses went in and one came out: the others closed the popup without reaching the
    // hook.
    EXPECT_EQ(opened, std::vector<std::string>{"https://dravelin.invalid/news"});
}

TEST_F(NotificationPopup, ALinkThatNoBrowserOpensGivesItsAddressInstead) {
    // Replaces the fixture's hook with one that reports failure, which sends the popup down its
    // other path.
    Engine::Get<Browser>().launch = [](const std::string&) { return false; };
    const std::string address = "https://dravelin.invalid/summer-cup";
    Show({.Id = "SummerCup",
          .Title = "The summer cup",
          .ActionLabel = "READ MORE",
          .Action = "OpenURL",
          .ActionParam = address});
    popup.OnActionClicked();
    Settle();
    EXPECT_FALSE(popup.IsOpen());
    // With the popup closed, the current menu should be a dialog that carries the record's title
    // in capitals and the address to copy by hand.
    const auto* dialog = dynamic_cast<const Dialog*>(menus().CurrentMenu.Get());
    ASSERT_TRUE(dialog) << "a link that does nothing visible looks broken";
    EXPECT_EQ(dialog->labelHeader->GetText(), "THE SUMMER CUP");
    EXPECT_NE(dialog->labelTitle->GetText().find(address), std::string::npos);
}

TEST_F(NotificationPopup, LoginActionsOpenTheLoginAndTheSocialOneStartsItsLogin) {
    auto& login = NewMenu<MenuLoginBrenvoltix>("Account", MenuMotion::Popup);
    BuildMenuLoginBrenvoltix(login);
    menus().menuLoginBrenvoltix = &login;
    // Creates the optional title configuration, which is reset at the end so that it does not stay
    // in the account.
    auto& forced = account.titleData.GameConfiguration.emplace();
    forced.ForceFacebookSDKEnable = true;

    Show({.Id = "Login", .ActionLabel = "LOG IN", .Action = "LoginUser"});
    popup.OnActionClicked();
    Settle();
    EXPECT_TRUE(login.IsOpen());
    EXPECT_EQ(login.labelStatusLogin->GetText(), "") << "nothing tried yet";
    // The login is closed again here, so finding it open below proves that the second action
    // opened it.
    login.OnCancel();
    Settle();

    Show({.Id = "Link", .ActionLabel = "CONNECT", .Action = "LinkToFacebook"});
    popup.OnActionClicked();
    Settle();
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_TRUE(login.IsOpen());
    EXPECT_NE(login.labelStatusLogin->GetText(), "") << "the social login ran and was refused";
    account.titleData.GameConfiguration.reset();
}

TEST_F(NotificationPopup, TheBackButtonOfARewardRunsItsAction) {
    // There is an action but no label, so the action button is hidden and the back button of a
    // reward takes over its action.
    Show({.Id = "Gift",
          .Type = NotificationType::Reward,
          .Action = "OpenURL",
          .ActionParam = "https://dravelin.invalid/gift"});
    EXPECT_EQ(popup.labelTopHeader->GetText(), "NOTIFICATION");
    EXPECT_FALSE(popup.panelAction->IsActiveSelf()) << "no label, no action button";
    popup.OnBackClicked();
    EXPECT_EQ(opened, std::vector<std::string>{"https://dravelin.invalid/gift"});

    Show({.Id = "Bare", .HideBack = true});
    EXPECT_TRUE(popup.panelBack->IsActiveSelf()) << "without an action, back is the way out";
    popup.OnBackClicked();
    Settle();

    // With a labelled action HideBack is honoured. Calling the back handler all the same closes
    // the popup without opening the address, so the count stays at the one from the gift, and it
    // marks the record as read under a key that ends in its id.
    Show({.Id = "Plain",
          .ActionLabel = "READ",
          .Action = "OpenURL",
          .ActionParam = "https://dravelin.invalid/plain",
          .HideBack = true});
    EXPECT_FALSE(popup.panelBack->IsActiveSelf());
    popup.OnBackClicked();
    Settle();
    EXPECT_EQ(opened.size(), 1u) << "an ordinary back only closes";
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_TRUE(GameEngineStorage::Instance()->plist.ContainsKey("NotificationRead_Plain"));
}

}  // namespace
}  // namespace dravelin
