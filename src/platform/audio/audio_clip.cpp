/*
 * Loads sounds in two stages. Creating a clip by name reads just the file's header for its length,
 * and the first `GetWaveform` reads and checks the samples. `LoadAudioClip` keeps the clips by
 * name in an engine service, so they are shared and stay loaded as long as it does.
 */
#include "platform/audio/audio_clip.h"

#include <array>
#include <cstring>
#include <fstream>
#include <map>

#include <SDL_audio.h>

#include "platform/scene/engine.h"
#include "platform/system/files.h"

namespace dravelin {
namespace {

struct ClipCache : Service {
    std::map<std::string, AudioClipRef, std::less<>> clips;
};

Waveform ReadWav(const std::string& file) {
    const Bytes bytes = ReadContent(file);
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(stream, SDL_TRUE, &format, &data, &size)) {
        throw ContentError(file, SDL_GetError());
    }
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(data, SDL_FreeWAV);
    // `AUDIO_S16SYS` is the machine's own byte order, which is why the samples can be copied below
    // without swapping.
    if (format.format != AUDIO_S16SYS || format.channels > 2 || size == 0) {
        throw ContentError(file, "a sound needs 16-bit samples in one or two channels");
    }
    Waveform waveform{format.freq, format.channels};
    waveform.samples.resize(size / sizeof(std::int16_t));
    std::memcpy(waveform.samples.data(), data, waveform.samples.size() * sizeof(std::int16_t));
    return waveform;
}

std::string FileOf(const std::string& name) { return "sounds/" + name + ".wav"; }

// From the header alone, which the build writes as `EncodeWav` does.
float ReadLength(const std::string& file) {
    constexpr int kBytesPerSecondAt = 28, kDataBytesAt = 40, kHeaderBytes = 44;
    std::array<char, kHeaderBytes> header{};
    std::ifstream(ContentPath(file), std::ios::binary).read(header.data(), header.size());
    const auto numberAt = [&header](int offset) {
        std::uint32_t number = 0;
        std::memcpy(&number, &header[offset], sizeof number);
        return static_cast<double>(SDL_SwapLE32(number));
    };
    // A file that cannot be opened leaves the header zeroed, so it is caught here too. Otherwise
    // 88200 data bytes at 176400 bytes per second make 0.5 seconds.
    if (numberAt(kBytesPerSecondAt) == 0) throw ContentError(file, "is missing, or no sound");
    return static_cast<float>(numberAt(kDataBytesAt) / numberAt(kBytesPerSecondAt));
}

}  // namespace

AudioClip::AudioClip(std::string name, Waveform waveform)
    : name_(std::move(name)),
      length_(static_cast<float>(waveform.Seconds())),
      waveform_(std::move(waveform)) {}

AudioClip::AudioClip(std::string name)
    : name_(std::move(name)), length_(ReadLength(FileOf(name_))) {}

const Waveform& AudioClip::GetWaveform() const {
    // If reading throws, `waveform_` stays empty and the next call tries again.
    if (!waveform_) waveform_ = ReadWav(FileOf(name_));
    return *waveform_;
}

AudioClipRef LoadAudioClip(std::string_view name) {
    auto& clips = Engine::Get<ClipCache>().clips;
    if (const auto found = clips.find(name); found != clips.end()) return found->second;
    const std::string key(name);
    // Made before it is entered in the cache, so a name whose file fails leaves no entry behind.
    auto clip = std::make_shared<const AudioClip>(key);
    clips.emplace(key, clip);
    return clip;
}

}  // namespace dravelin
