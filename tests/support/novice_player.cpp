#include "support/novice_player.h"

#include <algorithm>
#include <cmath>

#include "data/profile/game_profile.h"
#include "match/ball/ball.h"
#include "match/control/joypad.h"
#include "match/figure/stick.h"
#include "match/hud/figure_pointers.h"
#include "match/hud/hud.h"
#include "match/hud/panel_overlay.h"
#include "match/rules/game.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/ui_rect.h"
#include "platform/render/camera.h"
#include "platform/render/drawables/world_sprite.h"
#include "platform/scene/node.h"
#include "support/game_driver.h"

namespace dravelin {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kPadOfThePlayer = 0;
/// The pad takes a new press only a few frames after the last was let go.
constexpr int kFramesBetweenPresses = 6;
/// After a shot the hands rest a moment, as a person's do while the kick is taken: a press during
/// its wind-up would start the shot's charge afresh.
constexpr int kFramesAfterAShot = 18;
/// Where a figure is looked for in the picture: at its middle, not its feet.
constexpr float kFigureMiddle = 1;

Vec2 OnPitch(Vec3 place) { return {place.x, place.z}; }

float Distance(Vec2 a, Vec2 b) { return glm::length(a - b); }

Vec2 Towards(Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    const float length = glm::length(way);
    return length > 1e-3f ? way / length : Vec2(0);
}

Vec2 Turned(Vec2 way, float degrees) {
    const float angle = degrees * kPi / 180;
    return {way.x * std::cos(angle) - way.y * std::sin(angle),
            way.x * std::sin(angle) + way.y * std::cos(angle)};
}

const ScreenView::Figure* Nearest(const std::vector<ScreenView::Figure>& figures, Vec2 to,
                                  int except = -1) {
    const ScreenView::Figure* nearest = nullptr;
    for (const auto& figure : figures) {
        if (figure.who == except) continue;
        if (!nearest || Distance(figure.place, to) < Distance(nearest->place, to)) {
            nearest = &figure;
        }
    }
    return nearest;
}

/// How a player of each kind plays. Distances are in pitch units, times in seconds.
struct Habits {
    float reactionSeconds, reactionSpread;
    /// Aiming the stick is only so exact, in degrees either way.
    float aimError;
    float shootingRange;
    /// Shoots only from nearer the middle than this, across the pitch.
    float shootingWidth;
    /// A rival this near, or a little farther when he stands in the way, makes the carrier pass.
    float pressedWithin;
    /// Switches to a mate only when the mate is this much nearer to the ball.
    float switchMargin;
    float switchEverySeconds;
    /// Holds Pass to press a carrier this near.
    float pressesWithin;
    /// Of sliding in, rather than pressing, when near enough.
    float slideWithin, slideChance;
    /// Runs to where the ball will be this much later.
    float leadSeconds;
};

constexpr Habits kNovice{.reactionSeconds = 0.25f,
                         .reactionSpread = 0.05f,
                         .aimError = 15,
                         .shootingRange = 25,
                         .shootingWidth = 20,
                         .pressedWithin = 5,
                         .switchMargin = 7,
                         .switchEverySeconds = 1.2f,
                         .pressesWithin = 6,
                         .slideWithin = 1.8f,
                         .slideChance = 0.15f,
                         .leadSeconds = 0};
constexpr Habits kPractised{.reactionSeconds = 0.15f,
                            .reactionSpread = 0.03f,
                            .aimError = 5,
                            .shootingRange = 24,
                            .shootingWidth = 15,
                            .pressedWithin = 6,
                            .switchMargin = 4,
                            .switchEverySeconds = 0.6f,
                            .pressesWithin = 8,
                            .slideWithin = 1.5f,
                            .slideChance = 0.25f,
                            .leadSeconds = 0.4f};

const Habits& HabitsOf(Skill skill) { return skill == Skill::Novice ? kNovice : kPractised; }

}  // namespace

bool IsInPicture(Vec3 point) {
    for (const Camera* camera : Camera::OnScreen()) {
        const Vec3 seen = camera->WorldToViewport(point);
        if (seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1) return true;
    }
    return false;
}

