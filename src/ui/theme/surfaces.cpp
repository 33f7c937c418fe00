#include "platform/canvas/graphics/camera_view.h"
#include "platform/canvas/layout/line_layout.h"
#include "platform/canvas/layout/size_fitter.h"
#include "platform/math/math.h"
#include "platform/render/camera.h"
#include "ui/theme/box.h"
#include "ui/widgets/currency_label.h"

namespace dravelin::theme {
namespace {

constexpr float kTagHeight = 28;
constexpr float kBadgeSize = 28;
constexpr float kBarHeight = 14;
/// Room for SPEED, SKILL and SHOOT.
constexpr float kAttributeCaptionWidth = 60;
constexpr int kAttributeNotches = 10;

Element<RoundedBox> AsRow(Element<RoundedBox> shape, float sidePadding) {
    shape.node().Add<RowLayout>(kSmallGap);
    return shape.Centered().Padded(Insets::Symmetric(sidePadding, 0));
}

Element<Meter> AddMeter(Element<RoundedBox> track, const BoxStyle& fill, float value) {
    auto& meter = track.node().Add<Meter>();
    meter.fill = track.Shape(fill).Named("Fill");
    meter.SetValue(value);
    return Element(meter).Height(kBarHeight);
}

}  // namespace

// Surfaces

Element<RoundedBox> Box::Shape(const BoxStyle& style) const {
    auto& shape = AddWidget<RoundedBox>(node(), "Shape", style);
    shape.catchesPointer = false;
    return shape;
}

Element<RoundedBox> Box::Panel(Tone tone) const {
    const auto panel = Shape(RaisedStyle(tone, kCardRadius)).Named("Plate");
    panel.node().Add<ColumnLayout>(kSmallGap);
    return panel.Aligned(Align::Top).Padded(Insets::All(kGap));
}

Element<RoundedBox> Box::SlantedBar(Tone tone) const {
    return AsRow(Shape(SlantedStyle(tone)).Named("Bar"), kGap);
}

Element<RoundedBox> Box::Pill() const {
    return AsRow(Shape(SunkenStyle(kRound)).Named("Pill"), 12).Height(40);
}

Element<RoundedBox> Box::Divider() const {
    const auto line = Shape({.fill = kEdge}).Named("Divider");
    return node().Get<RowLayout>() ? line.Width(2) : line.Height(2);
}

// Text and pictures

Element<Text> Box::Label(std::string text, Type type) const {
    return AddWidget<Text>(node(), "Label", std::move(text), StyleOf(type), ColorOf(type));
}

Element<Text> Box::Spine(std::string text, Type type, float length) const {
    // The line is laid out across and then turned a quarter, to read from the bottom up.
    constexpr float kLineHeight = 1.5f;
    const auto line = Label(std::move(text), type).Centered();
    line.Pin(Align::Center, {length, kLineHeight * StyleOf(type).size});
    line.node().SetLocalRotation(FromAxisAngle(kForward, 90));
    return line;
}

Element<Image> Box::Art(std::string_view art) const {
    auto& image = AddWidget<Image>(node(), "Picture", art.empty() ? nullptr : LoadTexture(art),
                                   Image::Fit::Contain);
    image.catchesPointer = false;
    return image;
}

Element<Image> Box::Icon(std::string_view art, float size) const {
    const auto icon = Art(art).Named("Icon").Size(size, size);
    icon->GetRect().Pin(Align::Center, Vec2(size));
    return icon;
}

Element<Text> Box::Tag(std::string text, Tone tone) const {
    const auto bar = SlantedBar(tone).Named("Tag").Height(kTagHeight);
    bar.Padded(Insets::Symmetric(14, 0)).node().Add<SizeFitter>(kHorizontal);
    const auto label = bar.Label(std::move(text), Type::Subheading).Centered();
    label.Tinted(ColorsOf(tone).ink)->SetFontSize(18);
    return {bar.node(), *label};
}

Element<Text> Box::Badge(std::string text) const {
    BoxStyle style = SurfaceStyle(Tone::Coral, kRound);
    style.borderWidth = 2;
    style.borderColor = kWhite;
    const auto disc = AsRow(Shape(style).Named("Badge"), kSmallGap);
    disc.Pin(Align::TopRight, Vec2(kBadgeSize), Vec2(6));
    disc.node().Get<LayoutElement>()->SetMin(kHorizontal, kBadgeSize);
    disc.node().Add<SizeFitter>(kHorizontal);
    return {disc.node(), *disc.Label(std::move(text), Type::Caption).Centered().Tinted(kWhite)};
}

Element<GameEnginePlayerAccountCurrencyLabelRepresentation> Box::Amount(Type type) const {
    const Area row = Row(kSmallGap).Named("Amount").Centered();
    auto& amount = row.node().Add<GameEnginePlayerAccountCurrencyLabelRepresentation>();
    amount.imageCurrency = row.Icon({}, StyleOf(type).size * 1.25f);
    amount.labelValue = row.Label({}, type).Tinted(kGold);
    return amount;
}

Element<CameraView> Box::View(Camera& camera) const {
    camera.target = Camera::Target::Canvas;
    auto& view = AddWidget<CameraView>(node(), "View", camera);
    view.catchesPointer = false;
    return view;
}

// Bars

Element<Meter> Box::ProgressBar(float value, Tone tone) const {
    return AddMeter(Shape(SunkenStyle(kRound)).Named("Progress"), SurfaceStyle(tone, kRound),
                    value);
}

Element<Meter> Box::AttributeBar(std::string caption, float value, Tone tone) const {
    const Area row = Row(kSmallGap).Named("Attribute");
    // As long as a longer caption asks for, which it may at its least size on a 4:3 screen.
    const auto label = row.Label(std::move(caption), Type::Caption);
    label.node().GetOrAdd<LayoutElement>().SetMin(kHorizontal, kAttributeCaptionWidth);
    const auto track = row.Shape({.fill = kEdge, .radius = 2, .slant = kSlant}).Grow();
    const auto meter = AddMeter(track, SlantedStyle(tone), value);
    for (int notch = 1; notch < kAttributeNotches; ++notch) {
        const float share = static_cast<float>(notch) / kAttributeNotches;
        track.Shape({.fill = kNight, .slant = kSlant})
            .Span({share, 0}, {share, 1}, Insets::Symmetric(-3, 0));
    }
    return {row.node(), *meter};
}

}  // namespace dravelin::theme
