#pragma once

#include <array>
#include <memory>
#include <string>

#include <curl/curl.h>

#include "platform/services/http/http_client.h"

namespace dravelin {

/// Whether the address names this machine.
bool IsLoopbackAddress(const std::string& url);
/// Whether its host is in the reserved domain "invalid", which is never to be looked up.
bool IsPlaceholderAddress(const std::string& url);

/// One request as a libcurl handle, with its limits. For `HttpClient` alone.
class HttpTransfer {
public:
    explicit HttpTransfer(const HttpRequest& request);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    CURL* Curl() const { return curl_.get(); }
    /// Once, when libcurl has reported the end.
    HttpResponse TakeResponse(CURLcode result);

private:
    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* self);

    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(Curl(), option, value);
    }
    void SetAddress(const std::string& url);
    void SetHeaders(const std::vector<std::string>& headers);

    std::size_t maxBytes_;
    bool tooLarge_ = false;
    Bytes body_;
    std::array<char, CURL_ERROR_SIZE> errorText_{};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr,
                                                                         curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl_{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace dravelin
