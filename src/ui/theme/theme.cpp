#include "ui/theme/theme.h"

#include "platform/audio/audio_clip.h"
#include "platform/canvas/controls/input_field.h"
#include "platform/canvas/events/selection.h"
#include "platform/canvas/layout/line_layout.h"
#include "ui/focus/key_handler.h"
#include "ui/focus/menu_context.h"
#include "ui/menu/game_engine_menu.h"

namespace dravelin::theme {
namespace {

constexpr float kPopupHeadHeight = 64;
constexpr float kPopupRadius = 20;
constexpr std::string_view kPopupSound = "ui/Swish";

/// Keeps a usable control as the menu's last resort for the focus, unless the screen has named one.
class DefaultFocus : public Component {
public:
    /// `places` are searched in their order.
    DefaultFocus(GameEngineMenu& menu, std::vector<Node*> places)
        : menu_(menu), places_(std::move(places)) {}

    void OnFrame() override {
        Handle<Node>& fallback = menu_.initialSelectedObject;
        if (fallback && fallback != guess_) return;
        // Controls come and go while a menu opens.
        const bool settled = guess_ && menu_.IsInteractable();
        if (settled && GameEngineFocusable::IsSelectable(guess_->Get<Selectable>())) return;
        fallback = guess_ = FirstControl();
    }

private:
    Node* FirstControl() const {
        for (Node* place : places_) {
            for (Selectable* control : place->GetAllInChildren<Selectable>()) {
                if (GameEngineFocusable::IsSelectable(control)) return &control->GetNode();
            }
        }
        return nullptr;
    }

