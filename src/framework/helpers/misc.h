#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/helpers/math.h"
#include "platform/render/texture.h"
#include "platform/scene/node.h"
#include "platform/system/clock.h"
#include "platform/system/files.h"

namespace dravelin {

struct Material;

enum class PixelFormat { RGBA32, RGB24 };

namespace GameEngineMisc {

// Emptying a list on a screen

/// Deactivates and destroys the chosen children, and answers how many children there were.
/// `delayed` destroys them 0.1 s later, and then only `unlink` takes them from the parent at once.
int DestroyChosenChildren(Node& parent, const std::function<bool(const Node&)>& isChosen,
                          bool unlink, bool delayed, bool removeFromInitialMenuSelection);

int DestroyChildObjects(Node& parent, bool unlink, bool delayedDestroyBugWorkaround,
                        bool removeFromInitialMenuSelection);

/// Only the children that carry a `T`.
template <class T>
int DestroyChildObjectsOfType(Node& parent, bool unlink, bool delayedDestroyBugWorkaround,
                              bool removeFromInitialMenuSelection) {
    return DestroyChosenChildren(
        parent, [](const Node& child) { return child.Get<T>() != nullptr; }, unlink,
        delayedDestroyBugWorkaround, removeFromInitialMenuSelection);
}

// Texts

/// Blanks in the list and letter case do not count. An empty list matches nothing.
bool CommaSeparatedStringMatches(std::string_view str, std::string_view match);
std::string AddStringList(std::string_view list, std::string_view item);
/// From "x,y". A part that is missing or no number is 0.
Vec2 Vector2FromString(std::string_view str);

/// The seconds until then, or -1 for a missing or past time. The text is "25:01:01", and from two
/// days on "2d, 04:05:06".
double GetTimeUntilString(std::optional<UtcTime> utcTime, std::string& timeRemaining);
/// Rounded up by whole seconds: "2 min" for 61.
std::string GetMins(double seconds);

/// The build's version against the argument. Both are false for a text that is no version.
bool IsVersionGreaterOrEqual(std::string_view version);
bool IsVersionLowerOrEqual(std::string_view version);

// Pictures. Every failure gives null or nothing.

/// From the bytes of a PNG or JPEG file.
TextureRef DecodeTexture(std::span<const std::byte> file);
/// From a PNG or JPEG file anywhere; null when it is missing or no picture.
TextureRef DecodeTextureFile(const std::filesystem::path& path);
/// A player's picture, which other players choose and everyone who views a leaderboard, a friends
/// list or a battle decodes: null for one that declares a side above `kMaxAvatarSide`, and kept
/// at most `kKeptAvatarSide` on a side, which is more than the game shows it at.
inline constexpr int kMaxAvatarSide = 1024;
inline constexpr int kKeptAvatarSide = 256;
TextureRef DecodeAvatar(std::span<const std::byte> file);
Bytes EncodePicture(const Picture& picture, bool jpeg);

/// These three work on PNG files in the data folder, and ignore a name that leads out of it.
void SaveTextureToFile(const TextureRef& texture, std::string_view fileName);
TextureRef LoadTextureFromFile(std::string_view fileName);
void RemoveTexture(std::string_view fileName);

/// Base64. With `maxLength` above 0, a copy is shrunk in steps of a tenth until its text fits.
std::optional<std::string> TextureToString(const TextureRef& texture,
                                           PixelFormat format = PixelFormat::RGBA32,
                                           bool jpeg = false, int maxLength = 0);
TextureRef StringToTexture(std::string_view texture);
/// A player's picture as Base64 text, held to the bounds of `DecodeAvatar`.
TextureRef StringToAvatar(std::string_view texture);
/// An image on the canvas shows a whole texture as it is.
inline TextureRef StringToSprite(std::string_view texture) { return StringToTexture(texture); }

/// `sprite` is in the atlas's pixels, from its lower left corner.
void SpriteFromAtlasToMaterial(const TextureRef& atlas, SizedRect sprite, Material& material);

/// By its upper left corner. Empty without a main camera that is orthographic.
SizedRect GetMainCameraWorldRect();

}  // namespace GameEngineMisc
}  // namespace dravelin
