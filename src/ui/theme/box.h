#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/canvas/layout/layout_element.h"
#include "ui/theme/art.h"
#include "ui/theme/controls.h"

namespace dravelin {
class Camera;
class CameraView;
class GameEnginePlayerAccountCurrencyLabelRepresentation;
class GameEngineScrollView;
class GameEngineSnapScrollView;
class InputField;
class Slider;
class Toggle;
}  // namespace dravelin

namespace dravelin::theme {

template <class T>
class Element;
using Area = Element<UiRect>;
/// What a control does. It may be empty, and ends with the control. The click sound is its matter.
using Action = std::function<void()>;

/// A node of the canvas to which widgets are added; cheap to copy, and for use while building only.
///
/// Each call appends a child. A row, column or grid places it; anywhere else it fills its parent
/// until it is pinned. Only controls catch the pointer. `art` names a picture as art.h does, and
/// may be empty where the screen sets the texture later.
class Box {
public:
    Box(Node& node) : node_(&node) { UiRect::Of(node); }
    Node& node() const { return *node_; }

    // Layout

    /// Its children lie on top of each other.
    Area Stack() const;
    /// Its children are as high as the row, or centred if they have a height of their own.
    Area Row(float gap = kGap) const;
    Area Column(float gap = kGap) const;
    /// A row on a plate, with its caption at the left and the controls to follow at the right.
    Area Row(std::string caption) const;
    /// A cell height of 0 shares out the grid's own.
    Area Grid(int columns, float cellHeight = 0, float gap = kGap) const;
    /// Takes up the spare room of a row or column.
    Area Spacer() const;

    // Surfaces

    Element<RoundedBox> Shape(const BoxStyle& style) const;
    /// A padded column on a raised plate.
    Element<RoundedBox> Panel(Tone tone = Tone::Panel) const;
    /// A centred row on a slanted bar, as for a score.
    Element<RoundedBox> SlantedBar(Tone tone = Tone::Night) const;
    /// A row in a dark pill, as for a balance.
    Element<RoundedBox> Pill() const;
    /// A thin line across a row or column.
    Element<RoundedBox> Divider() const;

    // Text and pictures

    Element<Text> Label(std::string text = {}, Type type = Type::Strong) const;
    /// One line that runs up the middle of a narrow upright plate, as on a book's spine. It has
    /// room for `length` units, and shrinks to fit them.
    Element<Text> Spine(std::string text = {}, Type type = Type::Subheading,
                        float length = 320) const;
    /// Keeps its shape inside whatever room it gets.
    Element<Image> Art(std::string_view art = {}) const;
    Element<Image> Icon(std::string_view art, float size = 32) const;
    /// A word on a small slanted bar. The element's node is the bar.
    Element<Text> Tag(std::string text, Tone tone = Tone::Gold) const;
    /// A count on the upper right corner of this box. The element's node is the disc.
    Element<Text> Badge(std::string text = {}) const;
    /// A currency's picture and an amount in gold; empty until the screen sets them.
    Element<GameEnginePlayerAccountCurrencyLabelRepresentation> Amount(
        Type type = Type::Number) const;
    /// Shows what the camera sees, which from now on draws nowhere else.
    Element<CameraView> View(Camera& camera) const;

    // Bars

    Element<Meter> ProgressBar(float value = 0, Tone tone = Tone::Lime) const;
    /// A caption and a notched bar. The element's node is their row.
    Element<Meter> AttributeBar(std::string caption, float value = 0, Tone tone = Tone::Sky) const;

    // Buttons. Their nodes are named after the caption, or else the picture.

