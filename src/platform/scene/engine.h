#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/event.h"

namespace dravelin {

/// The points of a frame at which services do their work, in their order. `Engine::RunFrame` shows
/// where the components' hooks lie between them.
enum class Phase {
    Input,      ///< devices are read
    Answers,    ///< answers from the network are handed over
    Physics,    ///< once for each physics step, after the components' hooks
    Interface,  ///< pointer and navigation events reach the canvas
    Tweens,
    Animation,
    Layout,   ///< the canvas is laid out
    Effects,  ///< particles, trails and sound follow their nodes
    Count
};

/// State of which a run has exactly one, such as the physics world or a cache. `Engine::Get` makes
/// it on first use. Use one wherever a global variable would otherwise leak from one run into the
/// next, as it would between tests.
class Service : public Owner {
public:
    virtual ~Service() = default;
};

/// One run of the game: it owns the scene and the services, and steps them. It has no window and no
/// clock; whoever holds it decides when a frame runs. At most one exists at a time.
class Engine {
public:
    explicit Engine(std::uint64_t seed = 0);
    /// Sends the quit notice, destroys every node, then the services, newest first.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    template <std::derived_from<Service> T>
    static T& Get() {
        if (T* service = Find<T>()) return *service;
        return Install<T>(std::make_unique<T>());
    }
    /// Null while nothing has asked for it.
    template <std::derived_from<Service> T>
    static T* Find() {
        return static_cast<T*>(slot<T>);
    }
    /// Supplies a service that needs arguments, or another implementation of it. Do so before its
    /// first use.
    template <std::derived_from<Service> T>
    static T& Install(std::unique_ptr<T> service) {
        T& installed = *service;
        Current().Adopt(slot<T>, std::move(service));
        return installed;
    }

    /// Services subscribe here when they are made.
    static Event<>& On(Phase phase);

    /// Calls `Component::OnMessage` throughout the scene.
    static void Broadcast(std::string_view message);

    /// Advances the game by `kFrameSeconds`.
    void RunFrame();
    void RunFrames(int count);

    /// Sends the pause notice when the state changes. Whoever drives the engine runs no frames
    /// while it is paused.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }
    /// For services; raised after the components have heard.
    Event<bool> onPauseChanged;

    /// Asks whoever drives the engine to end the run after this frame.
    void RequestQuit() { quitRequested_ = true; }
    bool IsQuitRequested() const { return quitRequested_; }

private:
    struct Installed {
        Service** slot;
        std::unique_ptr<Service> service;
    };

    template <class T>
    static inline Service* slot = nullptr;

    void Adopt(Service*& typeSlot, std::unique_ptr<Service> service);
    void RunPhysicsSteps();

    std::array<Event<>, static_cast<std::size_t>(Phase::Count)> phases_;
    std::vector<Installed> services_;
    bool paused_ = false;
    bool quitRequested_ = false;
};

}  // namespace dravelin
