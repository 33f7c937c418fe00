/*
 * Changes scenes in steps driven by Advance. LoadAsync only records the wanted scene; later calls
 * of Advance run its preparations and, once activation is allowed, Activate destroys the unkept
 * nodes and builds the new ones.
 */
#include "platform/scene/scene_loader.h"

#include "platform/formats/log.h"
#include "platform/scene/scene_graph.h"

namespace dravelin {

void SceneLoader::Register(std::string name, SceneDefinition definition) {
    definitions_[std::move(name)] = std::move(definition);
}

void SceneLoader::Load(const std::string& name) {
    // For an unknown name the answer is not load_, so a load already under way keeps its own pace.
    if (LoadAsync(name) == load_) allAtOnce_ = true;
}

std::shared_ptr<SceneLoad> SceneLoader::LoadAsync(const std::string& name) {
    auto load = std::make_shared<SceneLoad>();
    if (!definitions_.contains(name)) {
        LogError("SceneLoader: there is no scene '{}'", name);
        return load;
    }
    wanted_ = name;
    prepared_ = 0;
    allAtOnce_ = false;
    return load_ = load;
}

void SceneLoader::Advance() {
    if (!load_) return;
    const SceneDefinition& definition = definitions_.at(wanted_);
    const auto& preparations = definition.preparations;

    while (prepared_ < preparations.size()) {
        preparations[prepared_++]();
        // With three preparations the steps give 0.225, 0.45 and 0.675; kReady itself is reached
        // only after the loop.
        load_->progress = SceneLoad::kReady * static_cast<float>(prepared_) /
                          static_cast<float>(preparations.size() + 1);
        if (!allAtOnce_) return;
    }
    load_->progress = SceneLoad::kReady;
    if (load_->allowActivation) Activate(definition);
}

void SceneLoader::Activate(const SceneDefinition& definition) {
    // The new scene's hooks may already ask for the next load.
    const auto load = std::exchange(load_, nullptr);
    // Copied, because a hook that asks for another load overwrites wanted_.
    const std::string name = wanted_;

    SceneGraph& graph = Engine::Get<SceneGraph>();
    graph.DestroyUnkeptNodes();
    current_ = name;
    graph.Build(definition.build);

    load->progress = 1;
    load->isDone = true;
    onSceneLoaded.Raise(name);
}

}  // namespace dravelin
