/*
 * Keeps the two mute switches in step with the save, fades the background music frame by frame and
 * plays one-shot sounds. Creation fills in missing sources before it reads the switches back, and
 * the music methods rely on the background source being there. Muting everything sets the global
 * volume, while muting the music is checked when playback is asked to start.
 */
#include "framework/audio/audio.h"

#include "framework/storage/storage.h"
#include "platform/audio/audio.h"

namespace dravelin {
namespace {

constexpr std::string_view kMuteAllAudio = "MuteAllAudio";
constexpr std::string_view kMuteMusic = "MuteMusic";

}  // namespace

void GameEngineAudio::OnCreate() {
    if (!clickSound) clickSound = LoadAudioClip("ui/Click");
    if (!audioSourceUI) {
        audioSourceUI = GetNode().AddChild("UI").Add<AudioSource>();
        audioSourceUI->group = MixerGroup::Interface;
    }
    if (!audioSourceBackground) {
        audioSourceBackground = GetNode().AddChild("Background").Add<AudioSource>();
        audioSourceBackground->loop = true;
        audioSourceBackground->group = MixerGroup::Music;
    }

    const GameEnginePropertyList& save = GameEngineStorage::Instance()->plist;
    // The setter also applies the global volume, so a saved mute takes effect from creation.
    SetMuteAllAudio(save.getBool(kMuteAllAudio, false));
    SetMuteMusic(save.getBool(kMuteMusic, false));
}

void GameEngineAudio::SetMuteAllAudio(bool mute) {
    muteAllAudio_ = mute;
    Audio::Get().volume = mute ? 0 : 1;
    GameEngineStorage::Instance()->plist.setBool(kMuteAllAudio, mute);
}

void GameEngineAudio::SetMuteMusic(bool mute) {
    muteMusic_ = mute;
    GameEngineStorage::Instance()->plist.setBool(kMuteMusic, mute);
}

void GameEngineAudio::PlayBackgroundMusic() {
    if (canPlayBackgroundMusic()) audioSourceBackground->Play();
}

void GameEngineAudio::SetBackGroundMusicVolume(float volume, float fadeTime) {
    if (fadeTime > 0) {
        // The speed carries the sign of the change: from 0.2 to 1 with a `fadeTime` of 2 it is 0.8
        // * 2 = 1.6 per second, over half a second.
        fade_ = {volume, (volume - audioSourceBackground->volume) * fadeTime};
    } else {
        fade_.reset();
        audioSourceBackground->volume = volume;
    }
}

void GameEngineAudio::OnFrame() {
    if (!fade_) return;
    float& volume = audioSourceBackground->volume;
    volume += fade_->speed * Time::Delta();
    // Positive only once the volume has passed the target, whether rising or falling. The call
    // with 0 then sets the exact target and ends the fade.
    if ((volume - fade_->target) * fade_->speed > 0) SetBackGroundMusicVolume(fade_->target, 0);
}

void GameEngineAudio::PlayOneShot(const AudioClipRef& clip, bool useUIAudioSource, float volume) {
    if (!clip) return;
    if (useUIAudioSource && audioSourceUI) return audioSourceUI->PlayOneShot(clip, volume);
    PlayClipAtPoint(clip, audioListener ? audioListener->GetNode().Position() : Vec3(0), volume);
}

void GameEngineAudio::Click(bool forceImmediately) {
    if (forceImmediately) {
        PlayOneShot(clickSound, false, 1);
    } else {
        Start(DelayedClick());
    }
}

Task GameEngineAudio::DelayedClick() {
    co_await NextFrame();
    PlayOneShot(clickSound, true, 1);
}

}  // namespace dravelin
