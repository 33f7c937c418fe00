#pragma once

#include "online/realtime_view.h"
#include "platform/scene/component.h"

namespace dravelin {

/// A component that a network view observes without carrying any of its state: a player's data
/// travels in the participant properties instead.
class PlayerDataView : public Component, public IRealtimeObservable {
public:
    /// Writes and reads nothing.
    void OnRealtimeSerializeView(RealtimeStream& stream, const RealtimeViewInfo& info) override;
};

}  // namespace dravelin
