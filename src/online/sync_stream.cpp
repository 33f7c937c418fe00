/*
 * Turns one step of the turn holder's match into a JSON array of eleven values and back, and keeps
 * received steps until playback wants them. EncodeSyncData and DecodeSyncData share one fixed
 * layout: reason, two ball vectors, five figure lists, sound, volume, stream time. Decoding is all
 * or nothing, as one bad value refuses the whole step. SyncBuffer orders steps by stream time, and
 * Choose drops those that the playback clock has passed.
 */
#include "online/sync_stream.h"

#include <algorithm>
#include <cmath>

#include "platform/formats/json.h"
#include "protocol/sync_marker.h"

namespace dravelin {
namespace {

/// The loudest a synchronised clip plays, as the match's own gain.
constexpr float kFullVolume = 1;

/// The reasons that the wire knows are those that the match gives its stream.
constexpr auto Reasons(auto... reasons) {
    return std::array{static_cast<std::int64_t>(reasons)...};
}
// Numbers are compared in order, so renumbering one of these reasons in `Out` stops the build
// instead of silently changing what a peer reads.
static_assert(kSyncReasons == Reasons(Out::NotSet, Out::Goalkick1, Out::Goalkick2, Out::Closeup1,
                                      Out::Closeup2, Out::Corner1, Out::Corner2, Out::Throwin1,
                                      Out::Throwin2, Out::ThrowinDone, Out::PenaltyMiss,
                                      Out::OnlineLostBall, Out::OnlineTimeup, Out::OnlineGoal,
                                      Out::OnlineNoTurnChange));

std::optional<Vec3> ReadVector(const Json& value) {
    const auto read = ReadSyncVector(value);
    if (!read) return std::nullopt;
    return Vec3((*read)[0], (*read)[1], (*read)[2]);
}

bool IsFigureList(const Json& value) {
    return value.is_array() && value.size() == SyncData::kFigures;
}

std::optional<AnimationState> ReadAnimationState(const Json& value) {
    if (!value.is_number_integer()) return std::nullopt;
    const auto number = value.get<std::int64_t>();
    // The bound comes before the cast: a huge number could otherwise wrap into the value of a real
    // state. Within it, a number without a name is still refused.
    if (number < -1000 || number > 1000) return std::nullopt;
    const auto state = static_cast<AnimationState>(number);
    if (NameOf(state).empty()) return std::nullopt;
    return state;
}

std::optional<SyncData::Figures> ReadFigures(const Json& positions, const Json& rotations,
                                             const Json& states, const Json& run,
                                             const Json& kick) {
    // All five lists must hold 22 entries before the loop below indexes them with one shared i.
    for (const Json* list : {&positions, &rotations, &states, &run, &kick}) {
        if (!IsFigureList(*list)) return std::nullopt;
    }
    SyncData::Figures figures;
    for (int i = 0; i < SyncData::kFigures; ++i) {
        const auto position = ReadVector(positions[i]);
        const auto rotation = ReadSyncNumber(rotations[i]);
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
        // The order matters: DecodeSyncData reads these lists back by position, from args[3] to
        // args[7].
        for (Json* list : {&positions, &rotations, &states, &run, &kick}) {
            args.push_back(std::move(*list));
        }
    } else {
        // Five nulls take the place of the lists, so the sound stays at index 8 and the count at
        // eleven.
        for (int i = 0; i < 5; ++i) args.push_back(nullptr);
    }
    args.push_back(data.audio);
    args.push_back(data.audioVolume);
    args.push_back(streamTime);
    return args;
}

std::optional<TimedSyncData> DecodeSyncData(const Json& args) {
    if (!args.is_array() || args.size() != kSyncFields) return std::nullopt;
    if (!args[0].is_number_integer()) return std::nullopt;
    const auto reason = args[0].get<std::int64_t>();
    if (!IsKnownSyncReason(reason)) return std::nullopt;
    TimedSyncData timed;
    SyncData& data = timed.data;
    data.reason = static_cast<Out>(reason);
    const auto ballPosition = ReadVector(args[1]);
    const auto ballRotation = ReadVector(args[2]);
    if (!ballPosition || !ballRotation) return std::nullopt;
    data.ballPosition = *ballPosition;
    data.ballRotation = *ballRotation;

    const auto lists = args.begin() + kSyncFirstList;
    // A mix of nulls and lists is no end marker; it goes on to ReadFigures, which refuses it.
    const bool endMarker =
        std::all_of(lists, lists + kSyncLists, [](const Json& value) { return value.is_null(); });
    if (!endMarker) {
        data.figures = ReadFigures(args[3], args[4], args[5], args[6], args[7]);
        // Without this return, a step with bad figures would leave `figures` empty and pass for
        // the end of the turn.
        if (!data.figures) return std::nullopt;
    }

    // A missing sound travels as null or as an empty name.
    if (!args[8].is_null()) {
        if (!args[8].is_string()) return std::nullopt;
        data.audio = args[8].get<std::string>();
        if (data.audio.size() > kMaxSyncSoundBytes) return std::nullopt;
    }
    const auto volume = ReadSyncNumber(args[9]);
    const auto streamTime = ReadSyncNumber(args[10]);
    if (!volume || *volume < 0 || !streamTime || *streamTime < 0) return std::nullopt;
    // No sender plays a clip louder than full volume; a peer's larger gain is taken as full.
    data.audioVolume = data.audio.empty() ? 1 : std::min(*volume, kFullVolume);
    timed.streamTime = *streamTime;
    return timed;
}

bool SyncBuffer::Add(float streamTime, SyncData data) {
    if (entries_.contains(streamTime)) return false;
    // End markers pass this check, so the buffer can grow beyond kCapacity.
    if (entries_.size() >= kCapacity && !data.IsEndMarker()) return false;
    entries_.emplace(streamTime, std::move(data));
    return true;
}

SyncBuffer::Entry SyncBuffer::Choose(float clock) {
    // The search runs from the oldest entry and stops at an end marker however late it is, so the
    // marker and what follows it stay until Clear. With the clock at 1.0, a state at 0.98 is over,
    // since 0.98 + 0.0083 is less than 1.0, while one at 0.995 is chosen. A state ahead of the
    // clock is chosen too; its streamTime tells the caller.
    const auto due = std::ranges::find_if(entries_, [clock](const auto& entry) {
        return entry.second.IsEndMarker() || entry.first + kLateness >= clock;
    });
    entries_.erase(entries_.begin(), due);
    if (due == entries_.end()) return {};
    // The pointer leads into the map: a later Add leaves it valid, but Clear, or a Choose that
    // drops the entry, ends it.
    return {.streamTime = due->first, .data = &due->second};
}

}  // namespace dravelin
