#include "account/account_base.h"
#include "account/backend/account_backend.h"

namespace dravelin {

using Account = GameEnginePlayerAccount;
using Adapter = GameEnginePlayerAccountBackend;

void Account::AddFriend(const std::string& playerMatchString, OnSuccess onSuccess,
                        OnBackendError onError) {
    if (ErrorOnInvalidState(onError)) return;
    Adapter::Instance()->AddFriend(playerMatchString, onSuccess, onError);
}

void Account::RemoveFriend(const std::string& playerID, OnSuccess onSuccess,
                           OnBackendError onError) {
    if (ErrorOnInvalidState(onError)) return;
    Adapter::Instance()->RemoveFriend(playerID, onSuccess, onError);
}

}  // namespace dravelin
