#pragma once

#include "platform/render/texture.h"
#include "platform/scene/node.h"

namespace dravelin {

class Image;

/// The picture that tells the player of a gamepad or keyboard which control does what. Its node is
/// active only in a training match.
class Tutorial : public Component {
public:
    /// Chooses the pictures of the controller in use, or of the keyboard before any is used; hides
    /// them on a device with neither.
    void UpdateController();
    void SetMode(bool offense);

    Image* spriteRenderer = nullptr;
    TextureRef spriteOffense, spriteDefense;

private:
    bool offense_ = true;
};

Tutorial& BuildTutorial(Node& parent);

}  // namespace dravelin
