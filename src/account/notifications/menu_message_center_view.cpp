/*
 * Builds the message screen and supplies the recipe for its rows. The page is built once, while
 * BuildNewsEntry is stored as the row template and runs for each message whenever the menu
 * rebuilds its list. Both leave texts and pictures to the menu and row classes, and fill the
 * handles those work with.
 */
#include "account/notifications/menu_message_center.h"
#include "platform/canvas/controls/button.h"
#include "ui/scroll/scroll_view.h"
#include "ui/theme/controls.h"
#include "ui/theme/theme.h"

namespace dravelin {

using namespace theme;

namespace {

constexpr float kRowHeight = 96;
constexpr float kPictureSize = 72;

void BuildNewsEntry(Node& node) {
    auto& entry = node.Add<NewsEntry>();
    // The list stacks the rows by their own heights.
    Element<NewsEntry>(entry).Height(kRowHeight);
    const auto row = Box(node).ListRow([&entry] { entry.OnClicked(); }).Stretch();
    // The menu links the first row's button with the back button for focus, and takes the notice
    // away only if that row has one.
    entry.button = &*row;
    entry.image = row.Art().Size(kPictureSize, kPictureSize);
    // A short message stands in the middle of its row, beside its picture.
    const auto texts = row.Column(2).Grow().Aligned(Align::Left);
    entry.labelTitle = texts.Label({}, Type::Strong).Aligned(Align::Left);
    entry.labelMessage = texts.Label({}, Type::Note).Aligned(Align::TopLeft);
    entry.imageNew = row.Tag("NEW", Tone::Coral).node();
}

}  // namespace

void BuildMenuMessageCenter(MenuMessageCenter& menu) {
    const Page page(menu, "MESSAGES");
    menu.buttonBack = &*page.Back([&menu] { menu.OnBackClicked(); });
    page.Home([&menu] { menu.OnHomeClicked(); });

    const auto panel = page.Shape(SunkenStyle(kCardRadius)).Grow();
    const auto list = panel.List().Stretch(Insets::All(kGap));
    menu.scrollView = list;
    menu.scrollRect = list.node();
    menu.rowTemplate = BuildNewsEntry;
    // The notice belongs to the panel, not to the list, so clearing the list's children leaves it
    // in place.
    menu.labelNoNews = panel.EmptyNotice("No messages yet.", picture::kMail).node();
}

}  // namespace dravelin