    Element<PushButton> TextButton(std::string caption, Tone tone, Action action,
                                   std::string_view art = {}) const;
    Element<PushButton> Primary(std::string caption, Action action,
                                std::string_view art = {}) const;
    Element<PushButton> Secondary(std::string caption, Action action,
                                  std::string_view art = {}) const;
    Element<PushButton> Danger(std::string caption, Action action, std::string_view art = {}) const;
    Element<PushButton> IconButton(std::string_view art, Action action,
                                   Tone tone = Tone::Steel) const;
    /// The currency's picture and an amount.
    Element<PushButton> PriceButton(std::string amount, std::string_view art, Action action) const;
    /// A picture above a short caption.
    Element<PushButton> Tile(std::string caption, std::string_view art, Action action) const;
    /// An empty plate to fill, which can be chosen: a team in a picker, an item in a shelf.
    Element<ChoiceButton> Plate(Action action, Tone tone = Tone::Panel) const;

    struct CardContent {
        std::string title, subtitle;
        std::string_view art;
        Tone tone = Tone::Sky;
        Type titleType = Type::Heading;
    };
    Element<CardButton> Card(const CardContent& content, Action action) const;

    // Choices and entry

    /// A click chooses it among its siblings, and then runs the action, which may choose otherwise.
    Element<ChoiceButton> Choice(std::string caption, Action action) const;
    /// A strip for `Tab`s, which act as choices do.
    Area Tabs() const;
    Element<ChoiceButton> Tab(std::string caption, Action action, std::string_view art = {}) const;
    Element<Toggle> Switch(std::function<void(bool)> onChanged) const;
    Element<Slider> SliderBar(std::function<void(float)> onChanged) const;
    Element<InputField> Input(std::string placeholder) const;
    /// An amount of a currency, large and in gold behind the currency's picture, as for a stake.
    Element<InputField> AmountInput(std::string placeholder, std::string_view art) const;

    // Lists. They grow to the spare room, and scroll to whatever takes the focus.

    Element<GameEngineScrollView> List(CanvasAxis axis = kVertical, float gap = kSmallGap) const;
    /// Scrolls up and down.
    Element<GameEngineScrollView> GridList(int columns, float cellHeight) const;
    /// Pages side by side, above their dots. Pages that hold no control need arrows, or a
    /// controller cannot turn them.
    enum class Arrows { No, Yes };
    Element<GameEngineSnapScrollView> Carousel(int visibleAtOnce = 1, Arrows arrows = Arrows::No,
                                               float gap = kGap) const;
    /// Lies over this stack and holds the focus for all of it. Left and right, and its arrows, call
    /// `onStep` with -1 and 1; the pointer reaches what lies beneath.
    Element<Button> Stepper(std::function<void(int)> onStep, Arrows arrows = Arrows::No) const;
    /// Where the entries go of the list or carousel that this box is.
    Box Content() const;
    /// A long text, which the scroll keys move too. The element's node is its window.
    Element<Text> ScrollingText(std::string text = {}) const;
    /// A plate laid out as a row.
    Element<ChoiceButton> ListRow(Action action) const;
    /// Lies over this box and says why it is empty. The element's node is the whole notice.
    Element<Text> EmptyNotice(std::string text, std::string_view art) const;
    /// The same for a screen that shows and hides the text's own node: the picture above the text
    /// is one of its children, so that it comes and goes with it.
    Element<Text> EmptyLabel(std::string text, std::string_view art) const;

    struct TableColumn {
        std::string caption;
        /// 0 takes the spare room.
        float width = 0;
        Align align = Align::Center;
    };
    Area TableHeader(std::span<const TableColumn> columns) const;
    /// Missing texts are empty. To show a picture in a column, add it to that column's text node.
    Element<Cells> TableRow(std::span<const TableColumn> columns,
                            std::vector<std::string> texts = {}) const;

private:
    Node* node_;
};

namespace detail {
void Grow(Node& node, float weight, float least = 0);
void SetPadding(Node& node, Insets padding);
void SetAlignment(Component& part, Align align);
/// Takes the node out of its parent's layout.
UiRect& Free(Node& node);
void FocusFirst(Selectable& control);
}  // namespace detail

/// A widget that was just added: a box to add more to, calls that adjust it, and its main
/// component. It converts to a handle of that component or of its node:
///
///     menu.labelName = row.Label().Grow().Verbatim();
///     menu.panelLocked = card.Icon(icon::kLock).Pin(Align::TopLeft, {32, 32}).Hidden();
template <class T>
class Element : public Box {
public:
    Element(T& component) : Element(component.GetNode(), component) {}
    Element(Node& outer, T& component) : Box(outer), component_(&component) {}

