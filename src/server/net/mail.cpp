/*
 * Builds one message with its headers in memory and has libcurl deliver it over SMTP, blocking the
 * calling thread until the transfer ends. The upload reads through a view that TakeFrom shortens
 * at each call, so the message string must outlive the transfer. A transfer that libcurl reports
 * as failed becomes an exception carrying its error text.
 */
#include "server/net/mail.h"

#include <memory>
#include <stdexcept>

#include <curl/curl.h>
#include <fmt/chrono.h>

namespace dravelin::server {
namespace {

/// Less than a client waits for its answer.
constexpr long kTimeLimitSeconds = 7;

// The colon after the host is part of the match, so a longer host name that merely begins with
// "localhost" does not pass and still has to use TLS. A URL without a port does not match either.
bool IsOnThisMachine(const std::string& url) {
    return url.starts_with("smtp://127.0.0.1:") || url.starts_with("smtp://localhost:");
}

// libcurl calls this whenever it wants more to send. The copy stops at what is left: with 100
// bytes left and room for 64 it returns 64, then 36, then 0, which ends the upload.
std::size_t TakeFrom(char* buffer, std::size_t size, std::size_t count, void* rest) {
    auto& text = *static_cast<std::string_view*>(rest);
    const std::size_t taken = text.copy(buffer, size * count);
    text.remove_prefix(taken);
    return taken;
}

}  // namespace

void SendMail(const MailOptions& options, const Mail& mail, UtcTime now) {
    const std::string message = fmt::format(
        "Date: {:%a, %d %b %Y %H:%M:%S} +0000\r\nFrom: <{}>\r\nTo: <{}>\r\nSubject: {}\r\n\r\n{}",
        fmt::gmtime(std::chrono::system_clock::to_time_t(now)), options.from, mail.to, mail.subject,
        mail.text);
    std::string_view rest = message;

    // libcurl keeps only the pointer to this list. Declared before the handle, it is freed after
    // it.
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> recipients(
        curl_slist_append(nullptr, mail.to.c_str()), curl_slist_free_all);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(),
                                                                   curl_easy_cleanup);
    // curl_easy_setopt is variadic and converts nothing, so each number must already be a long.
    const auto set = [&](CURLoption option, auto value) {
        curl_easy_setopt(curl.get(), option, value);
    };
    set(CURLOPT_URL, options.smtpUrl.c_str());
    set(CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    set(CURLOPT_USE_SSL, long{IsOnThisMachine(options.smtpUrl) ? CURLUSESSL_NONE : CURLUSESSL_ALL});
    set(CURLOPT_PROXY, "");
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_TIMEOUT, kTimeLimitSeconds);
    if (!options.user.empty()) {
        set(CURLOPT_USERNAME, options.user.c_str());
        set(CURLOPT_PASSWORD, options.password.c_str());
    }
    set(CURLOPT_MAIL_FROM, options.from.c_str());
    set(CURLOPT_MAIL_RCPT, recipients.get());
    set(CURLOPT_UPLOAD, 1L);
    set(CURLOPT_READFUNCTION, TakeFrom);
    set(CURLOPT_READDATA, &rest);

    if (const CURLcode result = curl_easy_perform(curl.get()); result != CURLE_OK) {
        throw std::runtime_error(fmt::format("cannot send mail: {}", curl_easy_strerror(result)));
    }
}

}  // namespace dravelin::server
