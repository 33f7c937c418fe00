#pragma once

#include <string>

#include "server/server_options.h"

namespace dravelin::server {

/// Lines end in "\r\n".
struct Mail {
    std::string to, subject, text;
};

/// Waits, for some seconds at most, until the mail server has taken it. Throws when it does not.
void SendMail(const MailOptions& options, const Mail& mail, UtcTime now);

}  // namespace dravelin::server
