/*
 * Boots the game in an engine of its own and plays it frame by frame as a user would. Input is
 * pushed to the `InputQueue` and takes effect as frames run, so the gestures run frames until the
 * queue is empty, while `Send` and the finger and stick calls leave that to the caller. The
 * engine's clock is the source of time; `serverTime_` is the copy that the game's server reads.
 */
#include "support/game_driver.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/input/input_queue.h"
#include "platform/scene/node.h"
#include "platform/services/http/http_client.h"
#include "platform/system/screen.h"
#include "support/canvas_search.h"
#include "support/offscreen_view.h"

namespace dravelin {
namespace {

/// Apart from the fingers that a test holds down meanwhile.
constexpr int kGestureFinger = 100;
// Movement below this between two looks counts as standing still: 0.2 pixels does, 3 pixels does
// not.
constexpr float kRestingPixelsPerFrame = 0.5f;

void RequireTyping() {
    if (!Engine::Get<RawInput>().typing) throw std::runtime_error("No input field is being edited");
}

}  // namespace

GameDriver::GameDriver(DriverOptions options) : options_(std::move(options)) {
    // The folder belongs to the driver and not to the engine, so what the game saved is still
    // there after `Restart`.
    if (DataFolder().empty()) options_.game.dataFolder = temporaryFolder_.emplace().Path();
    Boot();
}

GameDriver::~GameDriver() = default;

void GameDriver::Boot() {
    // The engine comes first, as `Engine::Get` needs it; screen, clock and network are set before
    // `prepare` and the game can use them.
    engine_.emplace(options_.seed);
    Engine::Get<Screen>().size = options_.screenSize;
    Engine::Get<Clock>().Set(options_.startTime);
    Engine::Get<HttpClient>().loopbackOnly = true;
    if (options_.prepare) options_.prepare();
    serverTime_ = options_.startTime;
    // The hook is put into a copy. Set in `options_` itself, it would end up calling itself.
    GameOptions game = options_.game;
    game.adjustServer = [this](server::ServerOptions& server) {
        server.clock = [this] { return serverTime_.load(); };
        if (options_.game.adjustServer) options_.game.adjustServer(server);
    };
    BootGame(game);
    RunFrames();
}

void GameDriver::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // Set before the wait, so that requests answered during it meet this frame's time.
        serverTime_ = Engine::Get<Clock>().UtcNow();
        Engine::Get<HttpClient>().AwaitTransfers(options_.networkWait);
        engine_->RunFrame();
    }
}

