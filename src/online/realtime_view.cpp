/*
 * Carries the state of a networked object from its owner to the other devices of the room. At a
 * fixed rate the owning view lets its observers write into one stream, which goes out as a JSON
 * array through the network manager. On the receiving side the handler registered under the same
 * view ID checks the sender, rebuilds the stream and hands it to the observers in turn. Values
 * carry no names, so both sides must list matching observers in the same order. The shared clock
 * gives both paths their network time.
 */
#include "online/realtime_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "online/network_manager.h"
#include "platform/formats/json.h"
#include "platform/formats/log.h"
#include "platform/scene/time.h"
#include "platform/services/realtime/realtime_client.h"

namespace dravelin {

// The stream on the wire

namespace {

// These two must mirror `ValueFromWire`, which tells a vector from a rotation by the length of the
// array and expects `w` first in a rotation.
Json VectorToWire(Vec3 v) { return Json::array({v.x, v.y, v.z}); }
Json RotationToWire(Quat q) { return Json::array({q.w, q.x, q.y, q.z}); }

std::optional<float> FiniteFloat(const Json& number) {
    if (!number.is_number()) return std::nullopt;
    const double value = number.get<double>();
    // A double beyond the range of float has no defined conversion, so it is refused before the
    // cast along with infinities and NaN.
    if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(value);
}

/// The numbers of an array of `count` finite numbers.
template <std::size_t count>
std::optional<std::array<float, count>> FiniteFloats(const Json& array) {
    if (!array.is_array() || array.size() != count) return std::nullopt;
    std::array<float, count> numbers{};
    for (std::size_t i = 0; i < count; ++i) {
        const auto number = FiniteFloat(array[i]);
        if (!number) return std::nullopt;
        numbers[i] = *number;
    }
    return numbers;
}

// The wire has no type tags, so the JSON type decides: 3 becomes an int, 3.5 a float, three
// numbers a `Vec3` and four a `Quat`. An array with an unusable element falls through to the
// refusal at the end.
std::optional<RealtimeStream::Value> ValueFromWire(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        // Refused rather than wrapped by the cast: 3000000000, for example, does not fit a 32-bit
        // int.
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return static_cast<int>(number);
    }
    if (value.is_number_float()) return FiniteFloat(value);
    if (value.is_array() && value.size() == 3) {
        const auto xyz = FiniteFloats<3>(value);
        if (xyz) return Vec3((*xyz)[0], (*xyz)[1], (*xyz)[2]);
    }
    if (value.is_array() && value.size() == 4) {
        const auto wxyz = FiniteFloats<4>(value);
        if (wxyz) return Quat((*wxyz)[0], (*wxyz)[1], (*wxyz)[2], (*wxyz)[3]);
    }
    return std::nullopt;
}

}  // namespace

Json RealtimeStream::ToWire() const {
    Json wire = Json::array();
    for (const Value& value : values_) {
        std::visit(
            [&wire](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, Vec3>) {
                    wire.push_back(VectorToWire(v));
                } else if constexpr (std::is_same_v<V, Quat>) {
                    wire.push_back(RotationToWire(v));
                } else {
                    wire.push_back(v);
                }
            },
            value);
    }
    return wire;
}

