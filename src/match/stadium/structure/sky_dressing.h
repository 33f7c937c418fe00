#pragma once

namespace dravelin {

class Node;

/// What floats and blinks above the stadium: the airline's blimp, which circles the roof with its
/// propellers turning and its shadow on the ground; inflated balls that bob over the corners of
/// the roof; and the red lights on top of the floodlight masts.
void BuildSkyDressing(Node& stadium);

}  // namespace dravelin
