#pragma once

#include "online/network_listener.h"
#include "platform/scene/component.h"

namespace dravelin {

/// A scene component that hears the network manager: every operation is empty, so a component
/// derived from it overrides only the few it cares for. Registering with the manager, and
/// unregistering before it is destroyed, is the derived component's duty.
class NetworkManagerListenerComponent : public Component, public INetworkManagerListener {};

}  // namespace dravelin
