#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "data/profile/game_profile.h"
#include "platform/formats/json_fwd.h"
#include "platform/math/math.h"
#include "platform/scene/component.h"
#include "platform/scene/lifetime.h"

namespace dravelin {

/// The values of one serialisation of a network view, in the order in which they were written.
/// The owner writes them; a remote copy reads them back in the same order. A read of the wrong
/// type, or past the last value, fails softly: it gives nothing, and so does every read after it.
class RealtimeStream {
public:
    using Value = std::variant<bool, int, float, Vec3, Quat>;

    /// An empty stream to write into.
    static RealtimeStream ForWriting() { return RealtimeStream(true, {}); }
    /// A stream to read `values` from.
    static RealtimeStream ForReading(std::vector<Value> values) {
        return RealtimeStream(false, std::move(values));
    }

    bool IsWriting() const { return writing_; }
    bool IsReading() const { return !writing_; }

    /// Does nothing on a stream that is read.
    void Write(const Value& value) {
        if (writing_) values_.push_back(value);
    }
    /// The next value when it is a `T`; nothing on a stream that is written.
    template <class T>
    std::optional<T> Read() {
        if (writing_ || failed_) return std::nullopt;
        if (next_ >= values_.size() || !std::holds_alternative<T>(values_[next_])) {
            failed_ = true;
            return std::nullopt;
        }
        return std::get<T>(values_[next_++]);
    }

    /// A read found the wrong type or ran past the end.
    bool Failed() const { return failed_; }
    /// Values not yet read.
    std::size_t Remaining() const { return values_.size() - next_; }
    const std::vector<Value>& Values() const { return values_; }

    // As it travels: one array, a vector as [x, y, z] and a rotation as [w, x, y, z].

    /// The values as the arguments of a remote call.
    Json ToWire() const;
    /// Nothing unless `args` is an array of at most `kMaxValues` values of the five types, every
    /// number finite and every integer within an int: the sender's word is checked.
    static std::optional<RealtimeStream> FromWire(const Json& args);
    static constexpr std::size_t kMaxValues = 64;

private:
    RealtimeStream(bool writing, std::vector<Value> values)
        : writing_(writing), values_(std::move(values)) {}

    bool writing_;
    bool failed_ = false;
    std::size_t next_ = 0;
    std::vector<Value> values_;
};

/// Who wrote a serialisation, and when.
struct RealtimeViewInfo {
    /// The owner's actor number; 0 outside a room.
    int sender = 0;
    /// Network time in seconds, the same on every device.
    double timestamp = 0;
};

/// A component whose state a network view carries. The owner writes into the stream; a remote copy
/// reads from it, in the same order.
class IRealtimeObservable {
public:
    virtual void OnRealtimeSerializeView(RealtimeStream& stream, const RealtimeViewInfo& info) = 0;

protected:
    ~IRealtimeObservable() = default;
};

/// The network's clock as the views see it.
class RealtimeClock {
public:
    /// Seconds, the same on every device; 0 without a connection.
    virtual double NetworkTime() const = 0;
    /// Round trip in milliseconds; 0 without a connection.
    virtual int PingMs() const = 0;

    /// The realtime client's, through the network manager.
    static const RealtimeClock& Network();

protected:
    ~RealtimeClock() = default;
};

/// An object that exists on every device of the room and belongs to one of them. The owner's copy
/// writes its observed components `kSendRate` times a second and sends them to the others as the
/// remote call `kStateMethod` on the view's id; the other copies let the same components read.
class GameEngineRealtimeView : public Component {
public:
    using ViewIDs = GameProfile::GameEngineRealtimeViewIDs;

    /// Serialisations a second of an owned view.
    static constexpr float kSendRate = 10;
    /// The remote call that carries a serialisation: its arguments are the stream's values.
    static constexpr const char* kStateMethod = "ViewState";

    /// A fixed id other than NonFixed becomes the view id before the view starts.
    explicit GameEngineRealtimeView(ViewIDs fixedViewID = ViewIDs::NonFixed)
        : fixedViewID(fixedViewID) {}

    const ViewIDs fixedViewID;
    /// Not read.
    bool ignoreExistsOnInstantiate = false;
    /// The owner's actor number; none for the local device.
    std::optional<int> ownerActor;
    /// Written and read in this order. A destroyed component drops out.
    std::vector<Handle<Component>> observedComponents;

    /// Adds a component of this view's object, or of another, that carries state.
    template <class T>
    void Observe(T& component) {
        observedComponents.emplace_back(component);
    }

    int ViewID() const { return viewID_; }
    /// For a view without a fixed id; the calls of the old id are no longer heard.
    void SetViewID(int viewID);
    /// This device writes the view: its owner is the local device, or the local actor.
    bool IsMine() const;

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void Listen();
    void StopListening();
    std::vector<IRealtimeObservable*> Observers() const;
    void SendSerialization();
    void ReceiveSerialization(const std::string& method, int senderActor, const Json& args);

    int viewID_ = 0;
    bool listening_ = false;
    /// Unscaled seconds since the last serialisation was sent.
    float sinceSent_ = 0;
};

}  // namespace dravelin