std::optional<RealtimeStream> RealtimeStream::FromWire(const Json& args) {
    // The bound is tested before the `reserve`, so the length of an incoming array cannot dictate
    // how much memory is taken.
    if (!args.is_array() || args.size() > kMaxValues) return std::nullopt;
    std::vector<Value> values;
    values.reserve(args.size());
    for (const Json& arg : args) {
        auto value = ValueFromWire(arg);
        // One bad value refuses the whole stream, because skipping it would shift the later values
        // to the wrong readers.
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return ForReading(std::move(values));
}

// The clock

namespace {

class NetworkManagerClock final : public RealtimeClock {
public:
    double NetworkTime() const override {
        const RealtimeClient* client = Client();
        return client ? client->ServerTime() : 0;
    }
    int PingMs() const override {
        const RealtimeClient* client = Client();
        return client ? client->RoundTripTime() : 0;
    }

private:
    // Looked up anew at each call, so the clock follows a connection that comes or goes. Without a
    // connected client the time and the ping both read 0.
    static const RealtimeClient* Client() {
        const NetworkManager* manager = NetworkManager::Instance();
        const RealtimeClient* client = manager ? manager->Realtime() : nullptr;
        return client && client->IsConnected() ? client : nullptr;
    }
};

}  // namespace

const RealtimeClock& RealtimeClock::Network() {
    // Lives until the program ends, which is what controls that keep a reference to the clock
    // need.
    static const NetworkManagerClock clock;
    return clock;
}

// The view

void GameEngineRealtimeView::OnCreate() {
    if (fixedViewID != ViewIDs::NonFixed) viewID_ = static_cast<int>(fixedViewID);
    Listen();
}

void GameEngineRealtimeView::OnDestroy() { StopListening(); }

void GameEngineRealtimeView::SetViewID(int viewID) {
    if (viewID == viewID_) return;
    // Must come before the new ID is stored, since `StopListening` removes the handler under the
    // current `viewID_`.
    StopListening();
    viewID_ = viewID;
    Listen();
}

void GameEngineRealtimeView::Listen() {
    NetworkManager* manager = NetworkManager::Instance();
    // An ID of 0 means none: such a view neither listens nor sends.
    if (viewID_ == 0 || !manager) return;
    // Removed in `OnDestroy`, so the view never hears a call after it is gone.
    manager->SetViewHandler(viewID_,
                            [this](const std::string& method, int senderActor, const Json& args) {
                                ReceiveSerialization(method, senderActor, args);
                            });
    listening_ = true;
}

void GameEngineRealtimeView::StopListening() {
    // Only a view that registered a handler removes one, so repeated calls do nothing and another
    // view's handler under this ID is not taken away by one that never listened.
    if (!listening_) return;
    listening_ = false;
    if (NetworkManager* manager = NetworkManager::Instance()) manager->RemoveViewHandler(viewID_);
}

bool GameEngineRealtimeView::IsMine() const {
    // A view without an owner counts as this device's own, even outside a room. One with an owner
    // is nobody's here until the client is in a room and its actor number matches.
    if (!ownerActor) return true;
    const NetworkManager* manager = NetworkManager::Instance();
    const RealtimeClient* client = manager ? manager->Realtime() : nullptr;
    return client && client->InRoom() && client->LocalActor() == *ownerActor;
}

std::vector<IRealtimeObservable*> GameEngineRealtimeView::Observers() const {
    std::vector<IRealtimeObservable*> observers;
    for (const Handle<Component>& observed : observedComponents) {
        // `dynamic_cast` turns a null pointer into null, so an empty handle is skipped just like a
        // component that observes nothing. The list's order is kept, as it sets the order on the
        // wire.
        if (auto* observer = dynamic_cast<IRealtimeObservable*>(observed.Get())) {
            observers.push_back(observer);
        }
    }
    return observers;
}

void GameEngineRealtimeView::OnFrame() {
    // Frames of 1/60 s add up to the interval only roughly, so the remainder carries over.
    constexpr float kInterval = 1 / kSendRate;
    constexpr float kRoundingSlack = 1e-4f;
    // Unscaled time keeps the send rate steady when the game's time is slowed or stopped.
    sinceSent_ += Time::Delta(TimeBase::Unscaled);
    if (sinceSent_ + kRoundingSlack < kInterval) return;
    // The cap limits what a long frame leaves behind. If the interval were 0.1 s, 0.55 s would
    // leave 0.45, held to 0.1: one further send on the next frame instead of a burst of four.
    sinceSent_ = std::min(sinceSent_ - kInterval, kInterval);
    SendSerialization();
}

void GameEngineRealtimeView::SendSerialization() {
    NetworkManager* manager = NetworkManager::Instance();
    const RealtimeClient* client = manager ? manager->Realtime() : nullptr;
    if (viewID_ == 0 || !client || !client->InRoom() || !IsMine()) return;
    const auto observers = Observers();
    // Without observers the call would be an empty array, so none is sent.
    if (observers.empty()) return;

    RealtimeStream stream = RealtimeStream::ForWriting();
    const RealtimeViewInfo info{client->LocalActor(), RealtimeClock::Network().NetworkTime()};
    for (IRealtimeObservable* observer : observers) observer->OnRealtimeSerializeView(stream, info);
    manager->SendViewRPC(viewID_, kStateMethod, stream.ToWire(), RpcTarget::Others);
}

void GameEngineRealtimeView::ReceiveSerialization(const std::string& method, int senderActor,
                                                  const Json& args) {
    // Only the owner speaks for the object: its own copy takes nobody's word, and a remote copy
    // only its owner's.
    if (method != kStateMethod || IsMine() || senderActor != ownerActor) {
        LogWarning("GameEngineRealtimeView: call {} from actor {} to view {} was dropped", method,
                   senderActor, viewID_);
        return;
    }
    auto stream = RealtimeStream::FromWire(args);
    if (!stream) {
        LogWarning(
            "GameEngineRealtimeView: a malformed serialisation from actor {} to view {} was "
            "dropped",
            senderActor, viewID_);
        return;
    }
    // The info names the sender and the time of arrival on this device; the time at which the
    // owner wrote is not sent along.
    const RealtimeViewInfo info{senderActor, RealtimeClock::Network().NetworkTime()};
    for (IRealtimeObservable* observer : Observers())
        observer->OnRealtimeSerializeView(*stream, info);
    // Tested after the observers have run, so this only reports: what they accepted stays applied.
    // Values left over mean that the owner wrote more than the observers here read.
    if (stream->Failed() || stream->Remaining() != 0) {
        LogWarning(
            "GameEngineRealtimeView: the serialisation from actor {} to view {} did not "
            "match its observers",
            senderActor, viewID_);
    }
}

}  // namespace dravelin
