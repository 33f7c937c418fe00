/*
 * Builds the replay control bar, a panel at the bottom of the canvas whose single row holds the
 * playback buttons, the timeline, and the record and close buttons. The buttons and slider forward
 * to `MenuRecord`, and the handles stored there let it update the widgets later. The callbacks
 * capture the component itself by reference, so they stay valid after the builder returns.
 */
#include "match/replay/menu_record.h"
#include "platform/canvas/controls/slider.h"
#include "ui/menu/menu_builder.h"
#include "ui/theme/theme.h"

namespace dravelin {
namespace {

namespace icon = theme::icon;

// Two pictures in one place, of which the menu shows one.
std::pair<Handle<Node>, Handle<Node>> TwoFaces(theme::Element<theme::PushButton> button,
                                               std::string_view second) {
    Node& first = button->icon->GetNode();
    // The second picture is a child of the button's own node, so it moves and hides together with
    // the button.
    return {first, theme::Box(button.node()).Art(second).Pin(Align::Center, {28, 28})};
}

void AddTimeline(theme::Box row, MenuRecord& menu) {
    menu.labelTimeStart = row.Label().Width(64).Centered();
    menu.sliderPosition = row.SliderBar([&menu](float value) { menu.PlaybackSeek(value); }).Grow();
    menu.labelTimeEnd = row.Label().Width(64).Centered();
}

}  // namespace

MenuRecord& BuildMenuRecord(Node& canvas) {
    auto& menu = AddMenu<MenuRecord>(canvas, "MenuRecord");
    const auto deck = theme::Box(menu.GetNode()).Panel().Pin(Align::Bottom, {960, 88}, {0, 24});
    menu.controls = deck;

    const auto row = deck.Row(theme::kSmallGap).Grow();
    menu.buttonRewind = row.IconButton(icon::kRewind, [&menu] { menu.PlayRewind(); });
    menu.buttonPrev = row.IconButton(icon::kStepBack, [&menu] { menu.PlaybackPrev(); });
    const auto play = row.IconButton(
        icon::kPlay, [&menu] { menu.Play(); }, theme::Tone::Sky);
    menu.buttonPlayPause = play.FocusFirst();
    // The pair's order matters: the button's built-in icon becomes `imagePlay`, and the one laid
    // over it `imagePause`.
    std::tie(menu.imagePlay, menu.imagePause) = TwoFaces(play, icon::kPause);
    menu.buttonNext = row.IconButton(icon::kStep, [&menu] { menu.PlaybackNext(); });
    AddTimeline(row, menu);

    const auto record = row.IconButton(icon::kRecord, [&menu] { menu.Record(); });
    menu.buttonRecord = record;
    std::tie(menu.imageRecordOff, menu.imageRecordOn) = TwoFaces(record, icon::kStop);
    menu.buttonClose = row.IconButton(icon::kClose, [&menu] { menu.OnCloseClicked(); });
    // Needs `buttonClose` to be set already, as the handle is dereferenced here.
    theme::BindKey(*menu.buttonClose, "UICancel");
    return menu;
}

}  // namespace dravelin
