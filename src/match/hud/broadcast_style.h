#pragma once

#include <string>

#include "platform/canvas/graphics/image.h"
#include "platform/canvas/graphics/rounded_box.h"
#include "platform/canvas/text/text.h"
#include "ui/theme/palette.h"

namespace dravelin {
class GameEngineSpriteResource;
}

/// The pieces of which the match's captions are made. Each fills its parent until it is placed, and
/// lets the pointer through.
namespace dravelin::broadcast {

using theme::kCoral, theme::kEdge, theme::kGold, theme::kLime, theme::kMargin, theme::kNight,
    theme::kPanel, theme::kQuiet, theme::kSky;

/// A slanted bar, lit from above.
Node& Bar(Node& parent, std::string name, Color color, Align place, Vec2 size, Vec2 offset = {});
/// One line in italics, which shrinks to fit.
Text& Caption(Node& parent, std::string text, float size, Color color = kWhite,
              Align align = Align::Center, Insets insets = Insets::Symmetric(12, 0));
/// Lets a caption that may not fit one line take more, evened out, shrinking only if they do not
/// fit its height either.
Text& Wrapped(Text& caption);
/// The same upright, for figures.
Text& Figure(Node& parent, float size, Color color = kWhite, Align align = Align::Center);
Image& Art(Node& parent, std::string name, std::string_view texture, Align place, Vec2 size,
           Vec2 offset = {});
Image& Fill(Node& parent, std::string name, Color color);
/// For `TeamDefinition::SetTeamLogo`.
GameEngineSpriteResource& Crest(Node& parent, Align place, float size, Vec2 offset = {});
/// A key's name, shown only while the player has a keyboard and no gamepad.
Node& KeyCap(Node& parent, std::string key, Align place, Vec2 offset = {});

}  // namespace dravelin::broadcast
