#pragma once

namespace dravelin {

// Title data gives both as numbers.

enum class CloudRegionCode { eu = 0, us, asia, jp, none, au, usw, sa, cae, kr, in, ru, rue };
enum class ConnectionProtocol { Udp = 0, Tcp = 1, WebSocket = 4, WebSocketSecure = 5 };

}  // namespace dravelin
