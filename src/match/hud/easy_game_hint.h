#pragma once

#include "platform/scene/component.h"
#include "platform/scene/lifetime.h"

namespace dravelin {

class CanvasGroup;
class Game;
class Text;

/// The hint that is shown on an easy match while a player's side waits to kick off. It gives way
/// to any banner, and comes back once the banner has gone if the kick-off still waits.
class EasyGameHint : public Component {
public:
    void Prepare();
    /// At every kick-off; nothing unless the kicking-off side is a human player's.
    void Show();
    /// Fades out.
    void Hide();
    void Disable();
    /// Each frame, by the display.
    void GiveWay(bool bannerShown);

    bool shouldShow = false;
    const Game* game = nullptr;
    Text* text = nullptr;
    CanvasGroup* group = nullptr;

private:
    Ticket fading_;
    /// Between a kick-off that it is shown for and that kick-off's pass.
    bool waiting_ = false;
};

}  // namespace dravelin
