/*
 * Gives each disconnect cause a text equal to its enumerator; the views point to string literals
 * and so stay valid for the whole run.
 */
#include "platform/services/realtime/realtime_client.h"

namespace dravelin {

std::string_view NameOf(DisconnectCause cause) {
    switch (cause) {
        case DisconnectCause::None: return "None";
        case DisconnectCause::ExceptionOnConnect: return "ExceptionOnConnect";
        case DisconnectCause::Exception: return "Exception";
        case DisconnectCause::ServerTimeout: return "ServerTimeout";
        case DisconnectCause::ClientTimeout: return "ClientTimeout";
        case DisconnectCause::DisconnectByServerLogic: return "DisconnectByServerLogic";
        case DisconnectCause::InvalidAuthentication: return "InvalidAuthentication";
        case DisconnectCause::DisconnectByClientLogic: return "DisconnectByClientLogic";
    }
    // The switch has no default, so compilers can warn of a missing cause; only a value outside
    // the enumeration gets here.
    return "Unknown";
}

}  // namespace dravelin
