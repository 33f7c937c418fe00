#include "platform/canvas/controls/input_field.h"
#include "platform/canvas/controls/slider.h"
#include "platform/canvas/controls/toggle.h"
#include "ui/theme/box.h"

namespace dravelin::theme {
namespace {

constexpr float kSwitchWidth = 88;
constexpr float kKnobSize = 32;
constexpr float kTrackHeight = 12;
constexpr float kEntryWidth = 320;
constexpr float kAmountArtSize = 40;
constexpr float kEditingFrame = 3;
constexpr float kMarkAlpha = 0.55f;

Element<RoundedBox> AddKnob(Box parent, Color color, Align place, Vec2 offset = {}) {
    const BoxStyle knob{.fill = color,
                        .radius = kRound,
                        .shadowColor = kShadow,
                        .shadowBlur = 4,
                        .shadowOffset = {0, -2}};
    return parent.Shape(knob).Named("Knob").Pin(place, Vec2(kKnobSize), offset);
}

/// A field shows while it is edited, by a bright frame and by what typing would replace, and shows
/// as plainly once the editing has ended.
void ShowEditing(InputField& field, RoundedBox& face) {
    field.SetMarkColor(kSky.WithAlpha(kMarkAlpha));
    field.onEditingChanged.Subscribe(face, [&face](bool editing) {
        BoxStyle style = SunkenStyle(kControlRadius);
        if (editing) {
            style.borderWidth = kEditingFrame;
            style.borderColor = kSky;
        }
        face.SetStyle(style);
    });
}

template <class T>
Element<T> SizeAsEntry(T& control) {
    control.GetNode().template GetOrAdd<LayoutElement>().SetPreferred(kHorizontal, kEntryWidth);
    return Element(control).Height(kTouchSize);
}

}  // namespace

Element<Toggle> Box::Switch(std::function<void(bool)> onChanged) const {
    const auto track = Shape(SunkenStyle(kRound)).Named("Switch");
    AddKnob(track, kQuiet, Align::Left, {kSmallGap, 0});
    const auto on = track.Shape(SurfaceStyle(Tone::Sky, kRound)).Named("On");
    AddKnob(on, kWhite, Align::Right, {-kSmallGap, 0});
    on.Art(icon::kCheck).Pin(Align::Left, Vec2(22), {kGap, 0});

    auto& toggle = track.node().Add<Toggle>();
    toggle.SetMark(&on.node());
    if (onChanged) toggle.onChanged.Subscribe(toggle, std::move(onChanged));
    Dress(toggle, *track, kRound);
    return Element(toggle).Size(kSwitchWidth, kTouchSize);
}

Element<Slider> Box::SliderBar(std::function<void(float)> onChanged) const {
    const Area area = Stack().Named("Slider");
    const auto track = area.Shape(SunkenStyle(kRound));
    track.Span({0, 0.5f}, {1, 0.5f}, Insets::Symmetric(kMargin, -kTrackHeight / 2));
    const auto fill = track.Shape(SurfaceStyle(Tone::Sky, kRound)).Named("Fill");
    const auto knob = AddKnob(track, kWhite, Align::Center);

    // The whole height answers the finger, not only the thin track.
    area.node().Add<Graphic>();
    auto& slider = area.node().Add<Slider>();
    slider.SetParts(&fill->GetRect(), &knob->GetRect());
    if (onChanged) slider.onChanged.Subscribe(slider, std::move(onChanged));
    Dress(slider, *knob, kControlRadius, Moves::Own);
    return SizeAsEntry(slider);
}

Element<InputField> Box::Input(std::string placeholder) const {
    const auto face = Shape(SunkenStyle(kControlRadius)).Named("Input " + placeholder);
    auto& field = face.node().Add<InputField>();
    field.BuildParts(StyleOf(Type::Strong), kWhite, kQuiet.WithAlpha(0.7f),
                     Insets::Symmetric(kGap, 4));
    field.SetPlaceholder(std::move(placeholder));
    ShowEditing(field, *face);
    Dress(field, *face, kControlRadius, Moves::Own);
    return SizeAsEntry(field);
}

Element<InputField> Box::AmountInput(std::string placeholder, std::string_view art) const {
    const auto face = Shape(SunkenStyle(kControlRadius)).Named("Input " + placeholder);
    face.Icon(art, kAmountArtSize).Pin(Align::Left, Vec2(kAmountArtSize), {kGap, 0});
    auto& field = face.node().Add<InputField>();
    TextStyle figure = StyleOf(Type::BigNumber);
    figure.align = Align::Center;
    // As far from the right edge as the picture is from the left, so that the figure is centred.
    const float inset = 2 * kGap + kAmountArtSize;
    field.BuildParts(figure, kGold, kQuiet.WithAlpha(0.7f), Insets::Symmetric(inset, 2));
    field.SetPlaceholder(std::move(placeholder));
    ShowEditing(field, *face);
    Dress(field, *face, kControlRadius, Moves::Own);
    return SizeAsEntry(field);
}

}  // namespace dravelin::theme
