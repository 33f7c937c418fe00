/*
 * Builds the node trees of the dialogs and fills in the handles that `Dialog` and `DialogTutor`
 * work with. `BuildFrame` makes what the plain and the scrolling dialog share, and each adds its
 * own body text. The tutor puts its own frame together, with a column of lines in place of the
 * title, but takes the same buttons and cancel key.
 */
#include "menus/hub/tutorial_text.h"
#include "platform/canvas/canvas_group.h"
#include "ui/dialog/dialog.h"
#include "ui/dialog/dialog_tutor.h"
#include "ui/focus/key_handler.h"
#include "ui/menu/menu_builder.h"
#include "ui/theme/theme.h"

namespace dravelin {
namespace {

// Makes all three buttons whatever the dialog will use, since `Dialog::OnCreate` and `OnMenuOpen`
// touch each of them; those without a caption are hidden on opening.
void AddButtons(Dialog& dialog, theme::Box footer) {
    const auto left = footer.Secondary("", [&dialog] { dialog.OnLeftButtonClicked(); });
    dialog.panelButtonLeft = left.Named("ButtonLeft").Grow();
    dialog.buttonImageLeft = left->face;
    dialog.labelButtonLeft = left->label;

    const auto middle = footer.Secondary("", [&dialog] { dialog.OnMiddleButtonClicked(); });
    dialog.panelButtonMiddle = middle.Named("ButtonMiddle").Grow();
    dialog.buttonImageMiddle = middle->face;
    dialog.labelButtonMiddle = middle->label;

    const auto right = footer.Primary("", [&dialog] { dialog.OnRightButtonClicked(); });
    dialog.panelButtonRight = right.Named("ButtonRight").Grow();
    dialog.buttonImageRight = right->face;
    dialog.labelButtonRight = right->label;
}

void AddCancelKey(Dialog& dialog) {
    auto& cancel = dialog.GetNode().Add<GameEngineKeyHandler>();
    cancel.keys = {"UICancel"};
    // The key has to work whichever of the dialog's controls has the focus.
    cancel.onlyIfSelected = false;
    // The device's back key skips the handler's own conditions.
    cancel.onKeyDown.Subscribe(dialog, [&dialog] {
        // So the conditions are tested here, whichever way the key came; a press while
        // `navigationJustEnabled` is set closes nothing.
        if (dialog.IsInteractable() && !dialog.navigationJustEnabled) dialog.OnCloseClicked();
    });
}

/// `titleType` is a sentence's for a long title, such as a policy.
theme::Popup BuildFrame(Dialog& dialog, Vec2 size, theme::Type titleType = theme::Type::Lead) {
    dialog.dontShowNewsFeed = true;
    const theme::Popup popup(dialog, "", size);
    dialog.labelHeader = popup.Title();
    dialog.contentRect = UiRect::Of(popup.node());
    dialog.labelTitle = popup.Label("", titleType).Centered();
    AddButtons(dialog, popup.Footer());
    AddCancelKey(dialog);
    return popup;
}

// A plate behind a sentence, which fades in as a whole; without a sentence it is a gap.
void AddTutorLine(theme::Box lines) {
    // `DialogTutor::ShowLines` switches the plate by its node, so the label is a child of the line
    // and not of the plate.
    const auto line =
        lines.Column().Named("Line").Padded(Insets::Symmetric(theme::kGap, theme::kSmallGap));
    TutorialText& fading = line.node().Add<TutorialText>();
    fading.canvasGroup = &line.node().Add<CanvasGroup>();
    fading.backgroundImage = line.Panel().Stretch();
    fading.labelText = line.Label("", theme::Type::Lead).Centered();
}

}  // namespace

void BuildDialog(Node& node) {
    Dialog& dialog = MakeMenu<Dialog>(node, MenuMotion::Popup);
    const theme::Popup popup = BuildFrame(dialog, {640, 0});
    dialog.labelText = popup.Label("", theme::Type::Body).Centered().Tinted(theme::kQuiet);
}

void BuildScrollingDialog(Node& node) {
    Dialog& dialog = MakeMenu<Dialog>(node, MenuMotion::Popup);
    const auto text = BuildFrame(dialog, {880, 592}, theme::Type::Body).ScrollingText();
    dialog.labelText = text;
    // Only this template sets `scrollRect`; in the others it stays empty.
    dialog.scrollRect = text.node().Get<ScrollRect>();
}

void BuildDialogTutor(Node& node) {
    // Texts beyond the fourth have no line to go in and are not shown.
    constexpr int kLines = 4;
    DialogTutor& tutor = MakeMenu<DialogTutor>(node, MenuMotion::Popup);
    tutor.dontShowNewsFeed = true;
    const theme::Popup popup(tutor, "", {640, 0});
    tutor.labelHeader = popup.Title();
    const auto lines = popup.Column(theme::kSmallGap).Named("Lines");
    // This must be the column and not the popup's node, because `ShowLines` takes each child for a
    // line and dereferences its `TutorialText`.
    tutor.contentRect = UiRect::Of(lines.node());
    for (int i = 0; i < kLines; ++i) AddTutorLine(lines);
    AddButtons(tutor, popup.Footer());
    AddCancelKey(tutor);
}

}  // namespace dravelin
