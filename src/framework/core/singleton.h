#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/scene/engine.h"
#include "platform/scene/scene.h"

namespace dravelin {

/// Marks a manager, and those derived from it, as built from a registered template:
/// `static constexpr TemplateAttribute kTemplate{"Items"};`. An empty name means the type's name.
/// While nobody has registered that template, the manager is made with its defaults.
struct TemplateAttribute {
    std::string_view Name;
};

/// Marks a manager that ends with its scene:
/// `static constexpr SceneLoadShouldDestroyInstance kSceneLoad{};`.
struct SceneLoadShouldDestroyInstance {};

/// The scene holds several objects of one manager type.
class TooManyManagers : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {

/// How a manager base begins its three complaints.
struct ManagerComplaints {
    std::string_view terminating;
    std::string_view count;
    std::string_view tooMany;
};

std::string TypeName(const std::type_info& type);
void WarnOfRequestWhileQuitting(const ManagerComplaints& complaints, const std::string& type);
[[noreturn]] void ThrowTooManyManagers(const ManagerComplaints& complaints, const std::string& type,
                                       std::size_t count);
/// The node named for the type, else a copy of its template, else a new one.
Node& FindOrMakeManagerNode(const std::string& type, const TemplateAttribute* mark);

}  // namespace detail

/// Base of every manager: `class Items : public GameEngineSingleton<Items>`. A run has one object
/// of the type, made on the first request and kept across scenes. Do the set-up in `OnCreate`,
/// which may ask for the manager again and gets the object under creation.
template <class T>
class GameEngineSingleton : public Component {
public:
    static constexpr detail::ManagerComplaints kComplaints{
        "GameEngineSingleton: ", "Singleton: ", ""};

    /// Null only when the application quits and the manager is already gone, so only disable and
    /// destruction hooks need to check. Throws `TooManyManagers`.
    static T* Instance() {
        if (T* live = Engine::Get<State>().instance.Get()) return live;
        return FindOrCreate();
    }
    static void Initialize() { Instance(); }

    /// Never creates the manager.
    static bool IsAwake() {
        const State* state = Engine::Find<State>();
        return state && state->instance;
    }
    static bool Instantiated() { return IsAwake(); }

    void DummyWarning() {}

    /// A manager that overrides this without calling it can be created again during shutdown.
    void OnApplicationQuit() override { Engine::Get<State>().quitting = true; }

private:
    struct State : Service {
        Handle<T> instance;
        bool quitting = false;
    };

    static T* FindOrCreate() {
        State& state = Engine::Get<State>();
        const std::string type = detail::TypeName(typeid(T));
        if (state.quitting) {
            detail::WarnOfRequestWhileQuitting(T::kComplaints, type);
            return nullptr;
        }

        const std::vector<T*> found = FindComponents<T>();
        if (found.size() > 1) detail::ThrowTooManyManagers(T::kComplaints, type, found.size());
        Node& node = found.empty() ? detail::FindOrMakeManagerNode(type, TemplateMark())
                                   : found.front()->GetNode();
        // A manager may have removed itself in its creation hook.
        if (!node.IsAlive()) return nullptr;

        // The build holds the creation hook back until the manager is the instance.
        Build([&] { state.instance = node.GetOrAdd<T>(); });
        // One that a scene placed may still be waiting for the end of that scene's build.
        if (state.instance) state.instance->CreateNow();
        if constexpr (!requires { T::kSceneLoad; }) {
            if (state.instance) node.KeepAcrossScenes();
        }
        return state.instance.Get();
    }

    static const TemplateAttribute* TemplateMark() {
        if constexpr (requires { T::kTemplate; }) return &T::kTemplate;
        return nullptr;
    }
};

/// The same for a manager that takes part in realtime networking.
template <class T>
class GameEngineSingletonRealtime : public GameEngineSingleton<T> {
public:
    static constexpr detail::ManagerComplaints kComplaints{
        "GameEngineSingletonRealtime: ", "GameEngineSingletonRealtime: ",
        "GameEngineSingletonRealtime:"};
};

}  // namespace dravelin
