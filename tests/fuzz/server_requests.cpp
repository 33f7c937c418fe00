// The bytes of a connection to the server's port as its HTTP reading takes them: the head and the
// body within the server's limits, then the body as a function's arguments.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <boost/beast/http.hpp>
#include <nlohmann/json.hpp>

#include "protocol/requests.h"
#include "server/core/arguments.h"
#include "server/core/refusal.h"

namespace {

namespace http = boost::beast::http;

// As the server reads a request.
constexpr std::uint32_t kMaxHeaderBytes = 8 << 10;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    while (!input.empty()) {
        http::request_parser<http::string_body> parser;
        parser.header_limit(kMaxHeaderBytes);
        parser.body_limit(dravelin::request::kMaxBodyBytes);
        parser.eager(true);
        boost::beast::error_code error;
        while (!input.empty() && !parser.is_done() && !error) {
            const std::size_t used =
                parser.put(boost::asio::buffer(input.data(), input.size()), error);
            if (used == 0 && !error) break;
            input.remove_prefix(used);
        }
        if (!parser.is_done() || error) return 0;
        const auto request = parser.release();
        try {
            const dravelin::Json body = dravelin::server::ParseBody(request.body());
            (void)dravelin::server::Arguments(body).TextOrEmpty("TitleId");
        } catch (const dravelin::server::Refusal&) {
        }
    }
    return 0;
}