namespace {

/// Below this a faded control or banner hides nothing, as the display itself reckons.
constexpr float kShownAlpha = 0.05f;
/// The ball that stands this long in the picture is held for a restart or a break.
constexpr int kStillFrames = kFramesPerSecond / 3;
/// Moved by less than this a frame, it stands still to the eye.
constexpr float kStill = 0.02f;
/// How near a figure's feet a ball on the ground counts as at them, and how high.
constexpr float kAtFeet = 1.5f, kOnTheGround = 0.8f;

bool IsShown(const Node& node) {
    const CanvasGroup* fade = node.Get<CanvasGroup>();
    return node.IsActive() && (!fade || fade->alpha > kShownAlpha);
}

/// What the display draws over the picture now, in pixels: the top bar, buttons, banners, hints
/// and touch controls.
std::vector<Rect> CoveredByDisplay(const Game& game) {
    std::vector<Rect> covered;
    if (!game.hud || !game.hud->figurePointers) return covered;
    for (const UiRect* rect : game.hud->figurePointers->keepClearOf) {
        if (IsShown(rect->GetNode())) covered.push_back(DrawnScreenRect(rect->GetNode()));
    }
    return covered;
}

/// In some camera's picture and under nothing that the display draws.
bool IsSeen(Vec3 point, const std::vector<Rect>& covered) {
    for (const Camera* camera : Camera::OnScreen()) {
        const Vec3 seen = camera->WorldToViewport(point);
        if (seen.z <= 0 || seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1) continue;
        const Vec2 pixel(camera->WorldToScreen(point));
        if (std::ranges::none_of(covered, [&](const Rect& rect) { return rect.Contains(pixel); }))
            return true;
    }
    return false;
}

/// The player's own ring is whole and in the player's colour; a mate that a pass is aimed at has a
/// smaller, broken white one.
bool IsOwnRing(const Stick& figure, Color own) {
    if (!figure.control->IsActive() || !figure.spriteRendererControl) return false;
    if (figure.spriteRendererControl->GetTexture() != figure.controlLook.texture) return false;
    const Color tint = figure.spriteRendererControl->tint;
    return std::abs(tint.r - own.r) + std::abs(tint.g - own.g) + std::abs(tint.b - own.b) < 0.05f;
}

/// A banner, or the channel's logo over a replay.
bool IsBreakShown(const HUD& hud) {
    return (hud.panelOverlay && hud.panelOverlay->Visible()) ||
           (hud.brenvoltixTV && hud.brenvoltixTV->IsActive()) ||
           (hud.panelEasyGameHint && hud.panelEasyGameHint->group &&
            IsShown(hud.panelEasyGameHint->group->GetNode()));
}

}  // namespace

ScreenView LookAtScreen(const Game& game, ScreenMemory& memory) {
    ScreenView view;
    view.goal = {Game::HALFX * game.AttackSign(Team::Team1), 0};
    const std::vector<Rect> covered = CoveredByDisplay(game);

    const Vec3 ball = game.ball->Position();
    const bool ballSeen = IsSeen(ball, covered);
    if (ballSeen) view.ball = OnPitch(ball);
    const Color own = PlayerColor(kPadOfThePlayer, game.pp->players);
    float nearest = kAtFeet;
    for (const Stick* figure : game.stick) {
        if (!figure->active || !IsSeen(figure->pos3d + Vec3(0, kFigureMiddle, 0), covered)) {
            continue;
        }
        const ScreenView::Figure seen{figure->KI, OnPitch(figure->pos3d)};
        (figure->team == Team::Team1 ? view.mates : view.rivals).push_back(seen);
        // The ring lies on the ground, where it may be hidden while the body is not.
        if (IsOwnRing(*figure, own) && IsSeen(figure->visualParts->Position(), covered)) {
            view.me = seen;
        }
        const float apart = view.ball ? Distance(seen.place, *view.ball) : nearest;
        if (apart < nearest && ball.y < kOnTheGround) {
            nearest = apart;
            view.carrier = seen;
            view.carrierIsMate = figure->team == Team::Team1;
        }
    }

    // Play stands still while the ball does, or while a banner or a replay is on.
    const bool moved = !memory.ball || !view.ball || Distance(*view.ball, *memory.ball) > kStill;
    memory.stillFrames = view.ball && !moved ? memory.stillFrames + 1 : 0;
    memory.ball = view.ball;
    const bool breakShown = game.hud && IsBreakShown(*game.hud);
    view.waits = breakShown || memory.stillFrames >= kStillFrames || !Camera::OnScreen().size();
    view.playOn = !view.waits;
    view.ownRestart = view.waits && view.me && view.carrier && view.carrier->who == view.me->who;
    return view;
}

NovicePlayer::NovicePlayer(Skill skill, std::uint64_t seed) : skill_(skill), random_(seed) {
    delay_ = ReactionFrames();
}

float NovicePlayer::Uniform(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random_);
}

int NovicePlayer::ReactionFrames() {
    const Habits& habits = HabitsOf(skill_);
    std::normal_distribution<float> reaction(habits.reactionSeconds, habits.reactionSpread);
    const float seconds =
        std::clamp(reaction(random_), 0.6f * habits.reactionSeconds, 1.6f * habits.reactionSeconds);
    return static_cast<int>(std::lround(seconds * kFramesPerSecond));
}

