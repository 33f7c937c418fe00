#pragma once

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "framework/config/build_settings.h"
#include "framework/core/game_engine.h"
#include "framework/storage/storage.h"
#include "platform/services/http/http_client.h"
#include "platform/system/folders.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace dravelin {

/// An engine on an empty data folder, in which no manager exists until a test asks for it.
class FrameworkTest : public testing::Test {
protected:
    static constexpr UtcTime kStart =
        std::chrono::sys_days(std::chrono::year(2025) / 6 / 2) + std::chrono::hours(12);

    FrameworkTest() { Begin(kStart); }

    /// Quits, and begins the next run on the same folder after that much time.
    void Restart(std::chrono::seconds later = {}) { Begin(Now() + later); }
    void Begin(UtcTime now) {
        engine.emplace();
        Engine::Get<Folders>().SetData(folder.Path());
        Engine::Get<Clock>().Set(now, std::chrono::hours(2));
        Engine::Get<HttpClient>().loopbackOnly = true;
    }
    /// Runs a frame in which every request made so far is answered.
    void AwaitAnswers() {
        Engine::Get<HttpClient>().AwaitTransfers(std::chrono::seconds(30));
        engine->RunFrame();
    }

    static UtcTime Now() { return Engine::Get<Clock>().UtcNow(); }
    static GameEngineBuildConfiguration& TheBuild() { return *GameEngine::buildConfiguration(); }
    static GameEnginePropertyList& Save() { return GameEngineStorage::Instance()->plist; }

    static std::string Plist(std::string_view entries) {
        return "<plist><dict>" + std::string(entries) + "</dict></plist>";
    }
    static std::string Read(const std::filesystem::path& path) {
        return std::string(AsText(ReadFile(path).value_or(Bytes())));
    }
    static void Write(const std::filesystem::path& path, std::string_view content) {
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(ReplaceFile(path, AsBytes(content)));
    }

    TemporaryFolder folder;
    LogCapture log;
    std::optional<Engine> engine;
};

}  // namespace dravelin
