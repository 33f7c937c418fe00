// What shows around a figure: marker and arrow on the ground, and a special character's effects.

#include "data/profile/game_profile.h"
#include "match/ball/ball.h"
#include "match/character/animated_character.h"
#include "match/control/joypad.h"
#include "match/rules/game.h"
#include "match/rules/ground.h"
#include "online/network_manager.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/drawables/world_sprite.h"

namespace dravelin {
namespace {

// Every shown marker has the same opacity; that of a pass's target pulses, and is no ring but four
// arrowheads pointing in (`targetLook`), so that it is not taken for the player's own full ring.
constexpr float kMarkerOpacity = 0.4f;

bool IsOpponentsTurn(const Game& game) {
    return game.isOnline && !game.networkManager->localPlayer->hasTurn;
}

bool IsWatching(const Game& game) {
    return IsOpponentsTurn(game) || (game.isOnline && game.out_ == Out::OnlineLostBall);
}

// A player's own ring shows whenever he steers a figure on the live pitch: also at a dead ball,
// between the periods and in the cut-aways, and only not in the intro, a replay or once the match
// is over.
bool IsRingWanted(const Game& game) {
    const bool live = !game.intro && !IsSet(game.replay) && !Game::playbackModeActive();
    return !game.pp->demo && live && !game.endMatch && !IsWatching(game);
}

// The aim and the pass's target are for play alone.
bool IsPlayMarked(const Game& game) {
    const bool playing = (game.start || game.shootout) && !game.end && !IsSet(game.goal);
    const bool cutAway =
        game.closeUpStick != kNobody || IsSet(game.replay) || game.foulStick != kNobody;
    return !game.pp->demo && playing && !cutAway && !IsWatching(game);
}

/// In degrees about the vertical; 0 is along +x.
float ArrowHeading(const Stick& figure) {
    const Game& game = *figure.game;
    if (const Vec2 joy = figure.joypad->joy(); joy != Vec2(0)) {
        return std::atan2(joy.x, joy.y) * kDegreesPerRadian - 90;
    }
    if (game.shootout && game.penalty == Team::Team2) return IsKeeper(figure) ? 180 : 0;
    return game.AttackSign(figure.team) > 0 ? 0 : 180;
}

}  // namespace

void Stick::ShowMarkers() {
    const Vec3 spine = animatedCharacter->boneMiddleSpine->Position();
    posShadow = {spine.x, 0.01f, spine.z};
    visualParts->SetPosition(posShadow);

    const bool controlled = game->HasCtrl(KI, true);
    const bool isTarget = game->passTarget == KI;
    const bool severalPlay = game->pp->players > 1;
    const bool atKickoff = IsSet(game->kickoff);
    const bool inPlay = IsPlayMarked(*game);
    const bool ringed = controlled && active && IsRingWanted(*game);
    const bool targeted = isTarget && inPlay && !(atKickoff && game->pp->players == 1);
    const bool marked = ringed || targeted;
    control->SetActive(marked);
    arrow->SetActive(ringed && inPlay && !atKickoff);
    if (!marked) return;

    const MarkerLook& look = ringed ? controlLook : targetLook;
    if (spriteRendererControl->GetTexture() != look.texture) {
        spriteRendererControl->SetTexture(look.texture);
    }
    spriteRendererControl->size = look.size;
    const Color color = ringed ? PlayerColor(joypad->currentJoypad, game->pp->players) : kWhite;
    const float pulse = ringed ? 0 : kMarkerOpacity * std::sin(20 * life);
    spriteRendererControl->tint = color.WithAlpha(kMarkerOpacity + pulse);
    spriteRendererArrow->tint = ringed && severalPlay ? color : kWhite;
    if (arrow->IsActiveSelf()) AimArrow();
}

void Stick::AimArrow() {
    const float heading = ArrowHeading(*this);
    const float charge =
        joypad->ButtonPush(kPassOrShootButton) ? std::min(6 * joypad->buttonPressTime(), 4.0f) : 0;
    const float across = std::abs(3 * std::sin(heading * kRadiansPerDegree));
    arrow->SetRotation(FromEuler(90, heading, 0));
    arrow->SetLocalScale({charge + scaleArrow.x - across, scaleArrow.y - charge, 1});
}

void Stick::UpdateEffects() {
    if (!isSpecialCharacter() || IsOpponentsTurn(*game)) return;
    ActivateRunParticle(game->hadBall == KI && game->timeBall < 1 && game->isGameRunningCached);

    const bool taken = game->hasBall != kNobody && game->hasBall != KI;
    if (IsKickParticleActive() && (ball->bounce || IsSet(game->goal) || taken)) {
        ActivateKickParticle(false);
        ball->hideTrail = false;
    }
}

bool Stick::IsRunParticleActive() const {
    return specialCharacterRunParticleL && specialCharacterRunParticleL->IsEmitting();
}

void Stick::ActivateRunParticle(bool on) {
    if (!specialCharacterRunParticleL || on == IsRunParticleActive()) return;
    for (ParticleEmitter* trail : {specialCharacterRunParticleL, specialCharacterRunParticleR}) {
        if (on) {
            trail->Play();
        } else {
            trail->Stop();
        }
    }
}

bool Stick::IsKickParticleActive() const {
    return specialCharacterKickParticle && specialCharacterKickParticle->GetNode().IsActiveSelf();
}

void Stick::ActivateKickParticle(bool on) {
    if (specialCharacterKickParticle) specialCharacterKickParticle->GetNode().SetActive(on);
}

}  // namespace dravelin
