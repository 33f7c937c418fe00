#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/texture.h"
#include "platform/system/clock.h"

namespace dravelin {

class GameEngineItemDefinition;
struct GameEngineStoreItem;

/// Flags: a notification has one, a menu allows several.
enum class NotificationType {
    None = 0,
    Notification = 1,
    Reward = 2,
    Offer = 4,
    Wheel = 8,
    News = 16,
    Challenge = 32,
};

constexpr NotificationType operator|(NotificationType a, NotificationType b) {
    return static_cast<NotificationType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool SharesFlag(NotificationType a, NotificationType b) {
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

/// "Notification", "Reward", ... or the number of a mixed set.
std::string NameOf(NotificationType type);

/// A message to the player, or an item of the title's news. The backend sends it as JSON whose
/// keys are the field names; a key that is missing keeps the default.
struct GameEnginePlayerAccountNotification {
    using NotificationType = dravelin::NotificationType;

    std::string Id;
    NotificationType Type = NotificationType::Notification;
    std::string Title, Message, TopHeader;
    /// For analytics only.
    std::string RewardCurrency;
    int RewardCurrencyValue = 0;
    std::string RewardItem;
    std::string PurchaseItem, PurchaseStoreId, PurchaseOpenStoreId;
    std::string PurchaseOriginalStoreId, PurchaseOriginalItem;
    /// Not shown to a player who owns this item of `PurchaseStoreId`.
    std::string SkipItem;
    bool ShowOriginalPrice = false;
    bool ShowBundleContents = true;
    /// Dropped on arrival.
    bool Test = false;
    std::string OriginalPriceOverride;
    /// No action button when empty.
    std::string ActionLabel;
    std::string Action;
    std::string ActionParam;
    bool HideBack = false;
    std::string Sound, Image, ImageURL;
    /// Seconds after which a read notification may show again; 0 is never.
    int ShowAgain = 0;
    /// Comma-separated screen locations.
    std::string Location;
    std::string Platform;
    int MinRank = 0;
    std::string GameVersionMin, GameVersionMax;
    std::string AnalyticsName;
    std::optional<UtcTime> Timestamp;
    /// Logs why it is not shown.
    bool DebugNotification = false;
    bool MessageCenter = false;
    std::string MessageCenterText, MessageCenterTitle, MessageCenterHeader;

    // Kept on the device only

    GameEngineItemDefinition* ItemDefinition = nullptr;
    GameEngineItemDefinition* ItemDefinitionOriginal = nullptr;
    std::shared_ptr<GameEngineStoreItem> StoreItem, StoreItemOriginal;
    TextureRef texture;
    bool IsTitleNews = false;
    bool isEgliable = false;
    bool storeConfigured = false;

    void Fields(auto&& field) {
        field("Id", Id);
        field("Type", Type);
        field("Title", Title);
        field("Message", Message);
        field("TopHeader", TopHeader);
        field("RewardCurrency", RewardCurrency);
        field("RewardCurrencyValue", RewardCurrencyValue);
        field("RewardItem", RewardItem);
        field("PurchaseItem", PurchaseItem);
        field("PurchaseStoreId", PurchaseStoreId);
        field("PurchaseOpenStoreId", PurchaseOpenStoreId);
        field("PurchaseOriginalStoreId", PurchaseOriginalStoreId);
        field("PurchaseOriginalItem", PurchaseOriginalItem);
        field("SkipItem", SkipItem);
        field("ShowOriginalPrice", ShowOriginalPrice);
        field("ShowBundleContents", ShowBundleContents);
        field("Test", Test);
        field("OriginalPriceOverride", OriginalPriceOverride);
        field("ActionLabel", ActionLabel);
        field("Action", Action);
        field("ActionParam", ActionParam);
        field("HideBack", HideBack);
        field("Sound", Sound);
        field("Image", Image);
        field("ImageURL", ImageURL);
        field("ShowAgain", ShowAgain);
        field("Location", Location);
        field("Platform", Platform);
        field("MinRank", MinRank);
        field("GameVersionMin", GameVersionMin);
        field("GameVersionMax", GameVersionMax);
        field("AnalyticsName", AnalyticsName);
        field("Timestamp", Timestamp);
        field("DebugNotification", DebugNotification);
        field("MessageCenter", MessageCenter);
        field("MessageCenterText", MessageCenterText);
        field("MessageCenterTitle", MessageCenterTitle);
        field("MessageCenterHeader", MessageCenterHeader);
    }

    /// False for a test notification, which is then dropped. Starts the image's download.
    bool InitNotification();
    bool IsEligible();
    /// Finds the items that the notification names; true once they are all there.
    bool ConfigureStore();
    void Replace();
    /// As a popup, here and now.
    bool CanShowNotification();
    bool CanShowInMessageCenter();
    bool IsRead() const;
    void MarkRead() const;
    /// Tells the server; title news stay as they are.
    void MarkComplete(bool completed) const;
    /// The header, title and text of the message centre, with the popup's as fall-backs.
    std::string MessageCenterRowTitle() const;
    const std::string& MessageCenterRowText() const {
        return MessageCenterText.empty() ? Message : MessageCenterText;
    }
    std::string ReadKey() const { return "NotificationRead_" + Id; }
};

/// Whether dotted version `a` is lower than `b`, number by number.
bool IsLowerVersion(std::string_view a, std::string_view b);

}  // namespace dravelin
