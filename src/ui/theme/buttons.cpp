/*
 * Builds the clickable widgets, from plain buttons to cards and tabs. They all pass through
 * `AddButton`, which adds a styled face, puts the control on the same node, subscribes the action
 * and has `Dress` add the state looks and the focus ring. The builders then add their contents,
 * and since later children lie over earlier ones, marks, shine and rays go in before captions and
 * pictures. Captions and names are copied into the node's name first and moved into the label
 * afterwards, so that order has to stay.
 */
#include "platform/canvas/layout/line_layout.h"
#include "ui/theme/box.h"

namespace dravelin::theme {
namespace {

constexpr float kNarrowestButton = 128;
constexpr float kButtonIconSize = 28;

/// Two streaks of light across a card, which fade towards its foot.
class Shine : public Graphic {
protected:
    void BuildMesh(CanvasMesh& mesh) override {
        AddStreak(mesh, 0.56f, 0.78f, 0.16f);
        AddStreak(mesh, 0.81f, 0.86f, 0.12f);
    }

private:
    /// `from` and `to` are shares of the top edge.
    void AddStreak(CanvasMesh& mesh, float from, float to, float strength) const {
        const Rect rect = GetRect().LocalRect();
        // The foot of a streak is shifted left by this much. On a card 300 wide and 400 high it is
        // min(144, 135) = 135. The limit by width keeps the foot inside: the leftmost streak
        // starts at 0.56 of the width and moves by 0.45 at the most.
        const float lean = std::min(rect.Size().y * 0.36f, rect.Size().x * 0.45f);
        const float left = Lerp(rect.min.x, rect.max.x, from);
        const float right = Lerp(rect.min.x, rect.max.x, to);
        const float pixel = 1 / PixelsPerUnit();
        // Each entry holds a position along the top edge in x and the opacity there in y. The
        // outer two lie one pixel further out and are fully clear, which softens the streak's
        // sides.
        const Vec2 edges[] = {
            {left - pixel, 0}, {left, strength}, {right, strength}, {right + pixel, 0}};
        for (const Vec2& edge : edges) {
            const auto top = mesh.AddVertex({edge.x, rect.max.y}, kWhite.WithAlpha(edge.y));
            mesh.AddVertex({edge.x - lean, rect.min.y}, kWhite.WithAlpha(0));
            // Every edge adds a top and a foot vertex, and from the second on it closes a quad
            // with the edge before. If the first pair is 0 and 1, the second is 2 and 3 and gives
            // the triangles 0, 1, 2 and 1, 3, 2. The first edge has nothing to join.
            if (&edge == edges) continue;
            mesh.AddTriangle(top - 2, top - 1, top);
            mesh.AddTriangle(top - 1, top + 1, top);
        }
    }
};

template <class T>
Element<T> AddButton(Box parent, std::string name, const BoxStyle& style, Action action) {
    const auto face = parent.Shape(style).Named(std::move(name));
    T& button = face.node().Add<T>();
    button.face = face;
    if constexpr (std::same_as<T, ChoiceButton>) {
        // Subscribed ahead of the caller's action, so that the action finds the new choice already
        // made and can still change it.
        button.onClick.Subscribe(button, [&button] { button.ChooseAlone(); });
    }
    // An empty action is left out, since calling an empty `std::function` throws.
    if (action) button.onClick.Subscribe(button, std::move(action));
    Dress(button, *face, style.radius.topLeft);
    return button;
}

/// Icons take the ink's colour; coloured pictures keep their own.
Element<Image> AddIcon(Box button, std::string_view art, float size, Color ink) {
    return button.Icon(art, size).Tinted(art.starts_with(icon::kFolder) ? ink : kWhite);
}

template <class T>
void AddCaption(Element<T> button, std::string caption, Type type, std::string_view art,
                Color ink) {
    // The row layout has to exist before `Padded` and `Centered`, which act on it. The icon is
    // added before the label and so stands to its left.
    button.node().template Add<RowLayout>(kSmallGap);
    button.Centered().Padded(Insets::Symmetric(20, 0));
    button.node().template GetOrAdd<LayoutElement>().SetMin(kHorizontal, kNarrowestButton);
    if (!art.empty()) button->icon = AddIcon(button, art, kButtonIconSize, ink);
    button->label = button.Label(std::move(caption), type).Centered().Tinted(ink);
}

void AddMark(Element<ChoiceButton> choice, const BoxStyle& style) {
    // `Stretch` takes the mark out of the layout, so the row that `AddCaption` adds later does not
    // place it beside the caption.
    choice->mark = choice.Shape(style).Named("Chosen").Stretch();
    choice->SetChosen(false);
}

// "icons/add_friend" gives "add_friend". Without a slash `rfind` returns `npos`, which plus 1
// wraps to 0, so the whole text is kept.
std::string NameOf(std::string_view art) { return std::string(art.substr(art.rfind('/') + 1)); }

}  // namespace

Element<PushButton> Box::TextButton(std::string caption, Tone tone, Action action,
                                    std::string_view art) const {
    const auto button = AddButton<PushButton>(*this, "Button " + caption,
                                              RaisedStyle(tone, kControlRadius), std::move(action));
    AddCaption(button, std::move(caption), Type::Heading, art, ColorsOf(tone).ink);
    return button.Height(kButtonHeight);
}

Element<PushButton> Box::Primary(std::string caption, Action action, std::string_view art) const {
    return TextButton(std::move(caption), Tone::Lime, std::move(action), art);
}

Element<PushButton> Box::Secondary(std::string caption, Action action, std::string_view art) const {
    return TextButton(std::move(caption), Tone::Steel, std::move(action), art);
}

Element<PushButton> Box::Danger(std::string caption, Action action, std::string_view art) const {
    return TextButton(std::move(caption), Tone::Coral, std::move(action), art);
}

Element<PushButton> Box::IconButton(std::string_view art, Action action, Tone tone) const {
    const auto button = AddButton<PushButton>(*this, "Button " + NameOf(art),
                                              RaisedStyle(tone, kControlRadius), std::move(action));
    // The shares centre the icon on 62 percent of the face, from 19 to 81 on one 100 wide, so it
    // follows a button that is given another size.
    button->icon =
        AddIcon(button, art, kButtonIconSize, ColorsOf(tone).ink).Span(Vec2(0.19f), Vec2(0.81f));
    return button.Size(kTouchSize, kTouchSize);
}

Element<PushButton> Box::PriceButton(std::string amount, std::string_view art,
                                     Action action) const {
    BoxStyle style = RaisedStyle(Tone::Night, kControlRadius);
    style.borderWidth = 2;
    style.borderColor = kGold;
    const auto button = AddButton<PushButton>(*this, "Button " + amount, style, std::move(action));
    button->icon = button.Icon(art, 36);
    // The art is left empty because the picture was added just above; passing it here would add a
    // second one and replace `icon`.
    AddCaption(button, std::move(amount), Type::Number, {}, kGold);
    return button.Height(kButtonHeight);
}

Element<PushButton> Box::Tile(std::string caption, std::string_view art, Action action) const {
    const auto tile = AddButton<PushButton>(
        *this, "Button " + caption, RaisedStyle(Tone::Panel, kCardRadius), std::move(action));
    // Nothing lays out a tile's children, so both are placed by hand: the picture ends 34 above
    // the foot, which leaves room for the caption, 26 high.
    tile->icon = tile.Art(art).Stretch({kSmallGap, kSmallGap, kSmallGap, 34});
    tile->label = tile.Label(std::move(caption), Type::Subheading)
                      .Centered()
                      .Dock(Align::Bottom, 26, Insets::Symmetric(kSmallGap, 6));
    return tile;
}

Element<ChoiceButton> Box::Plate(Action action, Tone tone) const {
    const auto plate =
        AddButton<ChoiceButton>(*this, "Plate", SurfaceStyle(tone, kControlRadius), nullptr);
    // Whether a plate stands for a choice at all is the screen's matter.
    plate->onClick.Clear();
    // Subscribed only now, because `Clear` drops every click subscriber, and an action handed to
    // `AddButton` would have gone with them.
    if (action) plate->onClick.Subscribe(*plate, std::move(action));
    AddMark(plate, {.fill = kSky.WithAlpha(0.45f),
                    .fillEnd = kSky.WithAlpha(0.1f),
                    .radius = kControlRadius,
                    .borderWidth = 3,
                    .borderColor = kSky});
    return plate;
}

Element<CardButton> Box::Card(const CardContent& content, Action action) const {
    BoxStyle style = RaisedStyle(content.tone, kCardRadius);
    style.gradientDirection = {0.6f, -1};
    const auto card =
        AddButton<CardButton>(*this, "Card " + content.title, style, std::move(action));
    // Covers the card, so it must let the pointer through to the button below.
    AddWidget<Shine>(card.node(), "Shine").catchesPointer = false;

    const Area column = card.Column(0);
    // Takes the height that the caption leaves over, so a longer caption block makes the picture
    // smaller.
    const Area stage = column.Stack().Named("Stage").Grow();
    stage.Art(picture::kRays).Named("Rays");
    card->stage = stage;
    card->picture = stage.Art(content.art).Stretch(Insets::All(kSmallGap));

    const auto caption = column.Shape(CaptionStyle());
    // The negative gap draws the subtitle 2 units closer to the title.
    caption.node().Add<ColumnLayout>(-2);
    caption.Named("Caption").Padded({kGap, 6, kGap, kSmallGap});
    card->title = caption.Label(content.title, content.titleType);
    card->subtitle =
        caption.Label(content.subtitle, Type::Caption).Tinted(Lerp(kQuiet, kWhite, 0.5f));
    return card;
}

Element<ChoiceButton> Box::Choice(std::string caption, Action action) const {
    const auto choice = AddButton<ChoiceButton>(*this, "Choice " + caption,
                                                SunkenStyle(kControlRadius), std::move(action));
    AddMark(choice, SurfaceStyle(Tone::Sky, kControlRadius));
    AddCaption(choice, std::move(caption), Type::Subheading, {}, kWhite);
    return choice.Height(kTouchSize);
}

// Tabs must be added directly to this row, as `ChooseAlone` looks no further than the siblings.
Area Box::Tabs() const { return Row(kSmallGap).Named("Tabs").Height(kTouchSize); }

Element<ChoiceButton> Box::Tab(std::string caption, Action action, std::string_view art) const {
    const auto tab = AddButton<ChoiceButton>(*this, "Tab " + caption, SlantedStyle(Tone::Panel),
                                             std::move(action));
    AddMark(tab, SlantedStyle(Tone::Sky));
    AddCaption(tab, std::move(caption), Type::Subheading, art, kWhite);
    // Replaces the side padding of 20 that `AddCaption` has set, and so has to come after it.
    return tab.Padded(Insets::Symmetric(28, 0)).Height(kTouchSize);
}

}  // namespace dravelin::theme
