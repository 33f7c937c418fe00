#pragma once

#include "server/core/call.h"

// Boards that start again on their schedule, and pay their places when they do.

namespace dravelin::server {

/// Gives every board of the content its schedule; one whose schedule changed starts its next
/// period from now.
void PrepareBoards(const Call& call);

/// Resets every board whose reset time has come, also those that came while the server did not
/// run: the places of the ending version are paid once, as prize rewards, and the board starts
/// again empty with its next reset in the future.
void CatchUpBoards(const Call& call);

/// None for a board that never resets, or that the content does not know.
std::optional<UtcTime> NextResetOf(const Call& call, std::string_view statistic);
/// The board of the league that the player's rank is in; null when that league has none.
const BoardRule* LeagueBoardOf(const Call& call);

/// The running version of the board, which counts from 1.
std::int64_t VersionOf(const Call& call, std::string_view statistic);

}  // namespace dravelin::server
