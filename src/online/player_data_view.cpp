#include "online/player_data_view.h"

namespace dravelin {

void PlayerDataView::OnRealtimeSerializeView(RealtimeStream& stream,
                                             const RealtimeViewInfo& /*info*/) {
    // Either way round there is nothing to exchange.
    if (stream.IsReading()) return;
}

}  // namespace dravelin
