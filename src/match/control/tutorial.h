#pragma once

#include "platform/render/texture.h"
#include "platform/scene/node.h"

namespace dravelin {

class Image;

/// The picture that tells the player of a gamepad or keyboard which control does what. Its node is
/// active only in a training match.
class Tutorial : public Component {
public:
    /// Hides it while there is no controller, and else chooses the controller's pictures.
    void UpdateController();
    void SetMode(bool offense);

    Image* spriteRenderer = nullptr;
    TextureRef spriteOffense, spriteDefense;

private:
    bool offense_ = true;
};

Tutorial& BuildTutorial(Node& parent);

}  // namespace dravelin
