#include "online/sync_stream.h"

#include <algorithm>
#include <cmath>

#include "platform/formats/json.h"

namespace dravelin {
namespace {

constexpr std::size_t kFields = 11;
/// The longest name of a sound that may travel.
constexpr std::size_t kMaxAudioName = 64;
/// The loudest a synchronised clip plays, as the match's own gain.
constexpr float kFullVolume = 1;

bool IsKnownReason(int value) {
    constexpr std::array kReasons{Out::NotSet,       Out::Goalkick1,   Out::Goalkick2,
                                  Out::Closeup1,     Out::Closeup2,    Out::Corner1,
                                  Out::Corner2,      Out::Throwin1,    Out::Throwin2,
                                  Out::ThrowinDone,  Out::PenaltyMiss, Out::OnlineLostBall,
                                  Out::OnlineTimeup, Out::OnlineGoal,  Out::OnlineNoTurnChange};
    return std::ranges::any_of(kReasons,
                               [value](Out reason) { return static_cast<int>(reason) == value; });
}

std::optional<float> ReadFloat(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::abs(number) > 1e6) return std::nullopt;
    return static_cast<float>(number);
}

std::optional<Vec3> ReadVector(const Json& value) {
    if (!value.is_array() || value.size() != 3) return std::nullopt;
    Vec3 vector;
    for (int i = 0; i < 3; ++i) {
        const auto component = ReadFloat(value[i]);
        if (!component) return std::nullopt;
        vector[i] = *component;
    }
    return vector;
}

bool IsFigureList(const Json& value) {
    return value.is_array() && value.size() == SyncData::kFigures;
}

std::optional<AnimationState> ReadAnimationState(const Json& value) {
    if (!value.is_number_integer()) return std::nullopt;
    const auto number = value.get<std::int64_t>();
    if (number < -1000 || number > 1000) return std::nullopt;
    const auto state = static_cast<AnimationState>(number);
    if (NameOf(state).empty()) return std::nullopt;
    return state;
}

std::optional<SyncData::Figures> ReadFigures(const Json& positions, const Json& rotations,
                                             const Json& states, const Json& run,
                                             const Json& kick) {
    for (const Json* list : {&positions, &rotations, &states, &run, &kick}) {
        if (!IsFigureList(*list)) return std::nullopt;
    }
    SyncData::Figures figures;
    for (int i = 0; i < SyncData::kFigures; ++i) {
        const auto position = ReadVector(positions[i]);
        const auto rotation = ReadFloat(rotations[i]);
        const auto state = ReadAnimationState(states[i]);
        if (!position || !rotation || !state) return std::nullopt;
        if (!run[i].is_boolean() || !kick[i].is_boolean()) return std::nullopt;
        figures.stickPositions[i] = *position;
        figures.stickRotations[i] = *rotation;
        figures.animationStates[i] = *state;
        figures.runParticles[i] = run[i].get<bool>();
        figures.kickParticles[i] = kick[i].get<bool>();
    }
    return figures;
}

Json VectorJson(Vec3 v) { return Json::array({v.x, v.y, v.z}); }

}  // namespace

Json EncodeSyncData(const SyncData& data, float streamTime) {
    Json args = Json::array();
    args.push_back(static_cast<int>(data.reason));
    args.push_back(VectorJson(data.ballPosition));
    args.push_back(VectorJson(data.ballRotation));
    if (data.figures) {
        const SyncData::Figures& figures = *data.figures;
        Json positions = Json::array(), rotations = Json::array(), states = Json::array(),
             run = Json::array(), kick = Json::array();
        for (int i = 0; i < SyncData::kFigures; ++i) {
            positions.push_back(VectorJson(figures.stickPositions[i]));
            rotations.push_back(figures.stickRotations[i]);
            states.push_back(static_cast<int>(figures.animationStates[i]));
            run.push_back(figures.runParticles[i]);
            kick.push_back(figures.kickParticles[i]);
        }
        for (Json* list : {&positions, &rotations, &states, &run, &kick}) {
            args.push_back(std::move(*list));
        }
    } else {
        for (int i = 0; i < 5; ++i) args.push_back(nullptr);
    }
    args.push_back(data.audio);
    args.push_back(data.audioVolume);
    args.push_back(streamTime);
    return args;
}

std::optional<TimedSyncData> DecodeSyncData(const Json& args) {
    if (!args.is_array() || args.size() != kFields) return std::nullopt;
    if (!args[0].is_number_integer()) return std::nullopt;
    const auto reason = args[0].get<std::int64_t>();
    if (reason < 0 || reason > 1000 || !IsKnownReason(static_cast<int>(reason))) {
        return std::nullopt;
    }
    TimedSyncData timed;
    SyncData& data = timed.data;
    data.reason = static_cast<Out>(reason);
    const auto ballPosition = ReadVector(args[1]);
    const auto ballRotation = ReadVector(args[2]);
    if (!ballPosition || !ballRotation) return std::nullopt;
    data.ballPosition = *ballPosition;
    data.ballRotation = *ballRotation;

    const bool endMarker = std::all_of(args.begin() + 3, args.begin() + 8,
                                       [](const Json& value) { return value.is_null(); });
    if (!endMarker) {
        data.figures = ReadFigures(args[3], args[4], args[5], args[6], args[7]);
        if (!data.figures) return std::nullopt;
    }

    // A missing sound travels as null or as an empty name.
    if (!args[8].is_null()) {
        if (!args[8].is_string()) return std::nullopt;
        data.audio = args[8].get<std::string>();
        if (data.audio.size() > kMaxAudioName) return std::nullopt;
    }
    const auto volume = ReadFloat(args[9]);
    const auto streamTime = ReadFloat(args[10]);
    if (!volume || *volume < 0 || !streamTime || *streamTime < 0) return std::nullopt;
    // No sender plays a clip louder than full volume; a peer's larger gain is taken as full.
    data.audioVolume = data.audio.empty() ? 1 : std::min(*volume, kFullVolume);
    timed.streamTime = *streamTime;
    return timed;
}

bool SyncBuffer::Add(float streamTime, SyncData data) {
    if (entries_.contains(streamTime)) return false;
    if (entries_.size() >= kCapacity && !data.IsEndMarker()) return false;
    entries_.emplace(streamTime, std::move(data));
    return true;
}

SyncBuffer::Entry SyncBuffer::Choose(float clock) {
    const auto due = std::ranges::find_if(entries_, [clock](const auto& entry) {
        return entry.second.IsEndMarker() || entry.first + kLateness >= clock;
    });
    entries_.erase(entries_.begin(), due);
    if (due == entries_.end()) return {};
    return {.streamTime = due->first, .data = &due->second};
}

}  // namespace dravelin
