/*
 * Fills an image from a path through a deferred callback: LoadSprite schedules Completed, which
 * ends in SetSprite. Both LoadSprite and SetSprite go through EndRequest first, so a newer request
 * replaces a pending one.
 */
#include "ui/widgets/sprite_resource.h"

#include "ui/widgets/panel_spinner.h"

namespace dravelin {

Image& GameEngineSpriteResource::FindImage() {
    if (!image) image = GetNode().GetOrAdd<Image>();
    return *image;
}

void GameEngineSpriteResource::OnCreate() { originalSprite_ = FindImage().GetTexture(); }

void GameEngineSpriteResource::OnDestroy() {
    if (image) image->SetTexture(originalSprite_);
}

void GameEngineSpriteResource::OnFrame() {
    if (!isLoading() || !animatedRotate || !image) return;
    TurnAsSpinner(image->GetNode());
    hasTurned_ = true;
}

void GameEngineSpriteResource::SetSpritePath(std::string path) {
    spritePath_ = std::move(path);
    LoadSprite();
}

void GameEngineSpriteResource::SetSprite(TextureRef sprite) {
    EndRequest();
    FindImage().SetTexture(std::move(sprite));
    loadedSpriteName_.clear();
}

void GameEngineSpriteResource::LoadSprite() {
    EndRequest();
    // Going back to the path on show only drops the pending request. SetSprite clears the name, so
    // after it the same path loads again.
    if (!loadedSpriteName_.empty() && loadedSpriteName_ == spritePath_) return;
    resourceRequest_ = After(
        0, [this] { Completed(); }, TimeBase::Unscaled);
}

void GameEngineSpriteResource::EndRequest() {
    resourceRequest_.Cancel();
    // Resets the rotation only if OnFrame has turned the image.
    if (std::exchange(hasTurned_, false)) FindImage().GetNode().SetLocalRotation(kNoRotation);
}

void GameEngineSpriteResource::Completed() {
    SetSprite(FindTexture(spritePath_));
    // Must follow SetSprite, which clears this name.
    loadedSpriteName_ = spritePath_;
    // Calls a copy, so the callback may replace onCompleted while it runs.
    if (const auto callback = onCompleted) callback();
}

}  // namespace dravelin