void GameDriver::RunSeconds(float seconds) {
    // Rounds, since a quotient such as 5.9999 would otherwise lose a frame.
    RunFrames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

bool GameDriver::RunUntil(const std::function<bool()>& condition, int frameLimit) {
    // The condition is tested before the first frame, so one that already holds costs nothing. A
    // limit of 3 means up to three runs and four tests.
    for (int frame = 0; !condition(); ++frame) {
        if (frame >= frameLimit) return false;
        RunFrames();
    }
    return true;
}

void GameDriver::LeaveFor(std::chrono::seconds time) {
    Send(FocusLostEvent{});
    engine_->SetPaused(true);
    Engine::Get<Clock>().Advance(time);
    // Moved before the game resumes, so that a request made while resuming already meets the later
    // time.
    serverTime_ = Engine::Get<Clock>().UtcNow();
    engine_->SetPaused(false);
    RunFrames();
}

void GameDriver::Restart() {
    // Read while the old engine still exists, as the clock goes with it.
    options_.startTime = Engine::Get<Clock>().UtcNow();
    engine_.reset();
    Boot();
}

void GameDriver::Resize(Vec2i screenSize) {
    Engine::Get<Screen>().size = options_.screenSize = screenSize;
    RunFrames();
}

void GameDriver::Send(DeviceEvent event) { Engine::Get<InputQueue>().Push(std::move(event)); }

void GameDriver::FingerDown(Vec2 position, int finger) {
    Send(FingerEvent{FingerEvent::Kind::Down, finger, position});
}

void GameDriver::FingerMove(Vec2 position, int finger) {
    Send(FingerEvent{FingerEvent::Kind::Move, finger, position});
}

void GameDriver::FingerUp(Vec2 position, int finger) {
    Send(FingerEvent{FingerEvent::Kind::Up, finger, position});
}

void GameDriver::SetLeftStick(int gamepad, Vec2 deflection) {
    Send(GamepadAxisEvent{gamepad, GamepadAxis::LeftX, deflection.x});
    Send(GamepadAxisEvent{gamepad, GamepadAxis::LeftY, deflection.y});
}

void GameDriver::SetRightStick(int gamepad, Vec2 deflection) {
    Send(GamepadAxisEvent{gamepad, GamepadAxis::RightX, deflection.x});
    Send(GamepadAxisEvent{gamepad, GamepadAxis::RightY, deflection.y});
}

void GameDriver::Tap(Vec2 position) {
    FingerDown(position, kGestureFinger);
    FingerUp(position, kGestureFinger);
    RunUntilInputIsRead();
}

void GameDriver::Tap(std::string_view label) {
    TapWhenAtRest(label, [label]() -> std::optional<Vec2> {
        for (const Node* node : FindLabelled(label)) {
            if (const auto point = TapPoint(*node)) return point;
        }
        return std::nullopt;
    });
}

void GameDriver::Tap(Node& node) {
    // A handle, because the node may be destroyed in the frames spent waiting.
    TapWhenAtRest(std::string(node.name), [target = Handle<Node>(node)] {
        return target && target->IsActive() ? TapPoint(*target) : std::nullopt;
    });
}

void GameDriver::TapWhenAtRest(std::string_view label,
                               const std::function<std::optional<Vec2>()>& locate) {
    std::optional<Vec2> point;
    // Compares the place with that of the previous look, so at least two looks are needed; a
    // target that vanishes starts this over.
    const auto isAtRest = [&] {
        const auto before = std::exchange(point, locate());
        return before && point && glm::distance(*before, *point) < kRestingPixelsPerFrame;
    };
    if (!RunUntil(isAtRest)) {
        throw std::runtime_error(fmt::format("Cannot tap '{}'. The screen reads: {}", label,
                                             fmt::join(ActiveTexts(), " | ")));
    }
    Tap(*point);
}

void GameDriver::Drag(Vec2 from, Vec2 to, int frames) {
    FingerDown(from, kGestureFinger);
    RunUntilInputIsRead();
    // From 0 to 100 in 4 frames the finger moves to 25, 50, 75 and 100. With 0 frames it goes up
    // at `to` without a move.
    for (int frame = 1; frame <= frames; ++frame) {
        FingerMove(Lerp(from, to, static_cast<float>(frame) / frames), kGestureFinger);
        RunFrames();
    }
    FingerUp(to, kGestureFinger);
    RunUntilInputIsRead();
}

void GameDriver::Press(Key key, int frames) {
    KeyDown(key);
    RunFrames(frames);
    KeyUp(key);
    RunUntilInputIsRead();
}

void GameDriver::Press(int gamepad, GamepadButton button, int frames) {
    ButtonDown(gamepad, button);
    RunFrames(frames);
    ButtonUp(gamepad, button);
    RunUntilInputIsRead();
}

void GameDriver::Type(std::string text) {
    RequireTyping();
    Send(TextEvent{std::move(text)});
    RunUntilInputIsRead();
}

void GameDriver::Paste(std::string text) {
    RequireTyping();
    Send(TextEvent{std::move(text), true});
    RunUntilInputIsRead();
}

int GameDriver::PlugGamepad(std::string name) {
    Send(GamepadAddedEvent{nextGamepad_, std::move(name)});
    RunUntilInputIsRead();
    // Numbers are not used again, even after unplugging or `Restart`.
    return nextGamepad_++;
}

void GameDriver::UnplugGamepad(int gamepad) {
    Send(GamepadRemovedEvent{gamepad});
    RunUntilInputIsRead();
}

bool GameDriver::Shows(std::string_view text) const {
    // Part of a text is enough, and case counts.
    return std::ranges::any_of(
        ActiveTexts(), [text](const std::string& shown) { return shown.find(text) != shown.npos; });
}

Picture GameDriver::Screenshot() {
    if (!view_) view_ = std::make_unique<OffscreenView>();
    return view_->Draw();
}

RenderStats GameDriver::LastDrawn() const { return view_ ? view_->Stats() : RenderStats{}; }

std::vector<Picture> GameDriver::Film(int count, int framesApart) {
    std::vector<Picture> pictures;
    for (int i = 0; i < count; ++i) {
        // No frames run before the first picture: 3 pictures 5 frames apart take 10 frames.
        if (i > 0) RunFrames(framesApart);
        pictures.push_back(Screenshot());
    }
    return pictures;
}

void GameDriver::RunUntilInputIsRead() {
    while (!Engine::Get<InputQueue>().IsEmpty()) RunFrames();
}

}  // namespace dravelin
