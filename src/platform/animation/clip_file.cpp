/*
 * Reads a keyframe file into finished clips. Parser goes through the includes first, then the
 * poses and then the clips, because each step looks up names that the earlier ones stored. Each
 * key is flattened into a map from channel to value, and SplitIntoTracks turns the list of keys
 * into one track for each channel. Errors gather their place on the way out and leave ReadFile as
 * a ContentError. LoadClips keeps each file that it has read in an engine service.
 */
#include "platform/animation/clip_file.h"

#include <set>

#include <fmt/core.h>

#include "platform/formats/json.h"
#include "platform/scene/engine.h"

namespace dravelin {
namespace {

using Values = std::map<ClipChannel, Vec3>;
using Words = std::initializer_list<std::string_view>;

std::string PathOf(std::string_view name) { return fmt::format("animations/{}.jsonc", name); }

[[noreturn]] void Fail(std::string_view fault, std::string_view subject) {
    throw std::invalid_argument(fmt::format("{} \"{}\"", fault, subject));
}

/// Runs `read`, and puts `place` in front of whatever it complains of.
template <class Read>
void Within(std::string_view place, Read read) {
    // Nested calls build up a trail from the outside in, such as "clip Run: key 2: Head: expected
    // three numbers, not ...".
    try {
        read();
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& error) {
        throw std::invalid_argument(fmt::format("{}: {}", place, error.what()));
    }
}

bool IsAmong(std::string_view word, Words words) {
    return std::ranges::find(words, word) != words.end();
}

const Json::object_t& Members(const Json& object) {
    if (!object.is_object()) Fail("expected an object, not", object.dump());
    // The reference points into `object`, which must outlive its use.
    return object.get_ref<const Json::object_t&>();
}

void AllowOnly(const Json& object, Words words) {
    for (const auto& [name, value] : Members(object)) {
        if (!IsAmong(name, words)) Fail("unknown member", name);
    }
}

/// A member that is one text, a list of texts or absent.
std::vector<std::string> ReadNames(const Json& object, const char* member) {
    // An absent member becomes an empty array and so an empty list.
    const Json names = object.value(member, Json::array());
    if (names.is_string()) return {names.get<std::string>()};
    return names.get<std::vector<std::string>>();
}

Ease ReadEase(const Json& object, Ease fallback) {
    if (!object.contains("ease")) return fallback;
    const auto name = object.at("ease").get<std::string>();
    const auto ease = ParseEase(name);
    if (!ease) Fail("unknown ease", name);
    return *ease;
}

ClipChannel ReadChannel(const std::string& name) {
    // Tested before the dot, so the name of a value may contain dots.
    if (name.starts_with('$')) return {name.substr(1), ChannelKind::Value};
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) return {name, ChannelKind::Rotation};
    // "Panel/Title.scale" gives the target "Panel/Title", while ".position" has its dot in front
    // and gives ".", the animated node itself.
    const std::string target = dot == 0 ? "." : name.substr(0, dot);
    if (name.ends_with(".rotation")) return {target, ChannelKind::Rotation};
    if (name.ends_with(".position")) return {target, ChannelKind::Position};
    if (name.ends_with(".scale")) return {target, ChannelKind::Scale};
    Fail("unknown property in", name);
}

Vec3 ReadValue(ChannelKind kind, const Json& value) {
    // A lone number is a pitch, a value or a factor for all three axes. A position has no such
    // short form and falls through to the check for three numbers.
    if (value.is_number() && kind != ChannelKind::Position) {
        const auto number = value.get<float>();
        return kind == ChannelKind::Scale ? Vec3(number) : Vec3(number, 0, 0);
    }
    if (kind == ChannelKind::Value) Fail("expected a number, not", value.dump());
    if (!value.is_array() || value.size() != 3) Fail("expected three numbers, not", value.dump());
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

void SetMirrored(Values& values, const ClipChannel& channel, Vec3 value) {
    values[MirrorChannel(channel)] = MirrorValue(channel.kind, value);
}

void ReadMember(Values& values, std::string name, const Json& json) {
    const std::size_t star = name.find('*');
    // The star becomes "Left" before the name is parsed, so it works inside paths and before a
    // property: "*Hand.position" sets "LeftHand" here and its mirror image below.
    if (star != std::string::npos) name.replace(star, 1, "Left");
    const ClipChannel channel = ReadChannel(name);
    const Vec3 value = values[channel] = ReadValue(channel.kind, json);
    if (star != std::string::npos) SetMirrored(values, channel, value);
}

// One key of a clip with its poses already merged in. wholeBody records that the key had a "pose"
// member, which the values alone can't tell.
struct Keyframe {
    float time;
    Ease ease;
    bool wholeBody;
    Values values;
};

std::vector<ClipTrack> SplitIntoTracks(const std::vector<Keyframe>& keyframes) {
    // Gathers the channels of all keys first, since a whole-body key must also reset those that
    // only other keys name.
    std::set<ClipChannel> channels;
    for (const Keyframe& keyframe : keyframes) {
        for (const auto& [channel, value] : keyframe.values) channels.insert(channel);
    }
    std::vector<ClipTrack> tracks;
    for (const ClipChannel& channel : channels) {
        std::vector<CurveKey>& keys = tracks.emplace_back(ClipTrack{channel}).keys;
        for (const auto& [time, ease, wholeBody, values] : keyframes) {
            if (const auto found = values.find(channel); found != values.end()) {
                keys.push_back({time, found->second, ease});
            } else if (wholeBody && channel.kind != ChannelKind::Value) {
                keys.push_back({time, NeutralValue(channel.kind), ease});
            }
        }
    }
    return tracks;
}

// Holds the state of one parse. The poses pile up across included files, and open_ is the chain of
// files being read, outermost first.
class Parser {
public:
    explicit Parser(const ClipFile::Reader& read) : read_(read) {}

    std::map<std::string, ClipRef, std::less<>> clips;

    void ReadFile(std::string_view name) {
        // Entered before reading, so that a file that includes itself is caught. It is left in
        // place on failure, which ends the whole parse.
        open_.emplace_back(name);
        try {
            ReadDocument(Json::parse(read_(name), nullptr, true, /*ignore_comments=*/true));
        } catch (const ContentError&) {
            // The error already names the included file that is broken; wrapping it again would
            // blame the file that includes it.
            throw;
        } catch (const std::exception& error) {
            throw ContentError(PathOf(name), error.what());
        }
        open_.pop_back();
    }

private:
    void ReadDocument(const Json& document) {
        AllowOnly(document, {"include", "poses", "clips"});
        // Includes come first, so this file's poses can build on theirs or replace them. A file
        // reached by two routes is simply read twice, as only files still open count as circular.
        for (const std::string& name : ReadNames(document, "include")) {
            if (std::ranges::find(open_, name) != open_.end()) Fail("circular include of", name);
            ReadFile(name);
        }
        // A named copy, because Members returns a reference into it that the loop relies on.
        const Json poses = document.value("poses", Json::object());
        for (const auto& pose : Members(poses)) {
            // The right side is evaluated before the map entry is made. A pose that builds on its
            // own name therefore gets the one from an include, or fails as unknown, and never
            // finds an empty entry.
            Within("pose " + pose.first,
                   [&] { poses_[pose.first] = ReadValues(pose.second, {"pose"}); });
        }
        // Included files contribute poses only; their clips are not read.
        const bool included = open_.size() > 1;
        if (included || !document.contains("clips")) return;
        for (const auto& clip : Members(document.at("clips"))) {
            Within("clip " + clip.first,
                   [&] { clips[clip.first] = MakeClip(ReadClip(clip.second)); });
        }
    }

    void LayDownPose(Values& values, const std::string& name) const {
        const bool mirrored = name.starts_with('~');
        const auto pose = poses_.find(name.substr(mirrored ? 1 : 0));
        if (pose == poses_.end()) Fail("unknown pose", name);
        // Channels that this pose lacks keep what earlier poses gave them. "rest" has none, so it
        // changes nothing here, yet naming it still makes a key cover the whole body.
        for (const auto& [channel, value] : pose->second) {
            if (mirrored) {
                SetMirrored(values, channel, value);
            } else {
                values[channel] = value;
            }
        }
    }

    Values ReadValues(const Json& object, Words reserved) const {
        const auto& members = Members(object);
        Values values;
        // Poses go down first, so that the members written beside them win.
        for (const std::string& name : ReadNames(object, "pose")) LayDownPose(values, name);
        for (const auto& member : members) {
            if (IsAmong(member.first, reserved)) continue;
            Within(member.first, [&] { ReadMember(values, member.first, member.second); });
        }
        return values;
    }

    ClipSource ReadMirroredClip(const Json& clip) const {
        AllowOnly(clip, {"mirror"});
        const auto name = clip.at("mirror").get<std::string>();
        // Finds only clips that are already built, so a clip can't mirror itself.
        const auto original = clips.find(name);
        if (original == clips.end()) Fail("unknown clip", name);
        return MirrorClip(original->second->Source());
    }

    ClipSource ReadClip(const Json& clip) const {
        if (clip.contains("mirror")) return ReadMirroredClip(clip);
        AllowOnly(clip, {"duration", "loop", "ease", "keys"});
        ClipSource source{.loop = clip.value("loop", false)};
        const Ease usualEase = ReadEase(clip, Ease::Smooth);
        std::vector<Keyframe> keyframes;
        float last = 0;
        for (const Json& key : clip.at("keys")) {
            // Counts keys from 1; the key being read is not in the list yet.
            Within(fmt::format("key {}", keyframes.size() + 1), [&] {
                const auto time = key.at("at").get<float>();
                keyframes.push_back({time, ReadEase(key, usualEase), key.contains("pose"),
                                     ReadValues(key, {"at", "ease", "pose", "event"})});
                for (const std::string& name : ReadNames(key, "event")) {
                    source.events.push_back({time, name});
                }
                last = std::max(last, time);
            });
        }
        // Events share the times of their keys, so the last key covers them too.
        source.duration = clip.value("duration", last);
        source.tracks = SplitIntoTracks(keyframes);
        return source;
    }

    // A reference, so the reader must outlive the parser.
    const ClipFile::Reader& read_;
    std::vector<std::string> open_;
    std::map<std::string, Values> poses_{{"rest", {}}};
};

struct LoadedClipFiles : Service {
    std::map<std::string, ClipFile> files;
};

std::string ReadShippedFile(std::string_view name) {
    return std::string(AsText(ReadContent(PathOf(name))));
}

}  // namespace

ClipFile::ClipFile(std::string_view name, const Reader& read) : path_(PathOf(name)) {
    Parser parser(read);
    parser.ReadFile(name);
    clips_ = std::move(parser.clips);
}

ClipRef ClipFile::Get(std::string_view clip) const {
    const auto found = clips_.find(clip);
    if (found == clips_.end()) throw ContentError(path_, fmt::format("no clip \"{}\"", clip));
    return found->second;
}

const ClipFile& LoadClips(std::string_view name) {
    auto& files = Engine::Get<LoadedClipFiles>().files;
    // Constructs the file only if the name is new. When that throws nothing is stored, and a later
    // call tries again. References into a std::map stay valid as more files are added.
    return files.try_emplace(std::string(name), name, ReadShippedFile).first->second;
}

}  // namespace dravelin
