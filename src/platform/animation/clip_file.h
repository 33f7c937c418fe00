#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/animation/clip.h"

namespace dravelin {

/// The clips of one keyframe file, which is JSON with comments:
///
///     {
///       "include": ["figure/poses"],    // takes over the poses of other files
///       "poses": {
///         "lean":   {"Spine": 12, "*Elbow": -80},
///         "stride": {"pose": "lean", "LeftHips": [-40, 0, 5], "Pelvis.position": [0, 0.1, 0]}
///       },
///       "clips": {
///         "Run": {"duration": 0.6, "loop": true, "ease": "smooth", "keys": [
///           {"at": 0,    "pose": "stride"},
///           {"at": 0.15, "Head": 5, "$alpha": 0.5},
///           {"at": 0.3,  "pose": ["~stride", "wave"], "ease": "out", "event": "Step"}
///         ]},
///         "RunMirrored": {"mirror": "Run"}
///       }
///     }
///
/// - "Node" is a rotation: [pitch, yaw, roll], or the pitch alone. "Node.position" is an offset,
///   "Node.scale" one factor or three, "$name" a value. The animated node's own are ".rotation",
///   ".position" and ".scale". See `ClipChannel`.
/// - On a figure that faces +z, a positive pitch leans a spine forward and swings a hanging limb
///   back; a negative roll lifts a hanging left limb outwards.
/// - "*Elbow" sets "LeftElbow" as given and "RightElbow" to its mirror image.
/// - "pose" lays down one or more poses defined earlier, each over the one before, and the
///   channels written beside it go on top. "~" mirrors a pose; "rest" is the empty one.
/// - A key with a "pose" keys the whole body: nodes that it does not name return to the bind pose.
///   A key without one keys only what it names.
/// - "ease" is how a key is reached; see `Ease`. The clip's is the default for its keys.
/// - "duration" defaults to the last key's time. A loop leads back to its first key by itself.
class ClipFile {
public:
    /// Gives the text of the file with that name.
    using Reader = std::function<std::string(std::string_view name)>;

    /// Throws `ContentError` with the name of the broken file and the reason.
    ClipFile(std::string_view name, const Reader& read);

    /// Throws `ContentError` when there is no such clip.
    ClipRef Get(std::string_view clip) const;

private:
    std::string path_;
    std::map<std::string, ClipRef, std::less<>> clips_;
};

/// `content/animations/<name>.jsonc`, read once in a run. Throws `ContentError`.
const ClipFile& LoadClips(std::string_view name);

}  // namespace dravelin
