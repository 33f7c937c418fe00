#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <vector>

#include "platform/math/math.h"

namespace dravelin {

class Game;
class GameDriver;

/// What a player in front of the screen can know in one frame: the figures and the ball that the
/// camera shows, placed back onto the pitch as the eye does, the ring of the figure steered, and
/// whether play runs, as the ball's motion, the banners, the kick-off hint and the replays tell.
/// Nothing that is out of the picture or under the display's bars, buttons and touch controls is in
/// it.
struct ScreenView {
    struct Figure {
        int who = -1;
        Vec2 place;  ///< On the pitch: x along it, y across it.
    };

    /// The ball is in play: no restart, break, goal or replay holds it.
    bool playOn = false;
    /// Play stands still for a restart, a break, a goal or its replay; a press goes on.
    bool waits = false;
    /// The player's figure stands over the ball for a restart of theirs.
    bool ownRestart = false;
    std::optional<Vec2> ball;
    /// The figure with the player's ring under it, when the ring is seen. While it is not, the
    /// screen's edge points the way, and the player only learns that he steers someone out of
    /// sight.
    std::optional<Figure> me;
    /// The figure at whose feet the ball lies on the ground, when both are seen.
    std::optional<Figure> carrier;
    bool carrierIsMate = false;
    std::vector<Figure> mates;
    std::vector<Figure> rivals;
    /// The middle of the goal that the player attacks, which the half-time banner announces.
    Vec2 goal;
};

/// Some camera that draws on the screen shows the point.
bool IsInPicture(Vec3 point);

/// What the eye keeps from one picture to the next.
struct ScreenMemory {
    std::optional<Vec2> ball;
    /// For which the ball has stood still in the picture.
    int stillFrames = 0;
};

/// The picture that the screen shows now, as `ScreenView`. The player's side is team 1.
ScreenView LookAtScreen(const Game& game, ScreenMemory& memory);

/// A single glance, which cannot tell a ball at rest from one in play.
inline ScreenView LookAtScreen(const Game& game) {
    ScreenMemory once;
    return LookAtScreen(game, once);
}

/// What the player does with the pad in one frame.
struct PadState {
    Vec2 stick{0};
    bool pass = false;
    bool shoot = false;
    bool sprint = false;

    bool operator==(const PadState&) const = default;
};

enum class Skill { Novice, Practised };

/// A human at a gamepad: sees the screen a reaction time late, and plays as a beginner does (go for
/// the ball, switch to the figure nearest to it, run at goal, shoot from close, pass when pressed),
/// or, practised, reacts faster and picks better passes and shots. It touches the match only
/// through the pad's events.
class NovicePlayer {
public:
    NovicePlayer(Skill skill, std::uint64_t seed);

    /// Takes in this frame's picture and presses what it decided on an earlier one. Call once a
    /// frame, before the frame runs.
    void Play(GameDriver& driver, int gamepad, const ScreenView& view);

    /// Plays at the keyboard instead: the arrow keys, in eight directions, and J, K and L for pass,
    /// shoot and sprint.
    bool keys = false;

    /// The decision on one picture; `frame` counts the frames played.
    PadState Decide(const ScreenView& view, int frame);

private:
    struct Press {
        int until = 0;  ///< The frame at which the button is let go.
        bool pass = false;
        bool shoot = false;
    };

    int ReactionFrames();
    /// Presses and lets go of the keys that differ from those of the last frame.
    void PressKeys(GameDriver& driver, PadState& wanted);
    void Tap(int frame, bool pass, bool shoot, float seconds);
    PadState OnTheBall(const ScreenView& view, const ScreenView::Figure& me, int frame);
    PadState OffTheBall(const ScreenView& view, const ScreenView::Figure& me, int frame);
    std::optional<Vec2> PassTarget(const ScreenView& view, const ScreenView::Figure& me);
    float Uniform(float low, float high);

    Skill skill_;
    std::mt19937_64 random_;
    /// The pictures not yet reacted to, the latest at the back.
    std::deque<ScreenView> seen_;
    int delay_ = 15;
    int nextDelayChange_ = 0;
    int frame_ = 0;
    std::optional<Press> press_;
    int lastSwitch_ = -1000;
    int lastPress_ = -1000;
    int released_ = -1000;
    /// Frames from `released_` before the next press.
    int rest_ = 0;
    std::optional<Vec2> lastBall_;
    PadState sent_;
};

}  // namespace dravelin
