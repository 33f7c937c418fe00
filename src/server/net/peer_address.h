#pragma once

#include <string>
#include <string_view>

namespace dravelin::server {

/// What the limits of one client count by: an IPv4 address, or the /64 of an IPv6 one, since one
/// household or machine is given a whole /64. An IPv4 address mapped into IPv6 counts as itself,
/// and a port after the address, as "203.0.113.9:5000" or "[2001:db8::1]:5000", counts for
/// nothing. Empty for what is no address.
std::string PeerOf(std::string_view address);

/// The network of a peer, by which connections are cut to make room: the /48 of an IPv6 /64, as
/// one site is given, and an IPv4 address itself.
std::string NetworkOf(const std::string& peer);

/// The block of a peer, whose addresses take turns together at slow work: the /16 of an IPv4
/// address and the /32 of an IPv6 /64, about the least that a provider is given, so that however
/// many addresses a flood has from one provider, they count as one. Empty for what is no peer.
std::string BlockOf(const std::string& peer);

/// The client that a proxy names in X-Forwarded-For, all its lines joined with commas: the
/// right-most entry that is not the proxy itself, since each proxy appends the address it heard
/// from, and the entries before that are the client's own claims. Empty when it is no address.
std::string ForwardedPeer(std::string_view header, std::string_view proxy);

}  // namespace dravelin::server
