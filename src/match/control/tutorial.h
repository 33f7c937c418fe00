#pragma once

#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace dravelin {

class Image;
class Text;

/// The picture that tells the player of a gamepad or keyboard which control does what.
class Tutorial : public Component {
public:
    /// Hides it while there is no controller, and else chooses the controller's pictures.
    void UpdateController();
    void SetMode(bool offense);
};

}  // namespace dravelin