    GameEngineMenu& menu_;
    std::vector<Node*> places_;
    Handle<Node> guess_;
};

bool IsTyping() {
    const Node* focused = Selection::Get().Selected();
    const InputField* field = focused ? focused->Get<InputField>() : nullptr;
    return field && field->HoldsKeys();
}

Area Shown(Node& node) {
    node.SetActive(true);
    return UiRect::Of(node);
}

Box AddPageFrame(GameEngineMenu& menu, PageOptions options) {
    const Box root = menu.GetNode();
    if (options.overMatch) {
        AddVeil(root);
    } else {
        AddBackdrop(*menu.GetNode().Parent());
    }
    const float top = kGap + (options.underHeader ? kHeaderHeight : 0);
    return root.Column().Named("Page").Padded({kMargin, top, kMargin, kMargin});
}

Box AddPopupFrame(GameEngineMenu& menu, Vec2 size) {
    // A popup swishes in as it opens, unless it has a sound of its own.
    if (!menu.audioClipOpen) menu.audioClipOpen = LoadAudioClip(kPopupSound);
    const Box root = menu.GetNode();
    AddVeil(root);
    BoxStyle style = RaisedStyle(Tone::Panel, kPopupRadius);
    style.shadowBlur = 32;
    style.shadowOffset = {0, -10};
    const Area screen = root.Column().Named("Panel").Centered().Padded(Insets::All(kMargin));
    const auto window = screen.Shape(style).Named("Window").Width(size.x);
    window.node().Get<LayoutElement>()->SetWish(kVertical,
                                                {0, size.y > 0 ? size.y : LayoutSize::kUnset, 0});
    window.node().Add<ColumnLayout>();
    return window;
}

}  // namespace

// Page

Page::Page(GameEngineMenu& menu, std::string title, PageOptions options)
    : Box(AddPageFrame(menu, options).Column().Named("Body").Grow()) {
    const Box frame = *node().Parent();
    const Area bar = frame.Row().Named("TitleBar").Height(kTouchSize);
    bar_ = &bar.node();
    bar_->MoveToFirst();
    bar_->SetActive(!title.empty());
    title_ = &*bar.Label(std::move(title), Type::Title).Named("Title").Grow();
    tools_ = &bar.Row(kSmallGap).Named("Tools").node();
    footer_ =
        &frame.Row().Named("Footer").Aligned(Align::Right).Height(kButtonHeight).Hidden().node();
    frame.node().Add<DefaultFocus>(menu, std::vector{&node(), footer_, &menu.GetNode()});
}

Box Page::Bar() const {
    Shown(*bar_);
    return *tools_;
}

Area Page::Footer() const { return Shown(*footer_); }

Element<PushButton> Page::Back(Action action) const {
    const bool inFooter = !bar_->IsActiveSelf();
    const Box row = inFooter ? Footer() : Box(*bar_);
    const auto back = row.IconButton(icon::kBack, std::move(action)).Named("ButtonBack");
    back.node().MoveToFirst();
    if (inFooter) row.Spacer().node().SetSiblingIndex(1);
    BindKey(*back, "UICancel");
    return back;
}

Element<PushButton> Page::Home(Action action) const {
    return Shown(*bar_).IconButton(icon::kHome, std::move(action)).Named("ButtonHome");
}

// Popup

Popup::Popup(GameEngineMenu& menu, std::string title, Vec2 size, Tone tone)
    : Box(AddPopupFrame(menu, size).Column().Named("Body").Padded(Insets::All(kMargin))) {
    node().GetOrAdd<LayoutElement>().SetFlexible(kVertical);
    const Box window = *node().Parent();
    const auto head = window.Shape({.fill = ColorsOf(tone).light,
                                    .fillEnd = ColorsOf(tone).dark,
                                    .gradientDirection = {1, -0.5f},
                                    .radius = {kPopupRadius, kPopupRadius, 0, 0}});
    head_ = &head.Named("Head").Height(kPopupHeadHeight).node();
    head_->MoveToFirst();
    title_ = &*head.Label(std::move(title), Type::Title)
                   .Named("Title")
                   .Centered()
                   .Tinted(ColorsOf(tone).ink)
                   .Stretch(Insets::Symmetric(kPopupHeadHeight, 0));
    const Area footer =
        window.Row().Named("Footer").Centered().Padded({kMargin, 0, kMargin, kMargin});
    footer_ = &footer.Height(kButtonHeight + kMargin).Hidden().node();
    window.node().Add<DefaultFocus>(menu, std::vector{&node(), footer_, &menu.GetNode()});
}

Area Popup::Footer() const { return Shown(*footer_); }

Element<PushButton> Popup::Close(Action action) const {
    const auto close = Box(*head_).IconButton(icon::kClose, std::move(action), Tone::Panel);
    BindKey(*close, "UICancel");
    return close.Named("ButtonClose").Pin(Align::Right, Vec2(kTouchSize), {-kSmallGap, 0});
}

// Pieces

void AddBackdrop(Node& parent) {
    if (parent.FindChild("Backdrop")) return;
    const auto backdrop = Box(parent).Art().Named("Backdrop");
    // It covers every pixel, so it is drawn in the cheapest way.
    backdrop->SetTexture(LoadTexture("backdrops/stadium", {.mipmaps = false}));
    backdrop->blend = Blend::Opaque;
    backdrop->SetFit(Image::Fit::Cover);
    backdrop.node().MoveToFirst();
}

Element<Image> AddVeil(Box parent) {
    return AddWidget<Image>(parent.node(), "Veil", Color::Hex(0x050B1E, 0.8f));
}

Element<Image> AddCurtain(Box parent) { return AddWidget<Image>(parent.node(), "Curtain", kNight); }

void BindKey(Button& button, std::string action) {
    auto& handler = button.GetNode().Add<GameEngineKeyHandler>();
    handler.keys = {std::move(action)};
    handler.onlyIfSelected = false;
    // A device's back key skips the handler's own conditions.
    handler.onKeyDown.Subscribe(button, [&button] {
        const MenuContext menu(button.GetNode());
        if (menu.IsTopLevel() && !menu.WasJustUncovered() && !IsTyping()) button.OnSubmit();
    });
}

}  // namespace dravelin::theme
