/*
 * Turns the backend's JSON into notification records, keeps them in the account's two lists,
 * playerNotifications and titleNews, and decides when one may be shown. A record goes into its
 * list before InitNotification, which looks for itself there to follow its picture's download.
 * CanShowNotification then runs the checks, and a record that passes goes to
 * OnNotificationReceived; one that lacks its picture is tried again when the picture arrives.
 * Eligibility and store set-up are remembered once they succeed, while a failure is checked afresh
 * on the next call.
 */
#include <charconv>

#include "account/backend/account_backend.h"
#include "account/player_account.h"
#include "data/items/item_registry.h"
#include "data/items/store.h"
#include "data/profile/game_profile.h"
#include "framework/core/game_engine.h"
#include "framework/download/download.h"
#include "framework/helpers/json.h"
#include "framework/helpers/texts.h"
#include "framework/storage/storage.h"
#include "platform/formats/log.h"
#include "protocol/answers.h"

namespace dravelin {
namespace {

using Notification = GameEnginePlayerAccountNotification;

PlayerAccount& TheAccount() { return *PlayerAccount::Instance(); }

UtcTime Now() { return Engine::Get<Clock>().UtcNow(); }

// The format leaves the bracket after the title open, so a reason has to begin with "): ", which
// gives for example "n1(Sale): Not eligible".
void Explain(const Notification& notification, std::string_view reason) {
    if (notification.DebugNotification) {
        LogInfo("{}({}{}", notification.Id, notification.Title, reason);
    }
}

// Drops inner spaces and tabs too and lower-cases the rest, so "Main Menu" becomes "mainmenu".
std::string Trimmed(std::string_view text) {
    std::string kept;
    for (const char c : text) {
        if (c != ' ' && c != '\t')
            kept += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return kept;
}

// Compares whole entries: "Shop, Main Menu" lists "mainmenu" but not "main".
bool ListsLocation(std::string_view locations, std::string_view location) {
    const std::string wanted = Trimmed(location);
    for (const auto part : SplitText(locations, ',')) {
        if (Trimmed(part) == wanted) return true;
    }
    return false;
}

void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value) {
    // The search goes on behind the inserted value, so a value that itself contains the
    // placeholder cannot keep the loop running forever.
    for (auto at = text.find(placeholder); at != text.npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}

/// The records of a JSON list; nothing when the text is no such list.
std::vector<std::shared_ptr<Notification>> ParseList(const std::string& json) {
    std::vector<std::shared_ptr<Notification>> parsed;
    try {
        const Json list = GameEngineJson::Parse(json);
        if (!list.is_array()) return {};
        for (const Json& record : list) {
            // The inner try keeps one unreadable record from costing the rest of the list. Text
            // that is not JSON at all ends in the outer catch.
            try {
                parsed.push_back(
                    std::make_shared<Notification>(GameEngineJson::FromJson<Notification>(record)));
            } catch (const GameEngineJson::Error& error) {
                LogWarning("UpdateNotifications: skipped a notification: {}", error.what());
            }
        }
    } catch (const GameEngineJson::Error&) {
        return {};
    }
    return parsed;
}

}  // namespace

// Combined flags match no case and end as their number: Reward | Offer is 2 | 4, so "6".
std::string NameOf(NotificationType type) {
    switch (type) {
        case NotificationType::None: return "None";
        case NotificationType::Notification: return "Notification";
        case NotificationType::Reward: return "Reward";
        case NotificationType::Offer: return "Offer";
        case NotificationType::Wheel: return "Wheel";
        case NotificationType::News: return "News";
        case NotificationType::Challenge: return "Challenge";
    }
    return std::to_string(static_cast<int>(type));
}

// Compares the parts as numbers from left to right, so "1.9" is lower than "1.10", which a plain
// text comparison would get wrong.
bool IsLowerVersion(std::string_view a, std::string_view b) {
    const auto numbers = [](std::string_view version) {
        std::vector<long> parts;
        for (const auto part : SplitText(version, '.')) {
            // Stays 0 when the part does not start with a number; "3b" reads as 3.
            long value = 0;
            std::from_chars(part.data(), part.data() + part.size(), value);
            parts.push_back(value);
        }
        return parts;
    };
    auto left = numbers(a), right = numbers(b);
    const std::size_t size = std::max(left.size(), right.size());
    // Padding with zeros makes "1.2" equal to "1.2.0"; otherwise the shorter list would count as
    // lower.
    left.resize(size);
    right.resize(size);
    return left < right;
}

// The record

bool Notification::InitNotification() {
    if (PurchaseOriginalItem.empty()) PurchaseOriginalItem = PurchaseItem;
    if (PurchaseOriginalStoreId.empty()) PurchaseOriginalStoreId = PurchaseStoreId;
    // Comes before the download, so a dropped record never starts one.
    if (Test) return false;
    if (!ImageURL.empty()) {
        // The account outlives every download, and the record is shared with its lists.
        std::weak_ptr<Notification> self;
        // The callback needs a weak pointer, which only the lists' shared pointers can give. For a
        // record in neither list, self stays empty and the picture is ignored on arrival.
        for (const auto& known : TheAccount().playerNotifications)
            if (known.get() == this) self = known;
        for (const auto& known : TheAccount().titleNews)
            if (known.get() == this) self = known;
        const std::string url = ImageURL;
        GameEngineDownload::Instance()->DownloadImage(
            url,
            [self, url](TextureRef image) {
                const auto held = self.lock();
                if (!held) return;
                if (!image) {
                    return LogWarning("LoadNewsImage: failed to download '{}' with {}", url,
                                      "no picture");
                }
                held->texture = std::move(image);
                TheAccount().UpdateNotification(*held);
            },
            false);
    }
    return true;
}

// Only a yes is kept in isEgliable. A no is worked out again on the next call, so a player who has
// since reached MinRank gets through.
bool Notification::IsEligible() {
    if (isEgliable) return true;
    const GameEngineBuildConfiguration& build = GameEngine::RequireBuildConfiguration();
    if (!Platform.empty() && Platform != "Android") return false;
    // Both limits are inclusive: with GameVersionMin "2.0" a game at 2.0 passes and one at 1.9
    // does not.
    if (!GameVersionMin.empty() && IsLowerVersion(build.gameVersion, GameVersionMin)) return false;
    if (!GameVersionMax.empty() && IsLowerVersion(GameVersionMax, build.gameVersion)) return false;
    if (MinRank > 0 &&
        GameProfile::Instance()->rankDefinition.GetRankInfo(TheAccount().userProfile.xp()).rank <
            MinRank) {
        return false;
    }
    if (Action == "LinkToFacebook" && !build.isFacebookSDKSupported()) return false;
    return isEgliable = true;
}

// Can be called again after a failure: a lookup is skipped once its definition is set, so the next
// call goes on from what was already found. After a success the whole method is skipped, the
// SkipItem check included.
bool Notification::ConfigureStore() {
    if (storeConfigured) return true;
    const PlayerAccount& account = TheAccount();
    const auto fail = [this](const std::string& reason) {
        Explain(*this, reason);
        return false;
    };
    if (!SkipItem.empty() && !PurchaseStoreId.empty()) {
        if (const GameEngineStore* store = account.GetStore(PurchaseStoreId)) {
            const auto owned = store->GetStoreItem(SkipItem);
            if (owned && owned->itemDefinition && owned->itemDefinition->instancesCount() > 0) {
                return fail("): SkipItem '" + SkipItem + "' already owned");
            }
        }
    }
    const auto lookUp = [&](const std::string& storeId, const std::string& itemId,
                            std::shared_ptr<GameEngineStoreItem>& storeItem,
                            GameEngineItemDefinition*& definition) {
        const GameEngineStore* store = account.GetStore(storeId);
        if (!store) return fail("): PurchaseStoreId '" + storeId + "' not (yet) available");
        storeItem = store->GetStoreItem(itemId);
        if (!storeItem) {
            return fail("): PurchaseItem '" + itemId + "' from PurchaseStoreId '" + storeId +
                        "' not (yet) available");
        }
        definition = storeItem->itemDefinition;
        Replace();
        return true;
    };
    if (!ItemDefinition && !PurchaseItem.empty() &&
        !lookUp(PurchaseStoreId, PurchaseItem, StoreItem, ItemDefinition)) {
        return false;
    }
    if (!ItemDefinitionOriginal && !PurchaseOriginalItem.empty() &&
        !lookUp(PurchaseOriginalStoreId, PurchaseOriginalItem, StoreItemOriginal,
                ItemDefinitionOriginal)) {
        return false;
    }
    if (!ItemDefinition && !RewardItem.empty()) {
        ItemDefinition = Items::Instance()->GetItemDefinitionByID(RewardItem);
        if (!ItemDefinition) return fail("): RewardItem '" + RewardItem + "' not available");
        Replace();
    }
    return storeConfigured = true;
}

void Notification::Replace() {
    for (std::string* text : {&Message, &Title, &ActionLabel}) {
        if (ItemDefinition) ReplaceAll(*text, "$ITEMNAME$", ItemDefinition->itemName);
        if (ItemDefinitionOriginal) {
            ReplaceAll(*text, "$ORIGINALITEMNAME$", ItemDefinitionOriginal->itemName);
        }
    }
}

bool Notification::CanShowNotification() {
    if (!IsEligible()) {
        Explain(*this, "): Not eligible");
        return false;
    }
    if (!Location.empty() && !ListsLocation(Location, GameEngine::Instance()->location())) {
        return false;
    }
    // Holds even with a negative ShowAgain: an Id that MarkRead put in this list is not shown
    // again while it stays there.
    if (std::ranges::count(TheAccount().notificationShownInSession, Id) > 0) {
        Explain(*this, "): Already shown in session");
        return false;
    }
    if (!ImageURL.empty() && !texture) {
        Explain(*this, "): Image not yet loaded");
        return false;
    }
    if (!ConfigureStore()) return false;
    // An unread record shows at once. A read one shows again if ShowAgain is negative, or if that
    // many seconds have gone by: with 3600, one read 30 minutes ago stays hidden and one read 2
    // hours ago shows.
    if (!IsRead()) return true;
    if (ShowAgain != 0) {
        const UtcTime read = GameEngineStorage::Instance()->plist.getDate(ReadKey(), Now());
        return ShowAgain < 0 || Now() - read > std::chrono::seconds(ShowAgain);
    }
    Explain(*this, "): Already shown, showAgain is 0");
    return false;
}

// Leaves location, read state and picture out of account, so a message stays listed after its
// popup was shown.
bool Notification::CanShowInMessageCenter() {
    if (!MessageCenter) return false;
    if (!IsEligible()) {
        Explain(*this, "): Not eligible");
        return false;
    }
    return ConfigureStore();
}

bool Notification::IsRead() const {
    return GameEngineStorage::Instance()->plist.ContainsKey(ReadKey());
}

// Writes both marks that CanShowNotification reads: the session list blocks a repeat at once, and
// the stored date blocks it in later sessions and starts the ShowAgain time.
void Notification::MarkRead() const {
    TheAccount().notificationShownInSession.push_back(Id);
    GameEngineStorage& storage = *GameEngineStorage::Instance();
    storage.plist.setDate(ReadKey(), Now());
    storage.Save();
}

void Notification::MarkComplete(bool completed) const {
    if (IsTitleNews) return;
    TheAccount().ExecuteServerScript("CompleteNotification", {{"Id", Id}, {"Completed", completed}},
                                     {}, {});
}

// Header and title fall back separately. With TopHeader "SALE" and Title "Coins" the row reads
// "SALE - Coins"; if one is empty, the other stands without the dash.
std::string Notification::MessageCenterRowTitle() const {
    const std::string& header = MessageCenterHeader.empty() ? TopHeader : MessageCenterHeader;
    const std::string& title = MessageCenterTitle.empty() ? Title : MessageCenterTitle;
    if (!header.empty() && !title.empty()) return header + " - " + title;
    if (!title.empty()) return title;
    if (!header.empty()) return header;
    return "NEWS";
}

// The account's lists

using Account = GameEnginePlayerAccount;

// Empties the player's own notifications as well, so GetNotifications has to be called afterwards
// to fill them again.
void Account::GetTitleNews() {
    playerNotifications.clear();
    titleNews.clear();
    const auto onNews = [this](const NewsAnswer& answer) {
        const std::string header = GameEngine::RequireBuildConfiguration().appName;
        for (const NewsItem& item : answer.News) {
            // The brackets turn a body with one JSON object into a list that ParseList accepts. An
            // empty or unreadable body gives an empty list and is skipped.
            auto parsed = ParseList("[" + item.Body + "]");
            if (parsed.empty()) continue;
            const NotificationRef& news = titleNews.emplace_back(std::move(parsed.front()));
            news->Timestamp = item.Timestamp;
            news->IsTitleNews = true;
            // Replaces any Id from the body. ReadKey is built from it, so it has to be set before
            // CanShowNotification looks for the read mark.
            news->Id = item.NewsId;
            // Notification is also the default for a missing key; a type such as Offer is kept.
            if (news->Type == NotificationType::Notification) news->Type = NotificationType::News;
            if (news->Sound.empty()) news->Sound = "News";
            if (news->TopHeader.empty()) {
                std::string upper = header;
                for (char& c : upper)
                    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                news->TopHeader = upper + " NEWS";
            }
            if (!news->InitNotification()) {
                titleNews.pop_back();
                continue;
            }
            if (news->CanShowNotification()) OnNotificationReceived(*news);
        }
    };
    GameEnginePlayerAccountBackend::Instance()->GetTitleNews(onNews, {});
}

void Account::GetNotifications() {
    GameEnginePlayerAccountBackend::Instance()->GetUserReadOnlyData(
        {"Notifications"},
        [this](const UserDataRecords& records) {
            if (const auto found = records.find("Notifications"); found != records.end()) {
                UpdateNotifications(found->second.Value);
            }
        },
        {});
}

void Account::UpdateNotifications(const std::string& json) {
    for (NotificationRef& notification : ParseList(json)) {
        // A known Id keeps its present record, so a repeated answer adds no duplicates, and a
        // changed text under the same Id is not taken over.
        if (HasNotificationWithID(notification->Id)) continue;
        // In the list first, so that its picture's download finds it there.
        playerNotifications.push_back(notification);
        if (!notification->InitNotification()) {
            playerNotifications.pop_back();
            continue;
        }
        if (notification->CanShowNotification()) OnNotificationReceived(*notification);
    }
}

// Without a logged-in player onUpdated is never called. The script's answer is not passed on to
// it.
void Account::CheckForNotifications(OnSuccess onUpdated) {
    if (!IsUserLoggedIn()) return;
    ExecuteServerScript("CheckForNotifications", Json::object(),
                        [onUpdated = std::move(onUpdated)](const Json&) { CallIfSet(onUpdated); },
                        {});
}

void Account::UpdateNotification(GameEnginePlayerAccountNotification& notification) {
    if (notification.CanShowNotification()) OnNotificationReceived(notification);
}

bool Account::HasNotificationWithID(std::string_view id) const {
    const auto has = [id](const auto& list) {
        return std::ranges::any_of(list, [id](const auto& known) { return known->Id == id; });
    };
    return has(playerNotifications) || has(titleNews);
}

// Player notifications come before title news, each in list order, and the first that can be shown
// wins. Offer | Wheel is 12, so an Offer (4) matches and a Reward (2) does not.
Account::NotificationRef Account::GetNotificationForTypes(NotificationType types) {
    for (const auto* list : {&playerNotifications, &titleNews}) {
        for (const NotificationRef& notification : *list) {
            if (SharesFlag(notification->Type, types) && notification->CanShowNotification()) {
                return notification;
            }
        }
    }
    return nullptr;
}

bool Account::HasUnreadMessageCenterNotifications() {
    return std::ranges::any_of(GetMessageCenterNotifications(),
                               [](const NotificationRef& shown) { return !shown->IsRead(); });
}

bool Account::HasMessageCenterContent() { return !GetMessageCenterNotifications().empty(); }

std::vector<Account::NotificationRef> Account::GetMessageCenterNotifications() {
    std::vector<NotificationRef> listed;
    for (const auto* list : {&playerNotifications, &titleNews}) {
        for (const NotificationRef& notification : *list) {
            if (notification->CanShowInMessageCenter()) listed.push_back(notification);
        }
    }
    return listed;
}

}  // namespace dravelin
