/*
 * Builds the nodes of one collection tab and wires them into the EventCollectionButton that drives
 * them. The third line of its text stacks the countdown and the lock panel in the same place, and
 * UpdateEventCollection decides which of them shows. The tags and the lock panel start hidden
 * until that first refresh.
 */
#include "economy/events/event_collection_tabs.h"
#include "ui/theme/box.h"
#include "ui/widgets/currency_label.h"

namespace dravelin {

using namespace theme;

namespace {
// The three text lines take 30 + 20 + 28 = 78 of this, which leaves 22 for the padding above and
// below.
constexpr float kTabHeight = 100;
// Also the height of the third line, so the text keeps its place when the lock replaces the time.
constexpr float kLockSize = 28;
}  // namespace

EventCollectionButton& AddEventCollectionButton(Node& content) {
    const Box list(content);
    const auto plate = list.Plate(nullptr).Named("EventCollectionButton").Height(kTabHeight);
    auto& tab = plate.node().Add<EventCollectionButton>();
    tab.button = plate;
    plate->onClick.Subscribe(tab, [&tab] { tab.OnClicked(); });

    const auto text = plate.Column(0).Stretch(Insets::Symmetric(kGap, kSmallGap));
    tab.labelEventName = text.Label({}, Type::Heading).Height(30);
    tab.labelEventDetail = text.Label({}, Type::Note).Tinted(kQuiet).Height(20);
    // The time until the reset, or in its place the lock or the wait for the next round.
    const auto third = text.Stack().Height(kLockSize);
    const auto details = third.Row(kSmallGap);
    tab.panelEventDetails = details.node();
    details.Icon(icon::kClock, 18).Tinted(kQuiet);
    tab.labelEventTime = details.Label({}, Type::Number).Grow();

    tab.panelNew = plate.Tag("NEW", Tone::Lime)
                       .Pin(Align::TopRight, {56, 22}, {-kSmallGap, -kSmallGap})
                       .Hidden()
                       .node();
    // Shares the corner with NEW, which works because a refresh never shows both.
    tab.panelUpdated = plate.Tag("UPDATED", Tone::Sky)
                           .Pin(Align::TopRight, {88, 22}, {-kSmallGap, -kSmallGap})
                           .Hidden()
                           .node();

    // Parent of both the shut lock and the waiting row: neither can be seen while this is off.
    const auto locked = third.Row(kSmallGap).Named("PanelLocked").Hidden();
    tab.panelLocked = locked.node();
    const auto shut = locked.Row(kSmallGap).Grow();
    tab.panelLockedShutImage = shut.node();
    shut.Icon(icon::kLock, kLockSize).Tinted(kGold);
    tab.labelLockedRank = shut.Label({}, Type::Strong).Tinted(kGold).Grow();
    tab.labelLockedCurrency = shut.Amount(Type::Strong).Grow();
    const auto updating = locked.Row(kSmallGap).Grow().Hidden();
    tab.panelUpdating = updating.node();
    tab.imageSpinner = updating.Icon(icon::kRefresh, kLockSize).Tinted(kSky);
    updating.Label("NEW EVENTS SOON...", Type::Strong).Grow();
    return tab;
}

}  // namespace dravelin
