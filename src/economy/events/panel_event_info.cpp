/*
 * Fills an event's prize table in two steps: SetEventConfiguration makes a row for each prize, and
 * UpdateLeaderboard later writes the names from the cached board into them. The order of the rows
 * links the two, with place n at index n - 1. The event and the collection are kept as pointers,
 * so the records must outlive their use here.
 */
#include "economy/events/panel_event_info.h"

#include "account/player_account.h"
#include "economy/events/event_collection.h"
#include "ui/scroll/scroll_view.h"
#include "ui/widgets/currency_label.h"

namespace dravelin {
namespace {
constexpr const char* kWaiting = "WAITING...";
}  // namespace

std::vector<EventPrizeMoney*> PanelEventInfo::Rows() const {
    std::vector<EventPrizeMoney*> rows;
    if (!content) return rows;
    for (Node* child : content->Children()) {
        if (auto* row = child->Get<EventPrizeMoney>()) rows.push_back(row);
    }
    return rows;
}

void PanelEventInfo::SetEventConfiguration(const EventConfiguration& configuration) {
    eventConfiguration = &configuration;
    content->DestroyChildren();
    int rank = 1;
    for (const int prize : configuration.Prizes) {
        EventPrizeMoney& row = rowTemplate(*content);
        row.labelRank->SetText(std::to_string(rank++));
        row.labelPrize->SetVirtualCurrency("CN", prize);
        row.labelName->SetText(kWaiting);
    }
    // Three prizes give 4, so UpdateLeaderboard lets places 1 to 3 through.
    maxRank = static_cast<int>(configuration.Prizes.size()) + 1;
    if (scrollViewTable) {
        scrollViewTable->RebuildNavigation();
        scrollViewTable->Scroll(ScrollEnd::Beginning, true);
    }
}

void PanelEventInfo::UpdateLeaderboard() {
    if (!eventConfiguration) return;
    const auto board =
        PlayerAccount::Instance()->GetCachedLeaderboardEntries(eventConfiguration->Leaderboard);
    if (!board) return;
    const std::vector<EventPrizeMoney*> rows = Rows();
    // Every name is reset first, or a place that nobody holds any more would keep its old one.
    for (EventPrizeMoney* row : rows) row->labelName->SetText(kWaiting);
    for (const GameEnginePlayerAccountLeaderboardEntry& entry : board->entries) {
        // Places come from the server: one that no row has is left out.
        if (entry.position < 1 || entry.position >= maxRank) continue;
        const auto index = static_cast<std::size_t>(entry.position - 1);
        // The rows are counted from the content's children and not from maxRank, so the index is
        // checked against them separately.
        if (index < rows.size()) rows[index]->labelName->SetText(entry.userDisplayName);
    }
}

void PanelEventCollectionInfo::SetEventCollection(const EventCollection& collection) {
    eventCollection = &collection;
    labelCollectionName->SetText(collection.Name);
    labelCollectionInfo->SetText(collection.Info);
}

}  // namespace dravelin
