#pragma once

#include <string>

#include "framework/core/singleton.h"

namespace dravelin {

struct Picture;

/// Sharing with other apps. This machine has nobody to share with: a picture is only kept in the
/// data folder.
class GameEngineSharing : public GameEngineSingleton<GameEngineSharing> {
public:
    static constexpr TemplateAttribute kTemplate{"GameEngineSharing"};
    static constexpr std::string_view kShareImageFileName = "shareImage.png";

    bool IsSupported() const { return true; }
    /// Whether a shared text reaches anybody, so that the game invites the player to share.
    bool CanShareText() const { return false; }
    void ShareText(const std::string& /*subject*/, const std::string& /*text*/) {}
    /// Writes the picture as "shareImage.png" in the data folder.
    void ShareTexture2D(const std::string& subject, const std::string& text,
                        const Picture& picture);
};

}  // namespace dravelin
