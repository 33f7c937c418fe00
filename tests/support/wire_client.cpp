/*
 * Sends HTTP requests through one reused libcurl handle and turns the answers into Json. `Run` and
 * `LogIn` go through `Ask`, and that through `Fetch`, which builds and sends the request. `LogIn`
 * stores the ticket that later calls carry in their Authorization header.
 */
#include "support/wire_client.h"

#include <algorithm>
#include <vector>

#include <curl/curl.h>

#include "protocol/errors.h"
#include "protocol/requests.h"

namespace dravelin {
namespace {

constexpr long kTimeLimitSeconds = 30;

// curl may call this several times for one answer, and takes any other return value than the bytes
// it passed as a failure.
std::size_t Append(char* bytes, std::size_t size, std::size_t count, void* text) {
    static_cast<std::string*>(text)->append(bytes, size * count);
    return size * count;
}

}  // namespace

WireClient::WireClient(std::string serverUrl)
    : url(std::move(serverUrl)), curl_(curl_easy_init(), curl_easy_cleanup) {}

WireClient::Response WireClient::Fetch(const std::string& path,
                                       const std::optional<std::string>& body) {
    const std::string authorization =
        "Authorization: " + (ticket.empty() ? "" : std::string(request::kTicketPrefix) + ticket);
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        curl_slist_append(nullptr, authorization.c_str()), curl_slist_free_all);
    std::vector<std::string> forwarded;
    for (std::size_t at = 0; at < forwardedFor.size();) {
        // "a\nb" gives one header for "a" and one for "b"; without a further line break the end
        // falls back to the size, which ends the loop.
        const std::size_t end = std::min(forwardedFor.find('\n', at), forwardedFor.size());
        forwarded.push_back("X-Forwarded-For: " + forwardedFor.substr(at, end - at));
        // The list already has a head, which appending does not change, so the result can go
        // unused.
        curl_slist_append(headers.get(), forwarded.back().c_str());
        at = end + 1;
    }
    Response response;
    const auto set = [&](CURLoption option, auto value) {
        curl_easy_setopt(curl_.get(), option, value);
    };
    // Clears the last request's options, so that a GET does not repeat an earlier body, but keeps
    // the open connection for reuse.
    curl_easy_reset(curl_.get());
    set(CURLOPT_URL, (url + path).c_str());
    set(CURLOPT_PATH_AS_IS, 1L);
    set(CURLOPT_PROXY, "");
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_TIMEOUT, kTimeLimitSeconds);
    set(CURLOPT_HTTPHEADER, headers.get());
    set(CURLOPT_WRITEFUNCTION, Append);
    set(CURLOPT_WRITEDATA, &response.body);
    if (!trustedCertificate.empty()) set(CURLOPT_CAINFO, trustedCertificate.c_str());
    // The "host!" prefix makes curl take the rest as an address, not as the name of a network
    // interface.
    if (!sourceAddress.empty()) set(CURLOPT_INTERFACE, ("host!" + sourceAddress).c_str());
    if (body) {
        set(CURLOPT_POSTFIELDSIZE, static_cast<long>(body->size()));
        set(CURLOPT_POSTFIELDS, body->data());
    }
    // A failed transfer drops any partial body and leaves the status 0; an HTTP error status still
    // counts as an answer.
    if (curl_easy_perform(curl_.get()) != CURLE_OK) return {};
    long status = 0;
    curl_easy_getinfo(curl_.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    return response;
}

Json WireClient::Ask(std::string_view name, const Json& fields) {
    const Response response = Fetch(std::string(request::kPath).append(name), fields.dump());
    if (response.status == 0) return {{"Error", BackendError::kConnectionFailed}};
    return Json::parse(response.body);
}

Json WireClient::Run(std::string_view function, const Json& arguments) {
    Json answer =
        Ask(request::kCallFunction, {{"FunctionName", function}, {"FunctionParameter", arguments}});
    return answer.contains("Error") ? answer : std::move(answer["FunctionResult"]);
}

Json WireClient::LogIn(const std::string& device) {
    // The added dashes bring even a short name to the minimum length, and the same name still
    // gives the same id.
    Json answer = Ask(request::kLoginWithDevice,
                      {{"AndroidDeviceId", device + std::string(request::kMinDeviceIdLength, '-')},
                       {"CreateAccount", true}});
    // An answer without these fields, such as an error, empties both and so forgets an earlier
    // login.
    ticket = answer.value("SessionTicket", "");
    playerId = answer.value("BackendId", "");
    return answer;
}

Json AllPlayerInfo() {
    Json flags;
    for (const char* flag :
         {"GetUserAccountInfo", "GetPlayerProfile", "GetPlayerStatistics", "GetTitleData",
          "GetUserData", "GetUserReadOnlyData", "GetUserInventory", "GetUserVirtualCurrency"}) {
        flags[flag] = true;
    }
    return flags;
}

}  // namespace dravelin
