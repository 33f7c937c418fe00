#pragma once

#include "server/core/call.h"

namespace dravelin::server {

/// Gives back the stakes of the battles that the server's stop cut off: those in which nobody has
/// yet been paid from the pot or given up. Their rooms lived only in the stopped server, so no
/// side can win them; a report that comes later finds its seat settled and is paid nothing more.
void ReturnStakesOfCutOffBattles(const Call& call);

}  // namespace dravelin::server