    T& operator*() const { return *component_; }
    T* operator->() const { return component_; }
    template <class Base>
    requires std::derived_from<T, Base>
    operator Handle<Base>() const { return Handle<Base>(component_); }
    operator Handle<Node>() const { return node(); }
    /// A choice stands for its mark, where a screen paints the chosen one itself.
    operator Handle<Graphic>() const requires std::same_as<T, ChoiceButton> {
        return component_->mark;
    }

    // Inside a row or column

    Element Width(float width) const { return After(Wishes().SetFixed(kHorizontal, width)); }
    Element Height(float height) const { return After(Wishes().SetFixed(kVertical, height)); }
    Element Size(float width, float height) const { return Width(width).Height(height); }
    /// Shares the line's spare length with others that grow, by weight and whatever they hold.
    Element Grow(float weight = 1) const {
        detail::Grow(node(), weight);
        return *this;
    }
    /// As long as `least` along the line at the least, and shares the spare length beyond it.
    Element GrowFrom(float least, float weight = 1) const {
        detail::Grow(node(), weight, least);
        return *this;
    }
    /// As long as what it holds asks for, and shares the spare length beyond that: of several
    /// such, one with a longer caption comes out longer.
    Element GrowFromContent(float weight = 1) const {
        detail::Grow(node(), weight, LayoutSize::kUnset);
        return *this;
    }

    // Placed by hand, also over a row or column; see `UiRect`

    Element Pin(Align place, Vec2 size, Vec2 offset = {}) const {
        return After(detail::Free(node()).Pin(place, size, offset));
    }
    Element Dock(Align edge, float thickness, Insets insets = {}) const {
        return After(detail::Free(node()).Dock(edge, thickness, insets));
    }
    Element Stretch(Insets insets = {}) const {
        return After(detail::Free(node()).Stretch(insets));
    }
    Element Span(Vec2 from, Vec2 to, Insets insets = {}) const {
        return After(detail::Free(node()).Span(from, to, insets));
    }

    // Its contents

    Element Padded(Insets padding) const {
        detail::SetPadding(node(), padding);
        return *this;
    }
    /// Of a text, or of the children of a row or column.
    Element Aligned(Align align) const {
        detail::SetAlignment(*component_, align);
        return *this;
    }
    Element Centered() const { return Aligned(Align::Center); }
    Element Tinted(Color color) const {
        component_->SetColor(color);
        return *this;
    }
    /// For a text that a user wrote: colour tags show as they are.
    Element Verbatim() const {
        TextStyle style = component_->Style();
        style.colorTags = false;
        component_->SetStyle(style);
        return *this;
    }

    /// For a text that may not fit its width at its least size, as on a 4:3 screen: it takes more
    /// lines, evened out, rather than being cut short.
    Element Wrapped() const {
        TextStyle style = component_->Style();
        style.wrap = true;
        style.balance = true;
        component_->SetStyle(style);
        return *this;
    }

    /// For a short text of the top bar: `kBarText` large, shrinking only where it must.
    Element BarSized() const {
        TextStyle style = component_->Style();
        style.size = std::max(style.size, kBarText);
        component_->SetStyle(style);
        return *this;
    }

    // Its node

    // NOLINTNEXTLINE(performance-unnecessary-value-param): a false alarm, the name moves in
    Element Named(std::string name) const { return After(node().name = std::move(name)); }
    /// Offers the control for the focus when its menu opens; an earlier offer goes first.
    Element FocusFirst() const {
        detail::FocusFirst(*component_);
        return *this;
    }
    Element Hidden() const {
        node().SetActive(false);
        return *this;
    }

private:
    LayoutElement& Wishes() const { return node().template GetOrAdd<LayoutElement>(); }
    Element After(const auto& /*change*/) const { return *this; }

    T* component_;
};

}  // namespace dravelin::theme
