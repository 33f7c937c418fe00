#pragma once

#include <string>
#include <utility>
#include <vector>

namespace dravelin {

/// The body of every answer whose status is not 200. The client also makes some itself.
struct BackendError {
    static constexpr int kAccountNotFound = 1001;
    static constexpr int kAccountBanned = 1002;
    static constexpr int kInsufficientFunds = 1059;
    static constexpr int kNotAuthenticated = 1074;
    /// The only code that says that a login is dead.
    static constexpr int kInvalidSessionTicket = 1100;

    // Made by the client only
    static constexpr int kVersionNotFound = 1124;
    static constexpr int kSocialNetworkError = 1143;
    static constexpr int kServerScriptError = 1210;
    static constexpr int kGameServicesError = 1271;
    static constexpr int kConnectionFailed = 2000;

    static constexpr int kInvalidRequest = 2001;
    static constexpr int kUnknownRequest = 2002;
    static constexpr int kTooLarge = 2003;
    static constexpr int kTooManyAttempts = 2004;
    static constexpr int kUnavailable = 2005;
    static constexpr int kWrongCredentials = 2006;
    static constexpr int kAlreadyTaken = 2007;
    static constexpr int kNotFound = 2008;
    static constexpr int kWrongPrice = 2009;
    static constexpr int kNotAllowed = 2010;

    int Error = 0;
    /// Fit to be shown to the player.
    std::string ErrorMessage;
    /// What is wrong with each field of a form, in order.
    std::vector<std::pair<std::string, std::vector<std::string>>> ErrorDetails;

    void Fields(auto&& field) {
        field("Error", Error);
        field("ErrorMessage", ErrorMessage);
        field("ErrorDetails", ErrorDetails);
    }
};

}  // namespace dravelin
