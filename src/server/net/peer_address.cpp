/*
 * Turns address text into the strings that clients are counted by. Text from outside goes through
 * AddressIn, which drops brackets and ports and unmaps IPv4, so that one client has one spelling.
 * PeerOf makes the key; NetworkOf and BlockOf take such a key, not a raw address, and widen it,
 * knowing an IPv6 one by the "/64" at its end. ForwardedPeer picks one entry of a proxy's list and
 * returns it in the same form.
 */
#include "server/net/peer_address.h"

#include <algorithm>
#include <optional>

#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/network_v4.hpp>
#include <boost/asio/ip/network_v6.hpp>

namespace dravelin::server {
namespace {

namespace ip = boost::asio::ip;

constexpr unsigned short kIpv6PeerBits = 64;
constexpr unsigned short kIpv6NetworkBits = 48;
constexpr unsigned short kIpv4BlockBits = 16;
constexpr unsigned short kIpv6BlockBits = 32;

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    // Blank text has to leave here, since substr throws when it starts at npos.
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Checks the form only, one to five digits; the number itself is never used.
bool IsPort(std::string_view text) {
    return !text.empty() && text.size() <= 5 &&
           std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// "203.0.113.9", "203.0.113.9:5000", "2001:db8::1", "[2001:db8::1]" or "[2001:db8::1]:5000".
std::optional<ip::address> AddressIn(std::string_view text) {
    text = Trimmed(text);
    if (text.starts_with('[')) {
        const std::size_t close = text.find(']');
        if (close == text.npos) return std::nullopt;
        const std::string_view after = text.substr(close + 1);
        if (!after.empty() && !(after.starts_with(':') && IsPort(after.substr(1)))) {
            return std::nullopt;
        }
        // For "[2001:db8::1]:5000" the bracket closes at index 12, so the 11 characters between
        // the brackets remain.
        text = text.substr(1, close - 1);
    } else if (std::ranges::count(text, ':') == 1) {
        // A single colon can only part an IPv4 address from its port, as IPv6 text has at least
        // two. A bare "2001:db8::1" has three and goes to the parser whole.
        const std::size_t colon = text.find(':');
        if (!IsPort(text.substr(colon + 1))) return std::nullopt;
        text = text.substr(0, colon);
    }
    boost::system::error_code error;
    const ip::address parsed = ip::make_address(std::string(text), error);
    if (error) return std::nullopt;
    // Left as IPv6, mapped addresses would all fall into the same /64, and every IPv4 client that
    // arrives this way would count as one.
    if (parsed.is_v6() && parsed.to_v6().is_v4_mapped()) {
        return ip::make_address_v4(ip::v4_mapped, parsed.to_v6());
    }
    return parsed;
}

}  // namespace

std::string PeerOf(std::string_view address) {
    const std::optional<ip::address> parsed = AddressIn(address);
    if (!parsed) return {};
    if (parsed->is_v4()) return parsed->to_string();
    // canonical() clears the bits after the prefix, so 2001:db8::1 and 2001:db8::2 both become
    // "2001:db8::/64".
    return ip::make_network_v6(parsed->to_v6(), kIpv6PeerBits).canonical().to_string();
}

std::string NetworkOf(const std::string& peer) {
    // IPv4 and empty keys lack the suffix and come back unchanged; "2001:db8:1:2::/64" becomes
    // "2001:db8:1::/48".
    if (!peer.ends_with('/' + std::to_string(kIpv6PeerBits))) return peer;
    boost::system::error_code error;
    const ip::network_v6 network = ip::make_network_v6(peer, error);
    if (error) return peer;
    return ip::make_network_v6(network.address(), kIpv6NetworkBits).canonical().to_string();
}

std::string BlockOf(const std::string& peer) {
    boost::system::error_code error;
    if (peer.ends_with('/' + std::to_string(kIpv6PeerBits))) {
        const ip::network_v6 network = ip::make_network_v6(peer, error);
        if (error) return {};
        return ip::make_network_v6(network.address(), kIpv6BlockBits).canonical().to_string();
    }
    const ip::address_v4 address = ip::make_address_v4(peer, error);
    if (error) return {};
    return ip::make_network_v4(address, kIpv4BlockBits).canonical().to_string();
}

std::string ForwardedPeer(std::string_view header, std::string_view proxy) {
    const std::optional<ip::address> proxyAddress = AddressIn(proxy);
    while (!header.empty()) {
        const std::size_t comma = header.rfind(',');
        const std::string_view entry = comma == header.npos ? header : header.substr(comma + 1);
        header = header.substr(0, comma == header.npos ? 0 : comma);
        if (Trimmed(entry).empty()) continue;
        const std::optional<ip::address> address = AddressIn(entry);
        // The first test matters when the proxy's own address cannot be read: two empty optionals
        // compare equal, and a malformed entry would be skipped as if it were the proxy.
        if (address && address == proxyAddress) continue;
        // A malformed entry ends the search, because what stands further left may be the client's
        // own invention.
        return address ? PeerOf(entry) : "";
    }
    return {};
}

}  // namespace dravelin::server
