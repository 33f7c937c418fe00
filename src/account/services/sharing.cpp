#include "account/services/sharing.h"

#include "framework/storage/storage.h"
#include "platform/formats/picture.h"

namespace dravelin {

void GameEngineSharing::ShareTexture2D(const std::string& /*subject*/, const std::string& /*text*/,
                                       const Picture& picture) {
    const std::vector<std::byte> png = EncodePng(picture);
    // A failure is logged by the save, and leaves nothing shared.
    (void)GameEngineStorage::WriteToFileAtomically(
        GameEngineStorage::GetInternalStoragePath(kShareImageFileName), png);
}

}  // namespace dravelin
