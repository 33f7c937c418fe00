/*
 * Records poses, frame times and sounds into parallel rings that share one write index, then shows
 * them again on the same live nodes. While recording, `Record` fills the slot at `writePos` and
 * `RecordNextFrame` moves on. For a playback, `SaveObjects` must run before the first pose is
 * shown, and `PlaybackNormalize` before frames are addressed by age; `RestoreObjects` then puts
 * the live state back. Stepping and seeking move `readPos` and pose the nodes from that slot.
 */
#include "match/replay/recorder.h"

#include <algorithm>

#include "match/rules/game.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/drawables/world_sprite.h"
#include "platform/scene/scene.h"

namespace dravelin {
namespace {

using Pose = RecordObject::Pose;

struct CurrentRecorder : Service {
    Handle<Recorder> recorder;
};

// Needs a live transform, which callers check first. An object without a recorded sprite yields
// false for the sprite, and `Show` then ignores that value.
Pose PoseOf(const RecordObject& object) {
    return {object.transform->LocalPosition(), object.transform->LocalRotation(),
            object.spriteRenderer && object.spriteRenderer->IsEnabled()};
}

// Also used by `RestoreObjects`, so a node destroyed since it was recorded is skipped here.
void Show(const RecordObject& object, const Pose& pose) {
    if (!object.transform) return;
    object.transform->SetLocalPosition(pose.position);
    object.transform->SetLocalRotation(pose.rotation);
    if (object.spriteRenderer) object.spriteRenderer->SetEnabled(pose.spriteRendererActive);
}

RigidBody* SavedBody(const RecordObject& object) {
    const bool wanted = object.recordFlags & RecordObject::SavePhysics;
    return wanted ? object.transform->Get<RigidBody>() : nullptr;
}

}  // namespace

Recorder* Game::recorder() { return Engine::Get<CurrentRecorder>().recorder.Get(); }

void BuildRecorder(Game& game) { CreateNode("Recorder").Add<Recorder>().game = &game; }

// Makes this the recorder that the static `Game::recorder` finds; a later one takes its place.
void Recorder::OnCreate() { Engine::Get<CurrentRecorder>().recorder = this; }

void Recorder::OnLateFrame() {
    if (game) game->Recording();
}

// Recording

void Recorder::AddObject(Node& transform, int recordFlags) {
    RecordObject& object = objects.emplace_back(RecordObject{recordFlags, transform});
    if (recordFlags & RecordObject::RecordSpriteRendererActive) {
        object.spriteRenderer = transform.Get<WorldSprite>();
    }
    // A slot that is shown before it was recorded finds the object in a sound pose.
    object.poses.assign(size, PoseOf(object));
}

// The old poses may stay, since a count of zero frames hides them. Slot 0 needs its sound cleared
// here because `RecordNextFrame` clears only the slot it enters.
void Recorder::Reset() {
    writePos = readPos = 0;
    wrapped = false;
    frames_[0].audio = nullptr;
}

void Recorder::Record(float gameTime, float deltaTime) {
    for (RecordObject& object : objects) {
        // When the node is gone the slot keeps its older pose, so the pose lists stay aligned with
        // `frames_`.
        if (object.transform) object.poses[writePos] = PoseOf(object);
    }
    frames_[writePos].time = gameTime;
    frames_[writePos].frameTime = deltaTime;
}

void Recorder::RecordNextFrame() {
    writePos = (writePos + 1) % size;
    // Once set it stays set: from the first return to slot 0 on, the whole ring counts as
    // recorded.
    wrapped |= writePos == 0;
    // Drops the sound left from the previous lap, which would otherwise be heard again in the new
    // frame.
    frames_[writePos].audio = nullptr;
}

void Recorder::RecordAudioClip(const AudioClipRef& audioClip, float volume, int addWritePos) {
    // A silent sound must not displace an audible one, as the frame has room for just one.
    if (!audioClip || volume == 0) return;
    Frame& frame = frames_.at(writePos + addWritePos < size ? writePos + addWritePos : writePos);
    frame.audio = &SourceFor(audioClip);
    frame.audioVolume = volume;
}

// Sources are shared by clip, so a clip started again reuses its source. Frames keep plain
// pointers to them, which growth of `audioSources` does not disturb, as that list holds pointers
// too.
AudioSource& Recorder::SourceFor(const AudioClipRef& clip) {
    const auto known = std::ranges::find(audioSources, clip, &AudioSource::Clip);
    if (known != audioSources.end()) return **known;
    return *audioSources.emplace_back(&GetNode().Add<AudioSource>(clip));
}

// Playback

void Recorder::SaveObjects() {
    for (RecordObject& object : objects) {
        if (!object.transform) continue;
        object.saved = PoseOf(object);
        // Poses carry no scale, so it is kept separately for `RestoreObjects`.
        object.savedScale = object.transform->LocalScale();
        if (const RigidBody* body = SavedBody(object)) {
            object.savedPhysicsVelocity = body->Velocity();
            object.savedPhysicsAngularVelocity = body->AngularVelocity();
        }
    }
}

void Recorder::RestoreObjects() {
    for (const RecordObject& object : objects) {
        if (!object.transform) continue;
        Show(object, object.saved);
        object.transform->SetLocalScale(object.savedScale);
        if (RigidBody* body = SavedBody(object)) {
            body->SetVelocity(object.savedPhysicsVelocity);
            body->SetAngularVelocity(object.savedPhysicsAngularVelocity);
        }
    }
}

void Recorder::PlaybackNormalize() {
    if (!wrapped) return;
    for (RecordObject& object : objects) {
        // The slot at `writePos` is the next to be overwritten, so it moves to the front. With
        // five slots and `writePos` 2, the order becomes 2, 3, 4, 0, 1. Poses and `frames_` must
        // turn by the same amount, or times and sounds would no longer match the poses.
        std::rotate(object.poses.begin(), object.poses.begin() + writePos, object.poses.end());
    }
    std::rotate(frames_.begin(), frames_.begin() + writePos, frames_.end());
    writePos = size - 1;
    // Makes a second call return at once instead of rotating the sorted frames again.
    wrapped = false;
}

void Recorder::PlaybackCurrentFrame() {
    if (RecordedFrames() == 0) return;
    for (const RecordObject& object : objects) Show(object, object.poses[readPos]);
}

void Recorder::InterpolateCurrentFrame() {
    if (RecordedFrames() == 0) return;
    // At the last frame both ends are the same pose, so the figures simply hold still.
    const int next = readPos < writePos - 1 ? readPos + 1 : readPos;
    for (const RecordObject& object : objects) {
        const Pose &from = object.poses[readPos], &to = object.poses[next];
        Show(object, {Lerp(from.position, to.position, 0.5f),
                      glm::slerp(from.rotation, to.rotation, 0.5f), from.spriteRendererActive});
    }
}

void Recorder::PlaybackCurrentAudioFrame() {
    const Frame& frame = frames_[readPos];
    if (!frame.audio) return;
    // Set anew each time, because sources are shared between frames and muting leaves their volume
    // at 0.
    frame.audio->volume = frame.audioVolume;
    frame.audio->Play();
}

bool Recorder::PlaybackNext(bool autoPlayback) {
    // From 1, the steps alternate: 1 shows a halfway pose, 2 advances, 3 shows a halfway pose
    // again. At 0 the test stops early and the counter stays 0.
    lastFrameInterpolated = slowMo > 0 && slowMo++ % 2 == 1;
    if (lastFrameInterpolated) {
        InterpolateCurrentFrame();
        return false;
    }
    const bool wasAtEnd = IsAtEnd();
    if (!wasAtEnd) ++readPos;
    PlaybackCurrentFrame();
    if (autoPlayback) PlaybackCurrentAudioFrame();
    // Reaching the last frame still returns false; only the following step, which cannot advance,
    // returns true.
    return wasAtEnd;
}

void Recorder::PlaybackPrev() {
    PlaybackSeek(readPos - 1);
    PlaybackCurrentAudioFrame();
}

void Recorder::PlaybackRewind() {
    PlaybackSeek(0);
    PlaybackCurrentAudioFrame();
}

void Recorder::PlaybackSeek(int position) {
    // Out-of-range positions are clamped, so `PlaybackPrev` at frame 0 stays there.
    readPos = std::clamp(position, 0, RecordSize());
    lastFrameInterpolated = false;
    PlaybackCurrentFrame();
}

void Recorder::PlaybackLastSeconds(float seconds) {
    int frame = RecordSize();
    // Frame durations are used up from the newest backwards. With frames of 0.5 s, 1 second from
    // frame 10 leads to frame 8; a longer time than was recorded stops at frame 0.
    for (; seconds > 0 && frame > 0; --frame) seconds -= frames_[frame].frameTime;
    PlaybackSeek(frame);
}

bool Recorder::PlaybackGetDelayOfFrame(float& nextTime) const {
    nextTime = frames_[readPos].frameTime;
    return IsAtEnd();
}

void Recorder::PlaybackStopAllAudioClips() {
    for (AudioSource* source : audioSources) source->Stop();
}

void Recorder::PlaybackMuteAllAudioClips() {
    for (AudioSource* source : audioSources) source->volume = 0;
}

}  // namespace dravelin
