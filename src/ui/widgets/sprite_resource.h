#pragma once

#include <functional>
#include <string>

#include "platform/canvas/graphics/image.h"

namespace dravelin {

/// Sits beside an `Image` and fills it with a texture of the content, a frame after the request.
/// The latest request counts, whether it is a path or a picture.
class GameEngineSpriteResource : public Component {
public:
    Handle<Image> image;
    /// The image turns while it waits.
    bool animatedRotate = true;
    /// After each load.
    std::function<void()> onCompleted;

    const std::string& spritePath() const { return spritePath_; }
    /// A name as for `LoadTexture`; an unknown one leaves the image without a picture. The path
    /// that is shown already is not loaded again.
    void SetSpritePath(std::string path);
    void SetSprite(TextureRef sprite);
    void LoadSprite();
    bool isLoading() const { return resourceRequest_.IsPending(); }

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    Image& FindImage();
    void EndRequest();
    void Completed();

    TextureRef originalSprite_;
    std::string spritePath_;
    std::string loadedSpriteName_;
    Ticket resourceRequest_;
    bool hasTurned_ = false;
};

}  // namespace dravelin
