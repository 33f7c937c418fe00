#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/engine.h"

namespace dravelin {

struct SceneDefinition {
    /// Makes the scene's nodes. It runs inside a `Build`, after the old scene was destroyed.
    std::function<void()> build;
    /// Slow work that needs no node, such as filling a cache of textures. An asynchronous load does
    /// one of these a frame while the old scene goes on.
    std::vector<std::function<void()>> preparations;
};

/// One load under way.
struct SceneLoad {
    /// Where `progress` waits until the scene may replace the old one.
    static constexpr float kReady = 0.9f;

    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

/// Replaces every node that is not kept across scenes, always at the start of a frame. A new load
/// supersedes one that is under way.
class SceneLoader : public Service {
public:
    void Register(std::string name, SceneDefinition definition);

    /// Loads all of it at the start of the next frame.
    void Load(const std::string& name);
    /// An unknown name logs an error and answers a load that never advances.
    std::shared_ptr<SceneLoad> LoadAsync(const std::string& name);

    /// Empty before the first load.
    const std::string& CurrentScene() const { return current_; }

    /// After the new scene's creation hooks, before its first-frame hooks.
    Event<const std::string&> onSceneLoaded;

private:
    friend class Engine;

    void Advance();
    void Activate(const SceneDefinition& definition);

    std::map<std::string, SceneDefinition> definitions_;
    std::string current_;
    std::string wanted_;
    std::shared_ptr<SceneLoad> load_;
    std::size_t prepared_ = 0;
    bool allAtOnce_ = false;
};

}  // namespace dravelin
