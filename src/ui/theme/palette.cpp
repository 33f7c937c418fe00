#include "ui/theme/palette.h"

namespace dravelin::theme {
namespace {

// In the order of `Tone`.
constexpr ToneColors kTones[] = {
    {Color::Hex(0x1D3166), Color::Hex(0x142248), kWhite},
    {Color::Hex(0x101D42), kNight, kWhite},
    {Color::Hex(0x3B58A8), Color::Hex(0x263C7C), kWhite},
    {Color::Hex(0xD0FF55), Color::Hex(0x96D81C), kNight},
    {Color::Hex(0x78D22A), Color::Hex(0x0C7F3F), kWhite},
    {Color::Hex(0x1FD0BE), Color::Hex(0x0A678A), kWhite},
    {Color::Hex(0x2FAAFA), Color::Hex(0x1A54CC), kWhite},
    {Color::Hex(0xA35CFF), Color::Hex(0x4A22B0), kWhite},
    {Color::Hex(0xFF6E55), Color::Hex(0xCE2250), kWhite},
    {Color::Hex(0xFFDA58), Color::Hex(0xF5A014), kNight},
};

struct Lettering {
    FontFace face;
    float size;
    bool wrap = false;
    Color color = kWhite;
    /// Short wrapping heads even out their lines rather than leave a word alone on the last.
    bool balance = false;
};

// In the order of `Type`.
constexpr Lettering kLetterings[] = {
    {FontFace::BoldItalic, 64},
    {FontFace::BoldItalic, 36},
    {FontFace::BoldItalic, 26},
    {FontFace::BoldItalic, 20},
    {FontFace::Bold, 48},
    {FontFace::Bold, 26},
    {FontFace::Bold, 21},
    {FontFace::Bold, 16, false, kQuiet},
    {FontFace::Bold, 26, true, kWhite, true},
    {FontFace::Regular, 21, true},
    {FontFace::Regular, 18, true, kQuiet},
};

}  // namespace

const ToneColors& ColorsOf(Tone tone) { return kTones[static_cast<int>(tone)]; }

BoxStyle SurfaceStyle(Tone tone, float radius) {
    const bool isDark = tone == Tone::Panel || tone == Tone::Night;
    return {.fill = ColorsOf(tone).light,
            .fillEnd = ColorsOf(tone).dark,
            .radius = radius,
            .borderWidth = 1.5f,
            .borderColor = isDark ? kEdge : kWhite.WithAlpha(0.2f)};
}

BoxStyle RaisedStyle(Tone tone, float radius) {
    BoxStyle style = SurfaceStyle(tone, radius);
    style.shadowColor = kShadow;
    style.shadowBlur = 8;
    style.shadowOffset = {0, -4};
    return style;
}

BoxStyle SlantedStyle(Tone tone) {
    return {
        .fill = ColorsOf(tone).light, .fillEnd = ColorsOf(tone).dark, .radius = 3, .slant = kSlant};
}

BoxStyle CardStyle(Color color) {
    BoxStyle style = RaisedStyle(Tone::Sky, kCardRadius);
    style.fill = Lerp(color, kWhite, 0.16f);
    style.fillEnd = Lerp(color, kNight, 0.4f);
    style.gradientDirection = {0.6f, -1};
    return style;
}

BoxStyle TeamStyle(Color color) {
    BoxStyle style = SurfaceStyle(Tone::Sky, kCardRadius);
    style.fill = Lerp(color, ColorsOf(Tone::Steel).light, 0.3f);
    style.fillEnd = Lerp(color, kPanel, 0.85f);
    return style;
}

BoxStyle CaptionStyle() {
    return {.fill = kNight.WithAlpha(0.6f),
            .fillEnd = kNight.WithAlpha(0.8f),
            .radius = {0, 0, kCardRadius, kCardRadius}};
}

BoxStyle SunkenStyle(float radius) {
    return {.fill = Color::Hex(0x070F26),
            .fillEnd = Color::Hex(0x0D1A3C),
            .radius = radius,
            .borderWidth = 1.5f,
            .borderColor = kEdge};
}

TextStyle StyleOf(Type type) {
    const Lettering& lettering = kLetterings[static_cast<int>(type)];
    return {.face = lettering.face,
            .size = lettering.size,
            .align = Align::Left,
            .wrap = lettering.wrap,
            .minSize = kSmallestText,
            .balance = lettering.balance};
}

Color ColorOf(Type type) { return kLetterings[static_cast<int>(type)].color; }

}  // namespace dravelin::theme
