#pragma once

namespace dravelin {

class Node;

/// Fills the stands with fans, flags and flashing cameras. "SpectatorsTop" holds the standing
/// gallery under the roof, which play can do without, and "SpectatorsBottom" the lower tier of the
/// far stand. Ticker tape falls from "FlagsParticlesTop" and "FlagsParticlesBottom".
void BuildCrowd(Node& stadium);

}  // namespace dravelin
