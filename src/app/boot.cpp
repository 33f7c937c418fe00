#include "app/boot.h"

#include "platform/input/input_queue.h"
#include "platform/scene/scene_loader.h"
#include "platform/system/command_line.h"
#include "platform/system/device.h"
#include "platform/system/folders.h"

namespace dravelin {
namespace {

constexpr const char* kFirstScene = "Menu";

void InstallServices(const GameOptions& options) {
    Engine::Get<Folders>().SetData(options.dataFolder);
    Engine::Get<Device>().isTelevision = options.television;
    auto& commandLine = Engine::Get<CommandLine>();
    commandLine.arguments = options.arguments;
    commandLine.debug = options.debug;
    commandLine.serverUrl = options.serverUrl;
    Engine::Get<InputQueue>();
}

void RegisterScenes() {
    Engine::Get<SceneLoader>().Register("Menu", {.build = [] {}});
}

}  // namespace

void BootGame(const GameOptions& options) {
    InstallServices(options);
    RegisterScenes();
    Engine::Get<SceneLoader>().Load(kFirstScene);
}

}  // namespace dravelin
