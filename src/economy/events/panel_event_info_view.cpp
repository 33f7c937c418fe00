/*
 * Lays out the prize table and the collection text inside columns that the caller has made, and
 * wires them to their components. The prize rows are made later: the row builder is handed over as
 * rowTemplate, and SetEventConfiguration calls it on the list's content once for each prize.
 */
#include "economy/events/panel_event_info.h"
#include "ui/scroll/scroll_view.h"
#include "ui/theme/box.h"
#include "ui/widgets/currency_label.h"

namespace dravelin {

using namespace theme;

namespace {

constexpr float kRowHeight = 56;
constexpr float kStageWidth = 240;
constexpr float kRankWidth = 72;
constexpr float kPrizeWidth = 160;

EventPrizeMoney& AddEventPrizeMoney(Node& content) {
    const Box list(content);
    // A plate's usual padding would leave the line too little height for its text.
    const auto plate = list.Panel(Tone::Night)
                           .Named("EventPrizeMoney")
                           .Height(kRowHeight)
                           .Padded(Insets::Symmetric(kGap, 0));
    auto& row = plate.node().Add<EventPrizeMoney>();
    const auto line = plate.Row(kGap).Grow();
    row.labelRank = line.Label({}, Type::Number).Width(kRankWidth).Centered();
    // The name takes the width that the fixed rank and prize columns leave, so those two line up
    // from row to row.
    row.labelName = line.Label({}, Type::Strong).Verbatim().Grow();
    row.labelPrize = line.Amount(Type::Number).Width(kPrizeWidth);
    return row;
}

}  // namespace

theme::Element<PanelEventInfo> AddPanelEventInfo(Box parent) {
    const Box panel = parent;
    auto& info = panel.node().Add<PanelEventInfo>();
    // Has to be set before SetEventConfiguration runs, since calling an empty std::function
    // throws.
    info.rowTemplate = AddEventPrizeMoney;
    info.labelEventName = panel.Label({}, Type::Heading).Height(32);
    // What the places play for stands beside their table, which is short for most events.
    const auto body = panel.Row(kGap).Grow();
    const auto stage = body.Shape(SunkenStyle(kCardRadius)).Width(kStageWidth).Named("Stage");
    stage.Art(picture::kRays);
    stage.Art(picture::kTrophy).Stretch(Insets::All(kMargin));
    const auto list = body.List(kVertical, kSmallGap).Grow().Named("PrizeTable");
    info.scrollViewTable = list;
    // SetEventConfiguration destroys all children of this node, so nothing but rows should go in
    // it.
    info.content = list.Content().node();
    // The component sits on the caller's own node, so the element returned stands for the parent
    // itself.
    return {panel.node(), info};
}

theme::Element<PanelEventCollectionInfo> AddPanelEventCollectionInfo(Box parent) {
    const Box panel = parent;
    auto& info = panel.node().Add<PanelEventCollectionInfo>();
    info.labelCollectionName = panel.Label({}, Type::Heading).Height(32);
    info.labelCollectionInfo = panel.Label({}, Type::Body).Grow();
    return {panel.node(), info};
}

}  // namespace dravelin
