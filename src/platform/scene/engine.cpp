/*
 * Drives one run of the game through a single current engine, which the static functions look up.
 * Services are made on first use and recorded in order, so that they can be destroyed in reverse.
 * RunFrame alternates the service phases with the component hooks of the scene graph, and frees
 * what was destroyed only at its end.
 */
#include "platform/scene/engine.h"

#include <stdexcept>

#include "platform/formats/log.h"
#include "platform/math/random.h"
#include "platform/scene/frame_clock.h"
#include "platform/scene/scene_graph.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/scheduler.h"

namespace dravelin {
namespace {

Engine* current = nullptr;

struct SharedRandom : Service {
    RandomGenerator generator;
};

void Run(Phase phase) { Engine::On(phase).Raise(); }

void FreeWhatHasEnded() {
    Engine::Get<Scheduler>().Sweep();
    Engine::Get<SceneGraph>().FreeDestroyed();
}

}  // namespace

RandomGenerator& Random() { return Engine::Get<SharedRandom>().generator; }

Engine::Engine(std::uint64_t seed) {
    if (current) throw std::logic_error("Engine: there is one already");
    // Must come before the first service is made, because Adopt is reached through Current.
    current = this;
    Random() = RandomGenerator(seed);
    // Made first, so that they outlast every service that uses them.
    Get<FrameClock>();
    Get<Scheduler>();
    Get<SceneGraph>();
}

Engine::~Engine() {
    // A quit hook that throws is told, and the services still go, newest first.
    try {
        SceneGraph& graph = Get<SceneGraph>();
        graph.Notify(Search::IncludeInactive, &Component::OnApplicationQuit);
        graph.DestroyAllNodes();
        FreeWhatHasEnded();
    } catch (const std::exception& error) {
        LogError("Engine: while quitting: {}", error.what());
    }

    while (!services_.empty()) {
        // Taken off the list before it is destroyed, so that a destructor which makes another
        // service can append to the list; the loop then removes that one too.
        Installed newest = std::move(services_.back());
        services_.pop_back();
        // The slot is cleared only after this, so a Get from within the destructor finds this
        // service and does not make a second one.
        newest.service.reset();
        *newest.slot = nullptr;
    }
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("Engine: there is none");
    return *current;
}

bool Engine::Exists() { return current != nullptr; }

void Engine::Adopt(Service*& typeSlot, std::unique_ptr<Service> service) {
    if (typeSlot) throw std::logic_error("Engine: that service is in use already");
    typeSlot = service.get();
    services_.push_back({&typeSlot, std::move(service)});
}

Event<>& Engine::On(Phase phase) { return Current().phases_[static_cast<std::size_t>(phase)]; }

void Engine::Broadcast(std::string_view message) {
    Get<SceneGraph>().Notify(Search::ActiveOnly,
                             [message](Component& component) { component.OnMessage(message); });
}

void Engine::RunFrame() {
    SceneGraph& graph = Get<SceneGraph>();
    Get<FrameClock>().BeginFrame();
    Get<SceneLoader>().Advance();
    Run(Phase::Input);
    graph.RunFirstFrameHooks();
    Run(Phase::Answers);

    RunPhysicsSteps();

    Run(Phase::Interface);
    graph.RunFrameHooks();
    Get<Scheduler>().RunDue();
    Run(Phase::Tweens);
    Run(Phase::Animation);

    graph.RunLateFrameHooks();
    Run(Phase::Layout);
    Run(Phase::Effects);

    Get<Scheduler>().RunEndOfFrame();
    FreeWhatHasEnded();
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

void Engine::RunPhysicsSteps() {
    // A frame may hold no step or several. With two due, the order is hooks, physics, hooks,
    // physics.
    while (Get<FrameClock>().NextPhysicsStep()) {
        Get<SceneGraph>().RunPhysicsStepHooks();
        Run(Phase::Physics);
    }
}

void Engine::SetPaused(bool paused) {
    // Stores the new state and compares the old one, so a repeated call sends no notice.
    if (paused == std::exchange(paused_, paused)) return;
    Get<SceneGraph>().Notify(Search::IncludeInactive, [paused](Component& component) {
        component.OnApplicationPause(paused);
    });
    onPauseChanged.Raise(paused);
}

}  // namespace dravelin
