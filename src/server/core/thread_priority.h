#pragma once

namespace dravelin::server {

/// The cores that this process may run on: fewer than the machine has when it is bound to some.
[[nodiscard]] int UsableCores();

/// From now on the calling thread runs on what every other thread of the machine leaves of the
/// cores, at the least priority that the system gives without rights. For work that a stranger may
/// ask for in any amount, so that it slows no one else's. It cannot be raised again.
void LowerThisThreadsPriority();

}  // namespace dravelin::server
