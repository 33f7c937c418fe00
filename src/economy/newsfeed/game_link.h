#pragma once

#include <string_view>

namespace dravelin {

/// Addresses of the game's own ways to play, for news and offers that lead into the game rather
/// than out to the web: "dravelin://worldcup" goes where the hub's World Cup card goes, and
/// "dravelin://leaguekits" to the team editor's leagues, where a league's kit is loaded.
namespace game_link {

inline constexpr std::string_view kScheme = "dravelin://";

bool IsGameLink(std::string_view url);
/// Goes there as the hub's card of that name does. False when no card has that name, when it is
/// locked, or when there are no menus.
bool Open(std::string_view url);

}  // namespace game_link
}  // namespace dravelin
