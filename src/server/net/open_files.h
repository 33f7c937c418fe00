#pragma once

#include <cstddef>

namespace dravelin::server {

/// Raises the number of files that the process may open to the most the system lets it, so that
/// slow connections meet the server's own bounds, with their eviction, before the process runs out.
/// Returns the number it may open now.
std::size_t RaiseOpenFileLimit();

/// The number of files that the process may open.
std::size_t OpenFileLimit();

/// How many connections fit in `openFiles` while leaving enough for the database, the files
/// served and the mail, at most `most`.
int ConnectionsWithin(std::size_t openFiles, int most);

}  // namespace dravelin::server
