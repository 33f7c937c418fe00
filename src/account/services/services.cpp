#include "account/services/services.h"

#include "framework/storage/storage.h"

namespace dravelin {

void GameEngineServices::ResetAskToRate() {
    GameEngineStorage& storage = *GameEngineStorage::Instance();
    storage.plist.Remove("RateDoneVersion");
    storage.Save();
}

}  // namespace dravelin
