/*
 * Rains confetti on a canvas from a pool that is filled on the first frame. The manager turns
 * elapsed time into attempts, some of which wake the next piece in the ring. That piece then
 * falls, spins and flutters by itself until it passes its lower limit and switches its node off,
 * which makes it free for another drop.
 */
#include "match/stadium/effects/glitter.h"

#include <array>

#include "framework/helpers/math.h"
#include "match/stadium/decoration.h"
#include "platform/canvas/graphics/graphic.h"

namespace dravelin {
namespace {

constexpr float kAlpha = 0.87058824f;
constexpr std::array kColors{Color{1, 0, 0, kAlpha}, Color{0.19607843f, 0.19607843f, 1, kAlpha},
                             Color{1, 1, 1, kAlpha}};
constexpr float kThinnest = 0.05f;
// Below zero, so that a piece has left the picture before it is switched off.
constexpr float kBelowScreen = -50;

}  // namespace

void Glitter::Activate(float minX, float maxX, float actY, float deacY) {
    RandomGenerator& random = DecorRandom();
    GetNode().SetPosition({random.Range(minX, maxX), actY, 0});
    GetNode().Get<Graphic>()->SetColor(DecorChoice(kColors));
    // Falling and drifting share this factor, so it changes how fast a piece moves but not its
    // slant.
    const float pace = GameEngineMath::ScaleValueWithSource(actY, 320, 640, 0.5f, 1);
    rotationChange = static_cast<float>(random.Range(-60, 60));
    fallSpeed = pace * random.Range(-220.0f, -170.0f);
    sideSpeed = pace * random.Range(-100.0f, 100.0f);
    baseScale = random.Range(0.7f, 1.0f);
    GetNode().SetLocalScale(Vec3(baseScale));
    scaleMode = ScaleMode::Shrink;
    scaleSpeed = random.Range(6.0f, 11.0f) * 0.02f;
    deactivationY = deacY;
}

void Glitter::OnFrame() {
    Node& node = GetNode();
    // Switched off, not destroyed, because the manager keeps pointers to its pieces.
    if (node.Position().y <= deactivationY) return node.SetActive(false);
    node.SetPosition(node.Position() + Vec3(sideSpeed, fallSpeed, 0) * Time::Delta());
    node.SetLocalRotation(node.LocalRotation() * FromEuler(0, 0, rotationChange * Time::Delta()));
    Flutter();
}

// Squeezes and stretches the height to look like tumbling. A step past a limit is dropped and only
// turns the direction: from 1 in steps of 0.2 the height falls to 0.2, rests there for a frame,
// then grows to 0.4.
void Glitter::Flutter() {
    const bool growing = scaleMode == ScaleMode::Grow;
    Vec3 scale = GetNode().LocalScale();
    scale.y += growing ? scaleSpeed : -scaleSpeed;
    if (growing ? scale.y > baseScale : scale.y < kThinnest) {
        scaleMode = growing ? ScaleMode::Shrink : ScaleMode::Grow;
    } else {
        GetNode().SetLocalScale(scale);
    }
}

void GlitterManager::OnFirstFrame() {
    for (int i = 0; i < MAX_CNT_GLITTER; ++i) {
        glitters.push_back(Instantiate(glitterTemplate, "Glitter", &GetNode()).Get<Glitter>());
    }
    Reset();
}

// Pieces still falling vanish at once, and dropping starts again.
void GlitterManager::Reset() {
    for (Glitter* glitter : glitters) glitter->GetNode().SetActive(false);
    isEmitting = true;
}

void GlitterManager::OnFrame() {
    if (!isEmitting) return;
    collectedDeltaTime += Time::Delta();
    // A frame of 0.035 seconds makes three attempts and carries 0.005 over, so the rate hardly
    // depends on the frame rate. At 100 attempts a second and 10 percent, about ten succeed.
    // activationDelta must be above zero, or the loop would not end.
    for (; collectedDeltaTime >= activationDelta; collectedDeltaTime -= activationDelta) {
        if (DecorRandom().Range(0, 100) < glitterChance) DropNext();
    }
}

void GlitterManager::DropNext() {
    lastActivatedIndex = (lastActivatedIndex + 1) % MAX_CNT_GLITTER;
    Glitter& glitter = *glitters[lastActivatedIndex];
    // The whole drop is skipped if this piece is still falling; the index has moved on, so the
    // next drop tries its neighbour.
    if (glitter.GetNode().IsActiveSelf()) return;
    glitter.GetNode().SetActive(true);
    glitter.GetNode().MoveToFirst();
    // The canvas scale turns the rectangle's own units into the screen pixels that Glitter works
    // in.
    const Vec2 pixels = UiRect::Of(GetNode()).Size() * Vec2(GetNode().Scale());
    glitter.Activate(0, pixels.x, pixels.y, kBelowScreen);
}

}  // namespace dravelin
