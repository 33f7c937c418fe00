#pragma once

#include <string>

#include "platform/canvas/graphics/image.h"
#include "platform/canvas/graphics/rounded_box.h"
#include "platform/canvas/text/text.h"

namespace dravelin {
class GameEngineSpriteResource;
}

/// The pieces of which the match's captions are made. Each fills its parent until it is placed, and
/// lets the pointer through.
namespace dravelin::broadcast {

inline constexpr Color kNight = Color::Hex(0x0A1430);
inline constexpr Color kPanel = Color::Hex(0x16264F);
inline constexpr Color kEdge = Color::Hex(0x2C4382);
inline constexpr Color kQuiet = Color::Hex(0x9FB2DE);
inline constexpr Color kLime = Color::Hex(0xB8F135);
inline constexpr Color kGold = Color::Hex(0xFFC632);
inline constexpr Color kCoral = Color::Hex(0xFF4F5E);
inline constexpr Color kSky = Color::Hex(0x35B4FF);

inline constexpr float kMargin = 24;
/// How far a bar leans for each unit of its height.
inline constexpr float kSlant = 0.22f;

/// A slanted bar, lit from above.
Node& Bar(Node& parent, std::string name, Color color, Align place, Vec2 size, Vec2 offset = {});
/// One line in italics, which shrinks to fit.
Text& Caption(Node& parent, std::string text, float size, Color color = kWhite,
              Align align = Align::Center, Insets insets = Insets::Symmetric(12, 0));
/// The same upright, for figures.
Text& Figure(Node& parent, float size, Color color = kWhite, Align align = Align::Center);
Image& Art(Node& parent, std::string name, std::string_view texture, Align place, Vec2 size,
           Vec2 offset = {});
Image& Fill(Node& parent, std::string name, Color color);
/// For `TeamDefinition::SetTeamLogo`.
GameEngineSpriteResource& Crest(Node& parent, Align place, float size, Vec2 offset = {});
/// A key's name, shown only while the player has a keyboard and no gamepad.
void KeyCap(Node& parent, std::string key, Align place, Vec2 offset = {});

}  // namespace dravelin::broadcast
