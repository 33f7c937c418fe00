#pragma once

#include "platform/canvas/graphics/rounded_box.h"
#include "platform/canvas/text/text_layout.h"

/// The colours, measures and type of the whole interface. Lengths are canvas units.
namespace dravelin::theme {

inline constexpr Color kNight = Color::Hex(0x0A1430);
inline constexpr Color kPanel = Color::Hex(0x16264F);
inline constexpr Color kEdge = Color::Hex(0x2C4382);
inline constexpr Color kQuiet = Color::Hex(0x9FB2DE);
/// For the one main action of a screen.
inline constexpr Color kLime = Color::Hex(0xB8F135);
/// For money and trophies.
inline constexpr Color kGold = Color::Hex(0xFFC632);
inline constexpr Color kCoral = Color::Hex(0xFF4F5E);
inline constexpr Color kSky = Color::Hex(0x35B4FF);
inline constexpr Color kShadow = Color::Hex(0x02061A, 0.5f);

inline constexpr float kMargin = 24;
inline constexpr float kGap = 16;
inline constexpr float kSmallGap = 8;
inline constexpr float kHeaderHeight = 72;
/// Nothing that can be tapped is smaller.
inline constexpr float kTouchSize = 48;
inline constexpr float kButtonHeight = 56;
inline constexpr float kCardRadius = 16;
inline constexpr float kControlRadius = 12;
/// Makes a pill or a disc of any box.
inline constexpr float kRound = 1000;
/// How far a slanted bar leans for each unit of its height.
inline constexpr float kSlant = 0.22f;
/// Texts shrink to fit down to this, and never draw smaller than it does on a screen of the
/// reference size: on a narrower one, where a unit is smaller, it takes more units.
inline constexpr float kSmallestText = 15;
/// The top bar's texts, which are short and read at a glance.
inline constexpr float kBarText = 18;

/// The colouring of a surface.
enum class Tone { Panel, Night, Steel, Lime, Green, Teal, Sky, Violet, Coral, Gold };

struct ToneColors {
    Color light, dark;
    /// For what is written on it.
    Color ink;
};
const ToneColors& ColorsOf(Tone tone);

/// A gradient with a lit rim.
BoxStyle SurfaceStyle(Tone tone, float radius);
/// The same with a shadow under it.
BoxStyle RaisedStyle(Tone tone, float radius);
BoxStyle SlantedStyle(Tone tone);
/// A card in a colour of the content's, such as a game mode's.
BoxStyle CardStyle(Color color);
/// A card in a team's colour, toned so that its crest and dark figures stand out on it.
BoxStyle TeamStyle(Color color);
/// The dark foot of a card.
BoxStyle CaptionStyle();
/// A dark hollow, as for the track of a bar or an input field.
BoxStyle SunkenStyle(float radius);

/// Every style shrinks to fit, and is cut with an ellipsis only at the smallest size.
enum class Type {
    // One line of bold italics
    Hero,
    Title,
    Heading,
    Subheading,
    // One upright bold line
    BigNumber,
    Number,
    Strong,
    /// Small and quiet.
    Caption,
    // Wrapping sentences
    /// Its lines are evened out, as for a short head.
    Lead,
    Body,
    /// Small and quiet.
    Note,
};
TextStyle StyleOf(Type type);
Color ColorOf(Type type);

}  // namespace dravelin::theme