void NovicePlayer::Tap(int frame, bool pass, bool shoot, float seconds) {
    if (press_ || frame < released_ + rest_) return;
    press_ = Press{frame + std::max(2, static_cast<int>(seconds * kFramesPerSecond)), pass, shoot};
    lastPress_ = frame;
}

void NovicePlayer::Play(GameDriver& driver, int gamepad, const ScreenView& view) {
    seen_.push_back(view);
    if (frame_ >= nextDelayChange_) {
        delay_ = ReactionFrames();
        nextDelayChange_ = frame_ + kFramesPerSecond / 2;
    }
    while (static_cast<int>(seen_.size()) > delay_ + 1) seen_.pop_front();

    PadState wanted = Decide(seen_.front(), frame_++);
    if (keys) {
        PressKeys(driver, wanted);
    } else {
        if (wanted.stick != sent_.stick) driver.SetLeftStick(gamepad, wanted.stick);
        const auto button = [&](bool now, bool before, GamepadButton which) {
            if (now == before) return;
            now ? driver.ButtonDown(gamepad, which) : driver.ButtonUp(gamepad, which);
        };
        button(wanted.pass, sent_.pass, GamepadButton::South);
        button(wanted.shoot, sent_.shoot, GamepadButton::East);
        button(wanted.sprint, sent_.sprint, GamepadButton::RightShoulder);
    }
    sent_ = wanted;
}

void NovicePlayer::PressKeys(GameDriver& driver, PadState& wanted) {
    if (wanted.stick != Vec2(0)) {
        // The arrow key nearest the wanted way, or the two on either side of a diagonal.
        const float step = kPi / 4;
        const float angle = std::round(std::atan2(wanted.stick.y, wanted.stick.x) / step) * step;
        wanted.stick = {std::round(std::cos(angle)), std::round(std::sin(angle))};
    }
    const auto key = [&](bool now, bool before, Key which) {
        if (now != before) driver.Send(KeyEvent{which, now});
    };
    key(wanted.stick.x < 0, sent_.stick.x < 0, Key::Left);
    key(wanted.stick.x > 0, sent_.stick.x > 0, Key::Right);
    key(wanted.stick.y > 0, sent_.stick.y > 0, Key::Up);
    key(wanted.stick.y < 0, sent_.stick.y < 0, Key::Down);
    key(wanted.pass, sent_.pass, Key::J);
    key(wanted.shoot, sent_.shoot, Key::K);
    key(wanted.sprint, sent_.sprint, Key::L);
}

PadState NovicePlayer::Decide(const ScreenView& view, int frame) {
    if (press_ && frame >= press_->until) {
        rest_ = press_->shoot ? kFramesAfterAShot : kFramesBetweenPresses;
        press_.reset();
        released_ = frame;
    }

    PadState pad;
    if (view.waits) {
        // A beginner presses on through every pause, and takes a restart the same way.
        if (view.ownRestart && view.me) {
            if (const auto target = PassTarget(view, *view.me)) {
                pad.stick = Towards(view.me->place, *target);
            }
        }
        if (frame - lastPress_ > kFramesPerSecond * Uniform(0.8f, 1.6f)) {
            Tap(frame, true, false, 0.1f);
        }
    } else if (!view.me) {
        // Whom do I steer? A short press of Pass brings the control to a figure near the ball.
        if (frame - lastSwitch_ > kFramesPerSecond * HabitsOf(skill_).switchEverySeconds) {
            Tap(frame, true, false, Uniform(0.1f, 0.25f));
            lastSwitch_ = frame;
        }
    } else if (view.carrier && view.carrier->who == view.me->who) {
        pad = OnTheBall(view, *view.me, frame);
    } else {
        pad = OffTheBall(view, *view.me, frame);
    }
    if (view.ball) lastBall_ = view.ball;
    if (press_) {
        pad.pass = press_->pass;
        pad.shoot = press_->shoot;
    }
    return pad;
}

