#pragma once

#include <string>
#include <string_view>

namespace dravelin::server {

/// What the limits of one client count by: an IPv4 address, or the /64 of an IPv6 one, since one
/// household or machine is given a whole /64. An IPv4 address mapped into IPv6 counts as itself.
/// Empty for what is no address.
std::string PeerOf(std::string_view address);

/// The client that a proxy names in X-Forwarded-For: the last address of the list, which the
/// proxy added itself, the ones before it being the client's own claims. Empty when it is no
/// address.
std::string ForwardedPeer(std::string_view header);

}  // namespace dravelin::server
