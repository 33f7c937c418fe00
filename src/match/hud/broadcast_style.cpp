/*
 * Builds caption widgets under a given parent and returns references, so that the caller can
 * place, fill or restyle them further. `Bar` and `KeyCap` both start from `Box`, `Figure` is a
 * `Caption` in another face, and `Crest` is an `Art` without a picture that carries a sprite
 * resource. Text is made through `Caption`, which sets the smallest size and the handling of
 * colour tags in one place.
 */
#include "match/hud/broadcast_style.h"

#include "framework/input/input.h"
#include "ui/widgets/sprite_resource.h"

namespace dravelin::broadcast {
namespace {

using theme::kSlant, theme::kSmallestText;

// Checks once on the first frame, since a device already connected may raise no event, and again
// whenever a controller comes or goes. It switches off its own node, so showing the key again
// relies on the subscriptions still firing while that node is inactive.
class KeyboardOnly : public Component {
public:
    void OnCreate() override {
        GameEngineInput::onControllerConnected().Subscribe(*this, [this] { Update(); });
        GameEngineInput::onControllerDisconnected().Subscribe(*this, [this] { Update(); });
    }
    void OnFirstFrame() override { Update(); }

private:
    void Update() const {
        GetNode().SetActive(GameEngineInput::Instance()->ExplainedControllerName() == "Keyboard");
    }
};

Node& Box(Node& parent, std::string name, const BoxStyle& style) {
    RoundedBox& box = AddWidget<RoundedBox>(parent, std::move(name), style);
    box.catchesPointer = false;
    return box.GetNode();
}

}  // namespace

Node& Bar(Node& parent, std::string name, Color color, Align place, Vec2 size, Vec2 offset) {
    // The top edge is 30 percent of the way to white, so a channel of 0.5 becomes 0.65; `kNight`
    // goes towards `kEdge` instead.
    const Color lit = Lerp(color, color == kNight ? kEdge : kWhite, 0.3f);
    Node& bar = Box(parent, std::move(name), {.fill = lit, .fillEnd = color, .slant = kSlant});
    UiRect::Of(bar).Pin(place, size, offset);
    return bar;
}

Text& Caption(Node& parent, std::string text, float size, Color color, Align align, Insets insets) {
    // Tags are off so that names show as typed. A caption that marks a control, as the break
    // hint's does, turns them on itself.
    const TextStyle style{.face = FontFace::BoldItalic,
                          .size = size,
                          .align = align,
                          .minSize = kSmallestText,
                          .colorTags = false};
    Text& caption = AddWidget<Text>(parent, "Label", std::move(text), style, color);
    caption.GetRect().Stretch(insets);
    return caption;
}

Text& Wrapped(Text& caption) {
    TextStyle style = caption.Style();
    style.wrap = true;
    style.balance = true;
    caption.SetStyle(style);
    return caption;
}

Text& Figure(Node& parent, float size, Color color, Align align) {
    Text& figure = Caption(parent, "", size, color, align);
    TextStyle style = figure.Style();
    style.face = FontFace::Bold;
    figure.SetStyle(style);
    return figure;
}

Image& Art(Node& parent, std::string name, std::string_view texture, Align place, Vec2 size,
           Vec2 offset) {
    Image& image =
        AddWidget<Image>(parent, std::move(name), texture.empty() ? nullptr : LoadTexture(texture),
                         Image::Fit::Contain);
    image.GetRect().Pin(place, size, offset);
    image.catchesPointer = false;
    return image;
}

Image& Fill(Node& parent, std::string name, Color color) {
    Image& image = AddWidget<Image>(parent, std::move(name), color);
    image.catchesPointer = false;
    return image;
}

GameEngineSpriteResource& Crest(Node& parent, Align place, float size, Vec2 offset) {
    Node& node = Art(parent, "Crest", "", place, Vec2(size), offset).GetNode();
    auto& crest = node.Add<GameEngineSpriteResource>();
    crest.animatedRotate = false;
    return crest;
}

Node& KeyCap(Node& parent, std::string key, Align place, Vec2 offset) {
    Node& cap = Box(parent, "Key", {.fill = kWhite.WithAlpha(0.92f), .radius = 5});
    // Nine units for each byte of the name: "E" gives a square of 22, "SPACE" a width of 58. The
    // size must be read before `key` is moved into the label.
    UiRect::Of(cap).Pin(place, {13 + 9 * key.size(), 22}, offset);
    Text& label = Figure(cap, kSmallestText, kNight);
    label.SetText(std::move(key));
    // Replaces the caption's side insets of 12, which together exceed the 22 units of a one-letter
    // cap.
    label.GetRect().Stretch();
    cap.Add<KeyboardOnly>();
    return cap;
}

}  // namespace dravelin::broadcast
