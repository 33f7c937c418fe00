#include "platform/canvas/clipper.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/graphics/rounded_box.h"
#include "platform/canvas/layout/line_layout.h"
#include "platform/canvas/layout/size_fitter.h"
#include "ui/dialog/dialog.h"
#include "ui/focus/key_handler.h"
#include "ui/menu/menu_builder.h"
#include "ui/scroll/scroll_helpers.h"

namespace dravelin {
namespace {

constexpr float kMargin = 24;
constexpr float kHeaderHeight = 64;
constexpr float kTitleHeight = 96;
constexpr float kButtonHeight = 56;
constexpr Color kNight = Color::Hex(0x0A1430);
constexpr Color kPanel = Color::Hex(0x16264F);
constexpr Color kEdge = Color::Hex(0x2C4382);

Text& AddLabel(Node& parent, std::string name, FontFace face, float size) {
    return AddWidget<Text>(parent, std::move(name), "",
                           TextStyle{.face = face, .size = size, .wrap = true, .minSize = 15});
}

struct ButtonParts {
    Handle<Node>& panel;
    Handle<Graphic>& image;
    Handle<Text>& caption;
};

void AddButton(Dialog& dialog, Node& row, std::string name, ButtonParts parts,
               void (Dialog::*onClick)()) {
    auto& box = AddWidget<RoundedBox>(row, std::move(name), BoxStyle{.fill = kEdge, .radius = 12});
    Node& node = box.GetNode();
    parts.panel = node;
    parts.image = box;
    parts.caption = AddLabel(node, "Label", FontFace::BoldItalic, 26);
    AddWidget<RoundedBox>(node, "Focus", BoxStyle{.fill = kClear, .radius = 12, .borderWidth = 4});

    auto& button = node.Add<Button>();
    button.SetTintTarget(&box);
    button.onClick.Subscribe(dialog, [&dialog, onClick] { (dialog.*onClick)(); });
    auto& focusable = node.Add<GameEngineFocusable>();
    focusable.highlightText = false;
    focusable.activateFocusObject = true;
    focusable.flashMultiplier = 1;
}

void AddButtons(Dialog& d, Node& panel) {
    Node& row = AddRect(panel, "Buttons")
                    .Dock(Align::Bottom, kButtonHeight, Insets::All(kMargin))
                    .GetNode();
    row.Add<RowLayout>(16).SetSizing(kHorizontal, LineLayout::Sizing::Fill);
    AddButton(d, row, "ButtonLeft", {d.panelButtonLeft, d.buttonImageLeft, d.labelButtonLeft},
              &Dialog::OnLeftButtonClicked);
    AddButton(d, row, "ButtonMiddle",
              {d.panelButtonMiddle, d.buttonImageMiddle, d.labelButtonMiddle},
              &Dialog::OnMiddleButtonClicked);
    AddButton(d, row, "ButtonRight", {d.panelButtonRight, d.buttonImageRight, d.labelButtonRight},
              &Dialog::OnRightButtonClicked);
}

void AddCancelKey(Dialog& dialog) {
    auto& cancel = dialog.GetNode().Add<GameEngineKeyHandler>();
    cancel.keys = {"UICancel"};
    cancel.onlyIfSelected = false;
    // The device's back key skips the handler's own conditions.
    cancel.onKeyDown.Subscribe(dialog, [&dialog] {
        if (dialog.IsInteractable() && !dialog.navigationJustEnabled) dialog.OnCloseClicked();
    });
}

Dialog& BuildFrame(Node& node, Vec2 size) {
    Dialog& dialog = MakeMenu<Dialog>(node, MenuMotion::Popup);
    dialog.dontShowNewsFeed = true;
    AddWidget<Image>(node, "Backdrop", kNight.WithAlpha(0.7f));
    Node& panel = AddRect(node, "Panel").Pin(Align::Center, size).GetNode();
    panel.Add<RoundedBox>(
        BoxStyle{.fill = kPanel, .radius = 20, .borderWidth = 2, .borderColor = kEdge});

    dialog.labelHeader = AddLabel(panel, "Header", FontFace::BoldItalic, 34);
    dialog.labelHeader->GetRect().Dock(Align::Top, kHeaderHeight, Insets::Symmetric(kMargin, 8));
    dialog.contentRect =
        AddRect(panel, "Content")
            .Stretch({kMargin, kHeaderHeight + 8, kMargin, kButtonHeight + 2 * kMargin});
    dialog.labelTitle = AddLabel(dialog.contentRect->GetNode(), "Title", FontFace::Bold, 26);
    dialog.labelTitle->GetRect().Dock(Align::Top, kTitleHeight);
    AddButtons(dialog, panel);
    AddCancelKey(dialog);
    return dialog;
}

}  // namespace

void BuildDialog(Node& node) {
    Dialog& dialog = BuildFrame(node, {640, 360});
    dialog.labelText = AddLabel(dialog.contentRect->GetNode(), "Text", FontFace::Regular, 22);
    dialog.labelText->GetRect().Stretch({.top = kTitleHeight});
}

void BuildScrollingDialog(Node& node) {
    Dialog& dialog = BuildFrame(node, {880, 580});
    dialog.scrollRect = AddWidget<ScrollRect>(dialog.contentRect->GetNode(), "Scroll", kVertical);
    dialog.scrollRect->GetRect().Stretch({.top = kTitleHeight});
    Node& viewport = dialog.scrollRect->GetNode();
    viewport.Add<Clipper>();
    viewport.Add<ScrollRectController>();

    dialog.labelText =
        AddWidget<Text>(viewport, "Text", "", TextStyle{.align = Align::TopLeft, .wrap = true});
    dialog.scrollRect->content = dialog.labelText->GetRect().Dock(Align::Top, 0);
    dialog.labelText->GetNode().Add<SizeFitter>(kVertical);
}

}  // namespace dravelin
