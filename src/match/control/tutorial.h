#pragma once

#include "platform/render/texture.h"
#include "platform/scene/node.h"

namespace dravelin {

class Image;
class TutorialLessons;

/// The picture that tells the player of a gamepad or keyboard which control does what. Its node is
/// active only in a training match, until its final whistle. It stands in one of the top corners,
/// and goes over to the other when play comes near, so that it never hides the ball, the player's
/// figure or the goal he attacks. Another figure behind it shows through.
class Tutorial : public Component {
public:
    /// Canvas units from the screen's edges, clear of the top bar and of the pause button.
    static constexpr Vec2 kInset{24, 104};
    /// Canvas units that play keeps from the picture.
    static constexpr float kClearance = 24;
    /// The picture's opacity while a figure stands behind it, and the share of the way there
    /// that it fades in a second.
    static constexpr float kSeeThrough = 0.45f;
    static constexpr float kFadePerSecond = 4;

    /// Chooses the pictures of the controller in use, or of the keyboard before any is used; hides
    /// them on a device with neither.
    void UpdateController();
    void SetMode(bool offense);
    /// Starts on the side of the player's own goal, away from where he attacks.
    void OnEnable() override;
    void OnLateFrame() override;

    Image* spriteRenderer = nullptr;
    /// What the training says, which goes on while the picture is hidden.
    TutorialLessons* lessons = nullptr;
    TextureRef spriteOffense, spriteDefense;

private:
    void StandLeft(bool left);
    /// Whether the picture would hide some of the play if it stood there.
    bool HidesPlay(bool left) const;
    /// Whether some figure on the pitch stands behind the picture where it is.
    bool HidesAFigure() const;
    void FadeTowards(float opacity);

    bool offense_ = true;
    bool left_ = false;
};

/// With its lessons, on the head-up display `parent`.
Tutorial& BuildTutorial(Node& parent);

}  // namespace dravelin
