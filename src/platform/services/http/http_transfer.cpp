/*
 * Sets up one libcurl easy handle from a request and turns its outcome into a response. While the
 * handle runs, libcurl passes each piece of the body to Receive; afterwards TakeResponse reads the
 * status and hands the body over. Libcurl keeps plain pointers to the object, its error text and
 * its header list, so the object must outlast the transfer in place.
 */
#include "platform/services/http/http_transfer.h"

#include <fmt/core.h>

namespace dravelin {
namespace {

constexpr long kMaxRedirects = 5;
constexpr long kConnectSeconds = 10;
/// Sockets are read once a frame, so a small buffer would cap the speed.
constexpr long kBufferBytes = 256 << 10;

/// Empty when the address has none.
std::string HostOf(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), CURLU_DEFAULT_SCHEME) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) {
        return {};
    }
    std::string host = text;
    curl_free(text);
    return host;
}

}  // namespace

bool IsLoopbackAddress(const std::string& url) {
    const std::string host = HostOf(url);
    // Libcurl hands back an IPv6 host in its brackets, hence "[::1]".
    return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

bool IsPlaceholderAddress(const std::string& url) { return HostOf(url).ends_with(".invalid"); }

HttpTransfer::HttpTransfer(const HttpRequest& request) : maxBytes_(request.maxBytes) {
    SetAddress(request.url);
    SetHeaders(request.headers);
    if (request.body) {
        // The size goes first: COPYPOSTFIELDS copies at once, and without a size it would stop at
        // the first zero byte.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        Set(CURLOPT_COPYPOSTFIELDS, request.body->data());
    } else {
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    }
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeLimit.count()));
    Set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    Set(CURLOPT_BUFFERSIZE, kBufferBytes);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_ERRORBUFFER, errorText_.data());
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, this);
}

void HttpTransfer::SetAddress(const std::string& url) {
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_DEFAULT_PROTOCOL, "https");
    // A proxy would reach its own machine, not this one.
    if (IsLoopbackAddress(url)) Set(CURLOPT_PROXY, "");
#if CURL_AT_LEAST_VERSION(7, 87, 0)
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Otherwise giving up on a transfer blocks the frame until its name look-up returns.
    Set(CURLOPT_QUICK_EXIT, 1L);
#else
    Set(CURLOPT_PROTOCOLS, long{CURLPROTO_HTTP | CURLPROTO_HTTPS});
    Set(CURLOPT_REDIR_PROTOCOLS, long{CURLPROTO_HTTP | CURLPROTO_HTTPS});
#endif
}

void HttpTransfer::SetHeaders(const std::vector<std::string>& headers) {
    for (const std::string& header : headers) {
        // Appending usually returns the same head pointer, so the list is released first; reset
        // would otherwise free what it is about to keep.
        headers_.reset(curl_slist_append(headers_.release(), header.c_str()));
    }
    Set(CURLOPT_HTTPHEADER, headers_.get());
    Set(CURLOPT_USERAGENT, "Dravelin");
}

std::size_t HttpTransfer::Receive(char* data, std::size_t, std::size_t size, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    // The body never exceeds the limit, so the subtraction cannot wrap. With a limit of 100 and 90
    // held, 10 more bytes fit; 11 do not, and returning 0 makes libcurl abort.
    transfer.tooLarge_ = size > transfer.maxBytes_ - transfer.body_.size();
    if (transfer.tooLarge_) return 0;
    const auto bytes = AsBytes({data, size});
    transfer.body_.insert(transfer.body_.end(), bytes.begin(), bytes.end());
    return size;
}

HttpResponse HttpTransfer::TakeResponse(CURLcode result) {
    // Asked first, since libcurl would report the refusal only as a failed write.
    if (tooLarge_) return {.error = fmt::format("The answer is larger than {} bytes", maxBytes_)};
    if (result != CURLE_OK) {
        return {.error = errorText_[0] ? errorText_.data() : curl_easy_strerror(result)};
    }
    long status = 0;
    curl_easy_getinfo(Curl(), CURLINFO_RESPONSE_CODE, &status);
    // A status outside 200 to 299 sets the error but keeps the body: a 404 gives "HTTP status 404"
    // and what the server sent.
    return {static_cast<int>(status), std::move(body_),
            status / 100 == 2 ? "" : fmt::format("HTTP status {}", status)};
}

}  // namespace dravelin
