// What the viewer is shown after each frame, and the banners that go with goals and misses.

#include <fmt/core.h>

#include "data/profile/game_profile.h"
#include "match/ball/ball.h"
#include "match/camera/camera_move.h"
#include "match/camera/cameras.h"
#include "match/figure/stick.h"
#include "match/hud/hud.h"
#include "match/rules/game.h"
#include "online/network_manager.h"
#include "platform/render/camera.h"

namespace dravelin {
namespace {

// Height and distance become `CameraMove::basePos`, and pitch, in degrees, its resting rotation.
// The settings start at 1, so row 0 of the table only fills the gap.
struct Preset {
    float height, distance, pitch;
};

// By `CameraSetting`.
constexpr std::array<Preset, 6> kPresets{
    {{0, 0, 0}, {92, -132, 35}, {60, -150, 25}, {60, -110, 25}, {80, -110, 35}, {110, -155, 35}}};

// The view leads towards the goal that the team with the ball attacks.
void DriftShift(Game& game) {
    // Works on a copy and clamps it at the end. When nobody has had the ball, the shift keeps its
    // value.
    float shift = game.cameraShiftX;
    if (IsSet(game.kickoff)) {
        shift *= 0.5f;
    } else if (game.hadBall != kNobody) {
        const Stick& carrier = *game.stick[game.hadBall];
        const float forward = game.AttackSign(carrier.team);
        // While the user's side runs at the goal it attacks, the view closes in on the carrier.
        const bool attacks = carrier.team == Team::Team1 && carrier.runDir.x * forward > 0;
        if (IsSet(game.goalkick)) {
            // A goal kick moves the view four times as fast as open play does. At a time factor of
            // 1, open play needs 24 steps from 0 to its bound of 12.
            shift += 2 * forward * Game::deltaTimeFactor();
        } else if (attacks) {
            // Shrinks quickly: 12 becomes 3, then 0.75.
            shift *= 0.25f;
        } else {
            shift += 0.5f * forward * Game::deltaTimeFactor();
        }
    }
    const float bound = IsSet(game.goalkick) ? 18 : 12;
    game.cameraShiftX = std::clamp(shift, -bound, bound);
}

void Follow(Game& game, int setting, const Component& target, float shift) {
    // Must come first, as it may replace the `basePos` that is read next.
    game.ActivateCameraSetting(setting);
    const Vec3 offset = game.cameraMove->basePos;
    game.cameraMove->Follow(target.GetNode(), 0, shift, offset.y, offset.z, 0);
}

// A banner shown by `Announce` does not hide itself, so this turns false after the first one. The
// callers run in each frame and rely on that to count a goal or a shot once.
bool MayAnnounce(const Game& game) { return !game.isOnline && !game.hud->panelOverlay->Visible(); }

void Announce(const Game& game, const Stick& figure, std::string text) {
    game.hud->panelOverlay->Show(game.DefinitionOf(figure.team), std::move(text), figure.playerName,
                                 PanelOverlay::kNoAutoHide);
}

// The banner stays up until the replay, so this happens once for each goal.
void CreditGoal(const Game& game, Stick& scorer) {
    // `game.goal` holds the side that is awarded the goal, so a scorer from the other side has put
    // it into his own net. That changes none of his statistics.
    if (scorer.team != game.goal) {
        Announce(game, scorer, "OWN GOAL");
        return scorer.doEmotion(false);
    }
    ++scorer.stat_goals;
    // A goal counts as a shot too, since `ShowShooter` does not run for it.
    ++scorer.stat_shots;
    ++game.pp->matchResults.playerResult[scorer.KI].score;
    Announce(game, scorer, fmt::format("{}. GOAL IN THIS MATCH", scorer.stat_goals));
}

void ShowGoal(Game& game) {
    const Camera* view =
        game.AttackSign(game.goal) > 0 ? game.cameraGoalRight : game.cameraGoalLeft;
    game.cameraMove->TransformTo(view->GetNode(), 0, 1);
    game.cameraMove->lerpFactor = 0.25f;
    // Without a recorded shot, the goal goes to whoever touched the ball last.
    if (game.lastShot == kNobody) game.lastShot = game.lastTouch;
    if (MayAnnounce(game) && game.lastShot != kNobody) CreditGoal(game, *game.stick[game.lastShot]);
}

void MoveOverGround(const Camera& camera, float x, float z) {
    camera.GetNode().SetPosition({x, camera.GetNode().Position().y, z});
}

void ShowShooter(Game& game) {
    Stick& shooter = *game.stick[game.closeUpStick];
    // `MoveCamera` calls this from 0.75 seconds on, so the gesture is requested only in the first
    // quarter second.
    if (game.timerCloseUp < 1) shooter.doEmotion(false);
    if (MayAnnounce(game)) {
        const int shots = ++shooter.stat_shots;
        Announce(game, shooter,
                 fmt::format("{}{}ON GOAL", shots, shots == 1 ? " SHOT " : " SHOTS "));
    }
    game.ActivateCameraSetting(kOpenPlaySetting);
    // After a flight to a goal camera there is no target until `Follow` is called again, and the
    // close-up camera then stays where it is.
    if (!game.cameraMove->follow) return;
    // Starts from 6 in front of the shooter and closes in by 0.35 a second, so after 2 seconds it
    // is 5.3 away.
    MoveOverGround(*game.cameraCloseUp, shooter.pos3d.x,
                   shooter.pos3d.z - 6 + 0.35f * game.timerCloseUp);
}

void ShowBooking(const Game& game) {
    const Vec3 referee = game.referee->pos3d;
    // Halfway between the two, so both are in view: with the referee at x = 10 and the figure at
    // 14, the camera stands at 12.
    const float middle = 0.5f * (referee.x + game.stick[game.foulStick]->pos3d.x);
    MoveOverGround(*game.cameraFoul, middle, referee.z - 9);
}

void FollowPlay(Game& game) {
    CameraMove& camera = *game.cameraMove;
    if (IsSet(game.out_) || IsSet(game.throwin) || IsSet(game.corner)) {
        // While the ball is out the sideways lead dies away, and the halved `lerpFactor` makes the
        // change of preset gentler.
        game.cameraShiftX *= 0.5f;
        camera.lerpFactor = 0.25f;
        const int setting = game.ball->z() > 0 ? kFarSideSetting : kNearSideSetting;
        return Follow(game, setting, *game.ball, game.cameraShiftX);
    }
    camera.lerpFactor = 0.5f;
    // Set in every frame of play, so the tilting ends by itself once the kickoff is over.
    camera.doLookat = IsSet(game.kickoff);
    if (IsSet(game.kickoff)) return Follow(game, kKickoffSetting, *game.ball, game.cameraShiftX);

    const int setting = IsSet(game.goalkick) ? kGoalKickSetting : kOpenPlaySetting;
    const Component* carrier = game.HasBall();
    Follow(game, setting, carrier ? *carrier : *game.ball, game.cameraShiftX);
}

}  // namespace

void Game::ActivateCameraSetting(int setting) {
    // Stores the new setting and compares the old one in a single step. Repeating a setting
    // therefore leaves `basePos` and `orgRotation` alone, and the callers may ask for it in each
    // frame.
    if (setting == std::exchange(cameraSetting, setting)) return;
    const Preset& preset = kPresets.at(setting);
    cameraMove->basePos = {0, preset.height, preset.distance};
    cameraMove->orgRotation = FromEuler(preset.pitch, 0, 0);
}

void Game::MoveCamera() {
    DriftShift(*this);
    // These conditions are settled before the branches below, which change `timer` and
    // `timerCloseUp`; the cameras are switched at the end by the same answers.
    const bool goalView = IsSet(goal) && !shootout && !end;
    const bool center = end && timer > 3;
    const bool closeUp = !end && closeUpStick != kNobody && timerCloseUp > 0.75f;
    const bool foulView = IsSet(foul) && timer > 1.4f && distToRunTo(*referee) < 12;
    // The replay ends two seconds after the goal.
    isRecording = !goalView || timer <= 2;

    // The order sets the priority: an online match comes before all else, then penalties and the
    // end of a match, a goal, a close-up, a booking and last the normal play.
    if (isOnline) {
        if (!networkManager->localPlayer->hasTurn) cameraShiftX *= 0.5f;
        Follow(*this, kOpenPlaySetting, *ball, cameraShiftX);
    } else if (IsSet(penalty) || shootout || IsSet(won)) {
        Follow(*this, kOpenPlaySetting, *ball, 0);
    } else if (goalView) {
        ShowGoal(*this);
    } else if (closeUpStick != kNobody) {
        timerCloseUp += deltaTime();
        // Holds the match timer at 0 during a close-up, so whatever waits for it, such as the
        // booking view at 1.4 seconds, begins counting afterwards.
        timer = 0;
        if (closeUp) ShowShooter(*this);
    } else if (foulView) {
        ShowBooking(*this);
    } else {
        FollowPlay(*this);
    }

    // A goal takes precedence, since its view belongs to the main camera.
    cameraCloseUp->SetEnabled(closeUp && !goalView);
    cameraCenter->SetEnabled(center);
    cameraFoul->SetEnabled(foulView);
    // Has to follow the switches above, because the main camera is on only while no extra camera
    // is.
    mainCamera->SetEnabled(std::ranges::none_of(extraCameras, &Camera::IsEnabled));
}

}  // namespace dravelin
