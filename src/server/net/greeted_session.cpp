#include "server/net/greeted_session.h"

#include <algorithm>

#include "protocol/errors.h"

namespace dravelin::server {
namespace {

/// A client that does not wait for its welcome may send a little meanwhile.
constexpr std::size_t kMaxEarlyMessages = 32;
constexpr std::size_t kMaxTicketBytes = 512;
/// Frames before the welcome come before anyone is known, so they are read within far tighter
/// bounds than the later ones: the game's first is `Hello` with a ticket and a version, 7 values,
/// and it sends nothing more until it is welcomed, while a frame of the 8,192 values that later
/// ones may hold takes some 1.5 ms to read and copy, which a flood of such frames from strangers
/// who show no live ticket would take from everybody.
constexpr MessagePackBounds kHelloBounds{
    .maxDepth = 4, .maxValues = 64, .maxMapMembers = 16, .maxMemberLooks = 16 * 15 / 2};
/// What one connection may send, and so have handed on to others: the state stream of the side
/// with the turn takes some 40 KiB a second. A sender past it is cut, and not the reader whose
/// unsent frames it would pile up.
constexpr double kBytesPerSecond = 128 << 10;
constexpr double kBurstBytes = 256 << 10;

}  // namespace

const Json* Maybe(const Json& message, const char* name, Json::value_t type) {
    const auto found = message.find(name);
    if (found == message.end() || found->is_null()) return nullptr;
    const bool fits = found->type() == type ||
                      (type == Json::value_t::number_integer && found->is_number_integer()) ||
                      (type == Json::value_t::number_float && found->is_number());
    if (!fits) throw BadFrame{BackendError::kInvalidRequest};
    return &*found;
}

const Json& Need(const Json& message, const char* name, Json::value_t type) {
    const Json* found = Maybe(message, name, type);
    if (!found) throw BadFrame{BackendError::kInvalidRequest};
    return *found;
}

std::string NeedText(const Json& message, const char* name, std::size_t maxBytes) {
    const auto& text = Need(message, name, Json::value_t::string).get_ref<const std::string&>();
    if (text.size() > maxBytes) throw BadFrame{BackendError::kInvalidRequest};
    return text;
}

std::int64_t NeedInteger(const Json& message, const char* name, std::int64_t low,
                         std::int64_t high) {
    const Json& number = Need(message, name, Json::value_t::number_integer);
    // A large unsigned one would wrap.
    if (number.is_number_unsigned() && number.get<std::uint64_t>() > std::uint64_t(high)) {
        throw BadFrame{BackendError::kInvalidRequest};
    }
    const auto value = number.get<std::int64_t>();
    if (value < low || value > high) throw BadFrame{BackendError::kInvalidRequest};
    return value;
}

GreetedSession::GreetedSession(SocketPeer& peer, const CheckTicket& checkTicket,
                               std::mutex& serviceLock)
    : peer_(peer), checkTicket_(checkTicket), lock_(serviceLock), allowance_(kBurstBytes) {}

bool GreetedSession::Afford(std::size_t bytes) {
    const auto now = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(now - allowanceAt_).count();
    allowanceAt_ = now;
    allowance_ = std::min(kBurstBytes, allowance_ + seconds * kBytesPerSecond);
    allowance_ -= static_cast<double>(bytes);
    return allowance_ >= 0;
}

void GreetedSession::OnFrame(std::string_view bytes) {
    // Read before the lock, which all the service's connections wait for.
    const std::optional<Json> message =
        ReadFrame(bytes, isWelcomed_ ? MessagePackBounds{} : kHelloBounds);
    Prepared prepared;
    if (message) {
        try {
            prepared = Prepare(message->at("op").get<std::string>(), *message);
        } catch (const BadFrame&) {
            // Refused again, under the lock.
        } catch (const Json::exception&) {
            // So is a member read as what it is not.
        }
    }
    // The other connections are woken once the lock is free.
    const SendsAfterward wakeAfterUnlock;
    const std::lock_guard lock(lock_);
    if (stage_ == Stage::Ended) return;
    if (!Afford(bytes.size())) return Fail(BackendError::kTooManyAttempts);
    prepared_ = std::move(prepared);
    if (!message) {
        return Fail(stage_ == Stage::Greeting ? BackendError::kInvalidSessionTicket
                                              : BackendError::kInvalidRequest);
    }
    switch (stage_) {
        case Stage::Greeting: return Greet(*message);
        case Stage::Checking:
            if (early_.size() == kMaxEarlyMessages) return Fail(BackendError::kTooManyAttempts);
            early_.push_back(*message);
            return;
        case Stage::Welcome:
            Handle(*message);
            prepared_ = {};
            return CheckTicketWhenDue();
        case Stage::Ended: return;
    }
}

void GreetedSession::OnControlFrame(std::size_t bytes) {
    const SendsAfterward wakeAfterUnlock;
    const std::lock_guard lock(lock_);
    if (stage_ != Stage::Ended && !Afford(bytes)) return Fail(BackendError::kTooManyAttempts);
    CheckTicketWhenDue();
}

void GreetedSession::CheckTicketAgain() {
    const SendsAfterward wakeAfterUnlock;
    const std::lock_guard lock(lock_);
    StartTicketCheck();
}

void GreetedSession::CheckTicketWhenDue() {
    if (std::chrono::steady_clock::now() - ticketCheckedAt_ >= kTicketCheckedEvery) {
        StartTicketCheck();
    }
}

void GreetedSession::StartTicketCheck() {
    if (stage_ != Stage::Welcome || isCheckingTicketAgain_) return;
    isCheckingTicketAgain_ = true;
    ticketCheckedAt_ = std::chrono::steady_clock::now();
    checkTicket_(ticket_, peer_.Address(), [weak = weak_from_this()](const TicketOwner& owner) {
        const auto self = weak.lock();
        if (!self) return;
        const SendsAfterward wakeAfterUnlock;
        const std::lock_guard lock(self->lock_);
        self->isCheckingTicketAgain_ = false;
        if (self->stage_ != Stage::Welcome) return;
        if (owner.player == self->player_) {
            return self->Guarded([&] { self->OnTicketStillGood(); });
        }
        if (owner.ended || owner.player) {
            self->Fail(BackendError::kInvalidSessionTicket);
        }
    });
}

void GreetedSession::Greet(const Json& hello) {
    // A ticket of another type is no ticket.
    const auto ticket = hello.find("Ticket");
    const bool isTicket = hello["op"] == "Hello" && ticket != hello.end() && ticket->is_string() &&
                          ticket->get_ref<const std::string&>().size() <= kMaxTicketBytes;
    if (!isTicket) return Fail(BackendError::kInvalidSessionTicket);
    stage_ = Stage::Checking;
    ticket_ = ticket->get<std::string>();
    ticketCheckedAt_ = std::chrono::steady_clock::now();
    checkTicket_(ticket_, peer_.Address(), [weak = weak_from_this(), hello](TicketOwner owner) {
        const auto self = weak.lock();
        if (!self) return;
        const std::lock_guard lock(self->lock_);
        // Past its end the connection may be gone too.
        if (self->stage_ != Stage::Checking) return;
        if (!owner.player) return self->Fail(BackendError::kInvalidSessionTicket);
        self->stage_ = Stage::Welcome;
        self->player_ = std::move(*owner.player);
        self->isWelcomed_ = true;
        self->Guarded([&] { self->OnWelcome(hello, self->player_); });
        while (!self->early_.empty() && self->stage_ == Stage::Welcome) {
            const Json message = std::move(self->early_.front());
            self->early_.pop_front();
            self->Handle(message);
        }
    });
}

void GreetedSession::Handle(const Json& message) {
    Guarded([&] { OnMessage(message["op"].get<std::string>(), message); });
}

void GreetedSession::Guarded(const std::function<void()>& hook) {
    try {
        hook();
    } catch (const BadFrame& bad) {
        Fail(bad.code);
    } catch (const Json::exception&) {
        // A member read as what it is not: wrong, however the hook came to trust it.
        Fail(BackendError::kInvalidRequest);
    }
}

void GreetedSession::Fail(int code) {
    if (stage_ == Stage::Ended) return;
    peer_.Send(ErrorFrame(code));
    Quit();
}

void GreetedSession::Quit() {
    if (stage_ == Stage::Ended) return;
    peer_.Close();
    // Gone at once: the connection's end comes later, and nothing more counts until then.
    if (stage_ == Stage::Welcome) OnGone(SocketEnd::kGone);
    stage_ = Stage::Ended;
    early_.clear();
}

void GreetedSession::OnClosed(SocketEnd end) {
    const std::lock_guard lock(lock_);
    const bool wasWelcome = stage_ == Stage::Welcome;
    stage_ = Stage::Ended;
    early_.clear();
    if (wasWelcome) OnGone(end);
}

}  // namespace dravelin::server
