#include "server/net/peer_address.h"

#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/network_v6.hpp>

namespace dravelin::server {
namespace {

namespace ip = boost::asio::ip;

constexpr unsigned short kIpv6PrefixBits = 64;

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::string PeerOf(std::string_view address) {
    boost::system::error_code error;
    // Proxies may write "[2001:db8::1]".
    if (address.starts_with('[') && address.ends_with(']')) {
        address = address.substr(1, address.size() - 2);
    }
    const ip::address parsed = ip::make_address(std::string(address), error);
    if (error) return {};
    if (parsed.is_v4()) return parsed.to_string();
    const ip::address_v6 v6 = parsed.to_v6();
    if (v6.is_v4_mapped()) return ip::make_address_v4(ip::v4_mapped, v6).to_string();
    return ip::make_network_v6(v6, kIpv6PrefixBits).canonical().to_string();
}

std::string ForwardedPeer(std::string_view header) {
    const std::size_t comma = header.rfind(',');
    return PeerOf(Trimmed(comma == header.npos ? header : header.substr(comma + 1)));
}

}  // namespace dravelin::server
