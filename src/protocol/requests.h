#pragma once

#include <cstddef>
#include <string_view>

/// A request is a POST of a JSON object to `kPath` and one of these names. docs/protocol.md lists
/// their fields.
namespace dravelin::request {

inline constexpr std::string_view kPath = "/api/";
/// The "Authorization" header is this and the session ticket.
inline constexpr std::string_view kTicketPrefix = "Bearer ";
inline constexpr std::string_view kCatalogVersion = "1.0";
inline constexpr std::size_t kMaxBodyBytes = 256 << 10;
/// A device id is a secret, so one that could be guessed is refused.
inline constexpr std::size_t kMinDeviceIdLength = 32;

// Without a session
inline constexpr std::string_view kLoginWithDevice = "LoginWithDevice";
inline constexpr std::string_view kLoginWithPassword = "LoginWithPassword";
inline constexpr std::string_view kLoginWithSocialNetwork = "LoginWithSocialNetwork";
inline constexpr std::string_view kLoginWithGameServices = "LoginWithGameServices";
inline constexpr std::string_view kSendRecoveryMail = "SendRecoveryMail";

// The account
inline constexpr std::string_view kLinkDevice = "LinkDevice";
inline constexpr std::string_view kUnlinkDevice = "UnlinkDevice";
inline constexpr std::string_view kLinkSocialNetwork = "LinkSocialNetwork";
inline constexpr std::string_view kLinkGameServices = "LinkGameServices";
inline constexpr std::string_view kAddCredentials = "AddCredentials";
inline constexpr std::string_view kSetDisplayName = "SetDisplayName";
inline constexpr std::string_view kSetAvatarUrl = "SetAvatarUrl";
inline constexpr std::string_view kRegisterPushToken = "RegisterPushToken";

// Data
inline constexpr std::string_view kGetPlayerInfo = "GetPlayerInfo";
inline constexpr std::string_view kGetTitleData = "GetTitleData";
inline constexpr std::string_view kGetPlayerData = "GetPlayerData";
inline constexpr std::string_view kGetReadOnlyData = "GetReadOnlyData";
inline constexpr std::string_view kUpdatePlayerData = "UpdatePlayerData";
inline constexpr std::string_view kCallFunction = "CallFunction";
inline constexpr std::string_view kWriteEvent = "WriteEvent";
inline constexpr std::string_view kGetNews = "GetNews";

// Economy
inline constexpr std::string_view kGetCatalog = "GetCatalog";
inline constexpr std::string_view kGetStore = "GetStore";
inline constexpr std::string_view kGetInventory = "GetInventory";
inline constexpr std::string_view kPurchaseItem = "PurchaseItem";
inline constexpr std::string_view kConsumeItem = "ConsumeItem";

// Other players
inline constexpr std::string_view kGetFriends = "GetFriends";
inline constexpr std::string_view kAddFriend = "AddFriend";
inline constexpr std::string_view kRemoveFriend = "RemoveFriend";
inline constexpr std::string_view kGetLeaderboard = "GetLeaderboard";

}  // namespace dravelin::request
