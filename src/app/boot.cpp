/*
 * Turns a fresh engine into the running game. The options are first copied into engine services,
 * then the server is chosen, file requests are routed to it, and the scenes are registered by
 * builder functions. Loading the first scene sets the rest going: the framework itself starts when
 * the menu scene is built.
 */
#include "app/boot.h"

#include "app/menu_scene.h"
#include "framework/config/patch.h"
#include "framework/core/game_engine.h"
#include "framework/developer/runtime_debug.h"
#include "match/stadium_scene.h"
#include "menus/title/splash_screen.h"
#include "platform/input/input_queue.h"
#include "platform/scene/scene_loader.h"
#include "platform/services/backend_address.h"
#include "platform/services/chat/websocket_chat_client.h"
#include "platform/services/http/http_client.h"
#include "platform/services/realtime/websocket_realtime_client.h"
#include "platform/system/command_line.h"
#include "platform/system/device.h"
#include "platform/system/folders.h"

namespace dravelin {
namespace {

void InstallServices(const GameOptions& options) {
    Engine::Get<Folders>().SetData(options.dataFolder);
    Engine::Get<Device>().isTelevision = options.television;
    auto& commandLine = Engine::Get<CommandLine>();
    commandLine.arguments = options.arguments;
    commandLine.debug = options.debug;
    Engine::Get<InputQueue>();
}

void ChooseServer(const GameOptions& options) {
    std::string& url = Engine::Get<BackendAddress>().url = options.serverUrl;
    // Drops one trailing slash, so that RouteBucketToServer, which appends /files, does not
    // produce a double one.
    if (url.ends_with('/')) url.pop_back();
    // An address given in the options wins over the embedded server. StartEmbeddedServer fills in
    // the same url field.
    if (url.empty() && options.embedServer) StartEmbeddedServer(options.adjustServer);
    // Battles and the chat go to the same server; tests may have put in clients of their own.
    auto& realtime = Engine::Get<RealtimeServices>();
    if (!realtime.makeRealtimeClient) realtime.makeRealtimeClient = MakeWebSocketRealtimeClient;
    auto& chat = Engine::Get<ChatServices>();
    if (!chat.makeChatClient) chat.makeChatClient = MakeWebSocketChatClient;
}

void RouteBucketToServer() {
    const std::string& serverUrl = Engine::Get<BackendAddress>().url;
    // Still empty when no server was given or started; the bucket then keeps its own address.
    if (serverUrl.empty()) return;
    Engine::Get<HttpClient>().Route(GameEngine::RequireBuildConfiguration().BucketAddress(),
                                    serverUrl + "/files");
}

void StartFramework() {
    GameEngine::Initialize();
    GameEnginePatch::Initialize();
    if (Engine::Get<CommandLine>().debug) CreateNode("Overlays").Add<GameEngineRuntimeDebug>();
}

void RegisterScenes(const GameOptions& options) {
    auto& loader = Engine::Get<SceneLoader>();
    loader.Register(kStadiumScene, {.build = [] { BuildStadiumScene(); }});
    loader.Register(SplashScreen::kSceneName, {.build = [] { BuildSplashScene(); }});
    // Captures a copy of the options, because the builder can run after BootGame has returned and
    // the caller's object is gone.
    loader.Register(kMenuScene, {.build = [options] {
                        StartFramework();
                        if (options.withMenus) BuildMenuScene();
                    }});
}

}  // namespace

// The order matters: the embedded server takes its folder from the services installed first, and
// the bucket's route needs the address that ChooseServer settles.
void BootGame(const GameOptions& options) {
    InstallServices(options);
    ChooseServer(options);
    RouteBucketToServer();
    RegisterScenes(options);
    // The menus come up behind a loading screen; without them there is nothing to wait for.
    Engine::Get<SceneLoader>().Load(options.withMenus ? SplashScreen::kSceneName : kMenuScene);
}

}  // namespace dravelin
