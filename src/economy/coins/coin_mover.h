#pragma once

#include "platform/scene/node.h"

namespace dravelin {

/// Where coins fly from one label to another, as the screens drive it. It has no coins.
class CoinMover : public Component {
public:
    Handle<Node> from, to;
    /// Coins still to spawn; negative for no limit.
    int count = -1;

    /// A null end stays as it is.
    void Spawn(Node* /*from*/, Node* /*to*/) {}
    void Reset() {}
    bool IsActive() const { return false; }
};

}  // namespace dravelin
