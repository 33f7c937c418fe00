#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/owner.h"

namespace dravelin {

/// A broadcast to subscribers in the order of their subscription.
///
/// While it is raised, a handler may subscribe (the newcomer hears the next one), unsubscribe
/// (whoever left is not called), raise it again, or destroy the event.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    Ticket Subscribe(const Owner& owner, Handler handler) {
        auto next = std::make_shared<List>();
        if (list_) {
            for (const auto& entry : *list_) {
                if (entry->IsLive()) next->push_back(entry);
            }
        }
        Ticket ticket = Ticket::Issue();
        next->push_back(
            std::make_shared<Entry>(Entry{owner.GetLife(), ticket, std::move(handler)}));
        list_ = std::move(next);
        return ticket;
    }

    /// Ends every subscription of this owner.
    void Unsubscribe(const Owner& owner) {
        if (!list_) return;
        for (const auto& entry : *list_) {
            if (entry->owner == owner.GetLife()) entry->ticket.Cancel();
        }
    }

    void Clear() {
        if (!list_) return;
        for (const auto& entry : *list_) entry->ticket.Cancel();
        list_.reset();
    }

    bool HasSubscribers() const {
        if (!list_) return false;
        for (const auto& entry : *list_) {
            if (entry->IsLive()) return true;
        }
        return false;
    }

    void Raise(Args... args) const {
        if (!list_) return;
        const auto list = list_;
        for (const auto& entry : *list) {
            if (entry->IsLive()) entry->handler(args...);
        }
    }

private:
    struct Entry {
        Life owner;
        Ticket ticket;
        Handler handler;

        bool IsLive() const { return owner && ticket.IsPending(); }
    };
    using List = std::vector<std::shared_ptr<const Entry>>;

    // Replaced, never changed, so that a running Raise keeps the list that it began with.
    std::shared_ptr<const List> list_;
};

}  // namespace dravelin