PadState NovicePlayer::OnTheBall(const ScreenView& view, const ScreenView::Figure& me, int frame) {
    const Habits& habits = HabitsOf(skill_);
    PadState pad;
    const float toGoal = Distance(me.place, view.goal);
    // A rival in the way counts as nearer than one behind.
    const Vec2 forward = Towards(me.place, view.goal);
    const ScreenView::Figure* rival = nullptr;
    float space = 99;
    for (const auto& seen : view.rivals) {
        const float ahead = glm::dot(seen.place - me.place, forward);
        const float gap = Distance(seen.place, me.place) * (ahead > 0 ? 1 : 1.6f);
        if (gap < space) {
            space = gap;
            rival = &seen;
        }
    }
    const float error = Uniform(-habits.aimError, habits.aimError);

    if (toGoal < habits.shootingRange && std::abs(me.place.y) < habits.shootingWidth) {
        // The near half of the goal is easier to miss; aim across at the far post.
        const Vec2 post = view.goal + Vec2(0, me.place.y > 0 ? -2.5f : 2.5f);
        pad.stick = Turned(Towards(me.place, skill_ == Skill::Novice ? view.goal : post), error);
        Tap(frame, false, true, skill_ == Skill::Novice ? Uniform(0.15f, 0.6f) : 0.3f);
        return pad;
    }
    // A keeper with the ball in his hands gets rid of it.
    if (space < habits.pressedWithin || me.who == Game::KeeperOf(Team::Team1)) {
        if (const auto target = PassTarget(view, me)) {
            pad.stick = Turned(Towards(me.place, *target), error);
            Tap(frame, true, false, 0.12f);
            return pad;
        }
    }
    Vec2 way = Towards(me.place, view.goal);
    if (rival && space < 10) {
        // Round the defender rather than into him, as well as one can.
        const Vec2 away = Towards(rival->place, me.place);
        way = Towards(Vec2(0), way + (skill_ == Skill::Novice ? 0.3f : 0.6f) * away);
    }
    pad.stick = Turned(way, error);
    pad.sprint = space > habits.pressedWithin + 2;
    return pad;
}

PadState NovicePlayer::OffTheBall(const ScreenView& view, const ScreenView::Figure& me, int frame) {
    const Habits& habits = HabitsOf(skill_);
    PadState pad;
    if (!view.ball) return pad;
    Vec2 ball = *view.ball;
    if (lastBall_ && habits.leadSeconds > 0) {
        ball += (ball - *lastBall_) * (habits.leadSeconds * kFramesPerSecond);
    }
    const float mine = Distance(me.place, ball);
    const bool ours = view.carrier && view.carrierIsMate;

    if (!ours) {
        const ScreenView::Figure* mate = Nearest(view.mates, ball, me.who);
        const bool mateIsNearer = mate && mate->who != Game::KeeperOf(Team::Team1) &&
                                  Distance(mate->place, ball) + habits.switchMargin < mine;
        if (mateIsNearer && frame - lastSwitch_ > kFramesPerSecond * habits.switchEverySeconds) {
            Tap(frame, true, false, Uniform(0.08f, 0.2f));
            lastSwitch_ = frame;
        }
    }

    Vec2 target = ball;
    if (ours) {
        // Go along, a little ahead of the carrier.
        target = view.carrier->place + 8.0f * Towards(view.carrier->place, view.goal);
    } else if (view.carrier && skill_ == Skill::Practised) {
        // Stand between the carrier and the goal behind.
        target = view.carrier->place + 1.5f * Towards(view.carrier->place, -view.goal);
    }
    pad.stick = Turned(Towards(me.place, target), Uniform(-habits.aimError, habits.aimError));
    pad.sprint = mine > 8;

    if (view.carrier && !ours && mine < habits.pressesWithin) {
        // Holding Pass without the ball presses the carrier; held past half a second, so that it
        // does not switch.
        const bool free = !press_ && frame >= released_ + rest_;
        if (free && mine < habits.slideWithin && Uniform(0, 1) < habits.slideChance) {
            Tap(frame, false, true, 0.1f);
        } else {
            Tap(frame, true, false, Uniform(0.6f, 1.2f));
        }
    }
    return pad;
}

std::optional<Vec2> NovicePlayer::PassTarget(const ScreenView& view, const ScreenView::Figure& me) {
    const float forward = view.goal.x > 0 ? 1 : -1;
    std::optional<Vec2> best;
    float bestScore = -1e9f;
    for (const auto& mate : view.mates) {
        if (mate.who == me.who || mate.who == Game::KeeperOf(Team::Team1)) continue;
        const float length = Distance(mate.place, me.place);
        if (length < 4) continue;
        float score = 0;
        if (skill_ == Skill::Novice) {
            // The nearest one that is not far behind.
            if ((mate.place.x - me.place.x) * forward < -10) continue;
            score = -length;
        } else {
            const ScreenView::Figure* marker = Nearest(view.rivals, mate.place);
            const float free = marker ? Distance(marker->place, mate.place) : 20;
            // A rival near the line of the pass would cut it out.
            float lane = 20;
            for (const auto& rival : view.rivals) {
                const Vec2 along = mate.place - me.place;
                const float t = std::clamp(
                    glm::dot(rival.place - me.place, along) / glm::dot(along, along), 0.0f, 1.0f);
                lane = std::min(lane, Distance(rival.place, me.place + t * along));
            }
            if (lane < 2 || length > 30) continue;
            score = (mate.place.x - me.place.x) * forward + 1.5f * std::min(free, 8.0f) +
                    std::min(lane, 6.0f);
        }
        if (score > bestScore) {
            bestScore = score;
            best = mate.place;
        }
    }
    return best;
}

}  // namespace dravelin
