#pragma once

#include <vector>

#include "framework/core/defs.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/node.h"

namespace dravelin {

class AudioSource;
class Game;
class WorldSprite;

/// The recent poses of one node. They are relative to its parent, which makes them cheap to take
/// and exact to restore; so whatever moves above a recorded node must be recorded too.
struct RecordObject {
    enum RecordFlags {
        RecordNone = 0,
        RecordPosition = 1,
        RecordRotation = 2,
        /// Its body's velocities are kept across a playback.
        SavePhysics = 4,
        RecordEnabled = 8,
        RecordSpriteRendererActive = 16,
        /// Position and rotation, which are recorded whatever the flags say.
        RecordDefaults = 3,
    };

    struct Pose {
        Vec3 position;
        Quat rotation = kNoRotation;
        bool spriteRendererActive = false;
    };

    int recordFlags = RecordDefaults;
    Handle<Node> transform;
    Handle<WorldSprite> spriteRenderer;
    /// One for each slot of the ring.
    std::vector<Pose> poses;

    // As it was when the playback began.
    Pose saved;
    Vec3 savedScale;
    Vec3 savedPhysicsVelocity;
    Vec3 savedPhysicsAngularVelocity;
};

/// Keeps the last seconds of the match in a ring of frames, and shows them again.
class Recorder : public Component {
public:
    /// After everything that moves a recorded node.
    static constexpr int kOrder = 100;
    static constexpr int size = Defs::recordFrames;

    void OnCreate() override;
    void OnLateFrame() override;

    // Recording

    void AddObject(Node& transform, int recordFlags);
    void Reset();
    void Record(float gameTime, float deltaTime);
    void RecordNextFrame();
    /// A frame keeps one sound, the last.
    void RecordAudioClip(const AudioClipRef& audioClip, float volume, int addWritePos);
    int RecordSize() const { return std::max(RecordedFrames() - 1, 0); }

    // Playback

    void SaveObjects();
    void RestoreObjects();
    /// Unrolls the ring, so that frame 0 is the oldest.
    void PlaybackNormalize();
    void PlaybackCurrentFrame();
    /// Halfway to the next frame.
    void InterpolateCurrentFrame();
    void PlaybackCurrentAudioFrame();
    /// True when it was at the end already.
    bool PlaybackNext(bool autoPlayback);
    void PlaybackPrev();
    void PlaybackRewind();
    void PlaybackSeek(int position);
    /// Goes back that far from the newest frame.
    void PlaybackLastSeconds(float seconds);
    /// True at the end. Otherwise `nextTime` is how long the present frame lasts.
    bool PlaybackGetDelayOfFrame(float& nextTime) const;
    float PlaybackGameTime() const { return PlaybackGameTime(readPos); }
    float PlaybackGameTime(int frame) const { return frames_.at(frame).time; }
    int PlaybackPosition() const { return readPos; }
    int PlaybackSize() const { return std::max(writePos - 1, 0); }
    void PlaybackStopAllAudioClips();
    void PlaybackMuteAllAudioClips();

    Game* game = nullptr;
    bool playbackMode = false;
    /// 0 plays at full speed. Above 0 it plays at half, and counts the steps.
    int slowMo = 0;
    bool lastFrameInterpolated = false;

private:
    struct Frame {
        float time = 0;
        float frameTime = 0;
        AudioSource* audio = nullptr;
        float audioVolume = 0;
    };

    int RecordedFrames() const { return wrapped ? size : writePos; }
    bool IsAtEnd() const { return readPos >= (wrapped ? writePos : writePos - 1); }
    AudioSource& SourceFor(const AudioClipRef& clip);

    std::vector<RecordObject> objects;
    std::vector<AudioSource*> audioSources;
    std::vector<Frame> frames_ = std::vector<Frame>(size);
    int writePos = 0;
    int readPos = 0;
    bool wrapped = false;
};

void BuildRecorder(Game& game);

}  // namespace dravelin
