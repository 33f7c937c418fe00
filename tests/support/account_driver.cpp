/*
 * Logs a player in by running frames until the backend is idle, and turns a failure into an
 * exception.
 */
#include "support/account_driver.h"

#include <memory>
#include <stdexcept>

#include "platform/services/backend/backend.h"

namespace dravelin {

PlayerAccount& LogIn(GameDriver& driver) {
    PlayerAccount& account = *PlayerAccount::Instance();
    // Shared with the callback, which may outlive this call if AwaitBackend throws. An empty
    // message stands for success.
    const auto failure = std::make_shared<std::string>();
    account.Login({}, [failure](const auto& error) { *failure = error.errorMessage; });
    AwaitBackend(driver);
    if (!failure->empty()) throw std::runtime_error("The login failed: " + *failure);
    return account;
}

void AwaitBackend(GameDriver& driver) {
    if (!driver.RunUntil([] { return Backend::Current().IsIdle(); })) {
        throw std::runtime_error("The backend never comes to rest");
    }
}

}  // namespace dravelin
