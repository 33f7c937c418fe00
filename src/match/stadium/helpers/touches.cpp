/*
 * Turns collider events into sound changes and calls to listeners. MoodArea blends the mixer
 * towards one snapshot on entry and back to the default on exit, with isMoodActive guarding
 * against repeats. CollisionForwarder passes contacts up the node tree.
 */
#include "match/stadium/helpers/touches.h"

#include "match/rules/game.h"
#include "match/stadium/decoration.h"
#include "platform/audio/audio.h"
#include "platform/render/drawables/drawable.h"

namespace dravelin {
namespace {

constexpr float kMoodBlendSeconds = 0.5f;

}  // namespace

void MoodArea::OnCreate() {
    if (auto* mesh = GetNode().Get<Drawable>()) mesh->SetEnabled(false);
    if (!audioMixer) audioMixer = &Engine::Get<Audio>().mixer;
    defaultSnapshot = *audioMixer->FindSnapshot("Default");
    Collider& trigger = *GetNode().Get<Collider>();
    trigger.triggerEntered.Subscribe(*this, [this](Collider& other) {
        if (!admits || admits(other)) Enter();
    });
    trigger.triggerExited.Subscribe(*this, [this](Collider& other) {
        if (!admits || admits(other)) Leave();
    });
}

void MoodArea::Enter() {
    // A second collider coming in while the mood is on changes nothing.
    if (std::exchange(isMoodActive, true)) return;
    // Drops the ReverbDone call that a recent Leave may still have pending; it would otherwise
    // silence the echo just after coming back in.
    CancelCalls();
    audioMixer->reverbLevel = 0;
    audioMixer->BlendTo(audioSnapshot, kMoodBlendSeconds);
}

void MoodArea::Leave() {
    if (!std::exchange(isMoodActive, false)) return;
    audioMixer->BlendTo(defaultSnapshot, kMoodBlendSeconds);
    // The echo is cut only once the blend has had its half second.
    After(kMoodBlendSeconds, [this] { ReverbDone(); });
}

bool CollisionSound::PlayOneOf(const std::vector<AudioClipRef>& clips, float volume) {
    if (clips.empty()) return false;
    Game::PlayRecordableAudioClip(DecorChoice(clips), GetNode().Position(), volume);
    return true;
}

void CollisionForwarder::OnCreate() {
    GetNode().Get<Collider>()->contactBegan.Subscribe(*this, [this](const Contact& contact) {
        // Starts at this node and goes on to the root without stopping at the first listener
        // found.
        for (Node* node = &GetNode(); node; node = node->Parent()) {
            if (auto* listener = node->Get<ChildCollisionListener>()) {
                listener->OnChildCollision(contact);
            }
        }
    });
}

}  // namespace dravelin
