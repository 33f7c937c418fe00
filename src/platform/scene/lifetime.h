#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace dravelin {

/// Tells whether something that it does not own is still alive. The default one never was.
class Life {
public:
    Life() = default;
    explicit Life(std::shared_ptr<const bool> alive) : alive_(std::move(alive)) {}

    explicit operator bool() const { return alive_ && *alive_; }
    bool operator==(const Life&) const = default;

private:
    std::shared_ptr<const bool> alive_;
};

/// Ends one subscription, delayed call, task or tween before its owner ends. Dropping a ticket
/// ends nothing.
class Ticket {
public:
    /// A ticket for something that has just begun; the default ticket is for nothing.
    static Ticket Issue() {
        Ticket ticket;
        ticket.pending_ = std::make_shared<bool>(true);
        return ticket;
    }

    void Cancel() const {
        if (pending_) *pending_ = false;
    }
    /// False once it was cancelled or has run to its end.
    bool IsPending() const { return pending_ && *pending_; }

private:
    std::shared_ptr<bool> pending_;
};

/// A reference to a node, component or other `Owner` that reads empty once that is destroyed.
/// `T` may be incomplete wherever the handle is only stored or read.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target), life_(target ? target->GetLife() : Life()) {}
    Handle(T& target) : Handle(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : Handle(other.Get()) {}

    T* Get() const { return life_ ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    T* target_ = nullptr;
    Life life_;
};

}  // namespace dravelin
