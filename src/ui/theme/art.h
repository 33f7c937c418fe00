/*
 * Gives the interface's signs and pictures compile-time names for their paths, so that a misspelt
 * name fails to build instead of turning up as a missing picture at run time. The widget builders
 * take these as their `art` argument. Two parts of a path matter to buttons.cpp: the folder
 * decides whether a button's picture takes the ink's colour, and what follows the last slash names
 * an icon button's node. The views point at string literals, so they stay valid for the whole run
 * and can be copied and kept freely.
 */
#pragma once

#include <string_view>

/// White signs, to be tinted. Like every picture they go by their path below content/art/.
namespace dravelin::theme::icon {

// `AddIcon` in buttons.cpp compares the start of a path with this: "icons/lock" matches and is
// tinted with the ink, while "pictures/coin" does not and is tinted white. The paths below spell
// the folder out again, so a new folder name has to be put here and in each of them.
inline constexpr std::string_view kFolder = "icons/";

// The last part shows up in the node tree: `Box::IconButton` with this path names its node "Button
// add_friend", so a renamed picture also renames such buttons.
inline constexpr std::string_view kAddFriend = "icons/add_friend";
inline constexpr std::string_view kBack = "icons/back";
inline constexpr std::string_view kBall = "icons/ball";
inline constexpr std::string_view kCamera = "icons/camera";
inline constexpr std::string_view kCheck = "icons/check";
inline constexpr std::string_view kClock = "icons/clock";
inline constexpr std::string_view kClose = "icons/close";
inline constexpr std::string_view kDown = "icons/down";
inline constexpr std::string_view kDownload = "icons/download";
inline constexpr std::string_view kEdit = "icons/edit";
inline constexpr std::string_view kExit = "icons/exit";
inline constexpr std::string_view kFastForward = "icons/fast_forward";
inline constexpr std::string_view kForward = "icons/forward";
inline constexpr std::string_view kFriends = "icons/friends";
inline constexpr std::string_view kGamepad = "icons/gamepad";
inline constexpr std::string_view kGift = "icons/gift";
inline constexpr std::string_view kGlobe = "icons/globe";
inline constexpr std::string_view kHelp = "icons/help";
inline constexpr std::string_view kHome = "icons/home";
inline constexpr std::string_view kInfo = "icons/info";
inline constexpr std::string_view kLock = "icons/lock";
inline constexpr std::string_view kMail = "icons/mail";
inline constexpr std::string_view kMinus = "icons/minus";
inline constexpr std::string_view kMusic = "icons/music";
inline constexpr std::string_view kMute = "icons/mute";
inline constexpr std::string_view kNews = "icons/news";
inline constexpr std::string_view kPause = "icons/pause";
inline constexpr std::string_view kPlay = "icons/play";
inline constexpr std::string_view kPlus = "icons/plus";
inline constexpr std::string_view kProfile = "icons/profile";
inline constexpr std::string_view kRanking = "icons/ranking";
inline constexpr std::string_view kRecord = "icons/record";
inline constexpr std::string_view kRefresh = "icons/refresh";
inline constexpr std::string_view kRewind = "icons/rewind";
inline constexpr std::string_view kSearch = "icons/search";
inline constexpr std::string_view kSettings = "icons/settings";
inline constexpr std::string_view kShare = "icons/share";
inline constexpr std::string_view kShirt = "icons/shirt";
inline constexpr std::string_view kShop = "icons/shop";
inline constexpr std::string_view kSound = "icons/sound";
inline constexpr std::string_view kStar = "icons/star";
inline constexpr std::string_view kStep = "icons/step";
inline constexpr std::string_view kStepBack = "icons/step_back";
inline constexpr std::string_view kStop = "icons/stop";
inline constexpr std::string_view kSwap = "icons/swap";
inline constexpr std::string_view kTrash = "icons/trash";
inline constexpr std::string_view kTrophy = "icons/trophy";
inline constexpr std::string_view kUp = "icons/up";
inline constexpr std::string_view kVideo = "icons/video";
inline constexpr std::string_view kWarning = "icons/warning";

}  // namespace dravelin::theme::icon

/// Coloured pictures, all square.
namespace dravelin::theme::picture {

// Shares its constant's name with `icon::kBall`, as several others here do with theirs. The
// namespace chosen changes more than the picture: a text button paints the icon in its ink and
// leaves this one in its own colours.
inline constexpr std::string_view kBall = "pictures/ball";
inline constexpr std::string_view kBusy = "pictures/busy";
inline constexpr std::string_view kCash = "pictures/cash";
inline constexpr std::string_view kCashStack = "pictures/cash_stack";
inline constexpr std::string_view kCoin = "pictures/coin";
inline constexpr std::string_view kCoins = "pictures/coins";
inline constexpr std::string_view kEnergy = "pictures/energy";
inline constexpr std::string_view kFriends = "pictures/friends";
inline constexpr std::string_view kGift = "pictures/gift";
/// A white shirt, and its outline, for tinting in a team's colour.
inline constexpr std::string_view kKitShirt = "pictures/kit_shirt";
// `AddIcon` would tint this white, as it is not in the icons' folder, so a team's colour has to be
// set on the element itself.
inline constexpr std::string_view kKitShirtEdge = "pictures/kit_shirt_edge";
inline constexpr std::string_view kMail = "pictures/mail";
inline constexpr std::string_view kPlayer = "pictures/player";
inline constexpr std::string_view kRanking = "pictures/ranking";
inline constexpr std::string_view kRankingDaily = "pictures/ranking_daily";
inline constexpr std::string_view kRankingWeekly = "pictures/ranking_weekly";
inline constexpr std::string_view kRankingLeague = "pictures/ranking_league";
inline constexpr std::string_view kRankingDefault = "pictures/ranking_default";
// `Box::Card` adds this to its stage before the card's own picture, which therefore lies over it.
inline constexpr std::string_view kRays = "pictures/rays";
inline constexpr std::string_view kShirt = "pictures/shirt";
inline constexpr std::string_view kShop = "pictures/shop";
inline constexpr std::string_view kSpin = "pictures/spin";
inline constexpr std::string_view kStar = "pictures/star";
inline constexpr std::string_view kTrophy = "pictures/trophy";
inline constexpr std::string_view kVideo = "pictures/video";

}  // namespace dravelin::theme::picture
