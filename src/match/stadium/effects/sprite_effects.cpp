/*
 * Pulses a sprite's opacity, holds a shadow sprite near the ground, and fades sprites or materials
 * out. Both Game::FadeOut overloads hand one alpha value to the shared Fade coroutine, then switch
 * their target off if it still exists.
 */
#include "match/stadium/effects/sprite_effects.h"

#include "match/rules/game.h"
#include "platform/render/drawables/world_sprite.h"

namespace dravelin {
namespace {

/// `alpha` lives in something that `owner` keeps alive.
Task Fade(float waitTime, Life owner, float* alpha) {
    constexpr float kAlphaPerSecond = 2, kInvisible = 0.05f;
    *alpha = 1;
    co_await Seconds(waitTime);
    // The owner's life is tested before alpha is read, so a target destroyed during the wait or
    // between frames ends the loop before its memory is touched. From 1 down to 0.05 at 2 a
    // second, the fade takes about half a second.
    while (owner && *alpha > kInvisible) {
        *alpha = Clamp01(*alpha - kAlphaPerSecond * Time::Delta());
        co_await NextFrame();
    }
}

}  // namespace

void SpriteFlash::OnFrame() {
    auto* sprite = GetNode().Get<WorldSprite>();
    if (!sprite) return;
    const auto seconds = static_cast<float>(Time::Now() - createdAt_);
    // Swings between 0.2 and 1, about 1.6 times a second.
    sprite->tint = kWhite.WithAlpha(0.6f + 0.4f * std::sin(10 * seconds));
}

void SpriteShadow::OnFrame() {
    if (!spriteShadow) return;
    const Vec3 position = GetNode().Position();
    spriteShadow->SetPosition({position.x, 0.1f, position.z});
    spriteShadow->SetRotation(FromEuler(90, GetNode().Rotation().y, 0));
}

Task Game::FadeOut(float waitTime, Handle<WorldSprite> sprite) {
    if (!sprite) co_return;
    sprite->SetEnabled(true);
    co_await Fade(waitTime, sprite->GetLife(), &sprite->tint.a);
    if (sprite) sprite->SetEnabled(false);
}

Task Game::FadeOut(float waitTime, Handle<Node> object, MaterialRef material) {
    if (!object) co_return;
    co_await Fade(waitTime, object->GetLife(), &material->color.a);
    if (object) object->SetActive(false);
}

}  // namespace dravelin
