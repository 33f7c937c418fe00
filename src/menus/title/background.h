#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/scene/node.h"

namespace dravelin {

class Image;

/// The picture behind the title screen. Menus over it dim it; once fully dimmed the picture itself
/// is hidden, which saves drawing it under a screen that covers it.
class Background : public Component {
public:
    Handle<Image> background;
    /// Drawn over the background, and tinted with it.
    std::vector<Handle<Image>> backgroundInlays;
    Color colorNormal = kWhite;
    Color colorBlurred = kWhite;
    /// Seconds.
    float blurTransitionSpeed = 1;
    float normalTransitionSpeed = 1;

    void ShowInlay(bool show);
    void ShowBlurred(bool animated);
    void Blurred();
    void ShowMainMenu(bool animated);

private:
    void FadeTo(Color color, float seconds);
    void SetColorOfAll(Color color);
    Color CurrentColor() const;

    Ticket fade_;
    Ticket blurred_;
};

}  // namespace dravelin
