#pragma once

#include <string>
#include <string_view>

#include "framework/core/singleton.h"
#include "framework/storage/property_list.h"

namespace dravelin {

/// The remote app configuration: downloaded at every start, and on resuming at most once an hour.
class GameEngineAppConfig : public GameEngineSingleton<GameEngineAppConfig> {
public:
    static constexpr TemplateAttribute kTemplate{"GameEngineAppConfig"};

    /// Raised after every successful download.
    class DownloadedEvent : public Service {
    public:
        /// Creates the manager, and calls `handler` at once when a download has succeeded already.
        Ticket Subscribe(const Owner& owner, const std::function<void()>& handler);
        void Unsubscribe(const Owner& owner) { event_.Unsubscribe(owner); }

    private:
        friend class GameEngineAppConfig;
        Event<> event_;
    };
    static DownloadedEvent& appConfigDownloadedEvent() { return Engine::Get<DownloadedEvent>(); }

    /// The address; empty means no downloads.
    std::string appConfigFile;
    /// Empty until the first success. Each download replaces it, so keep no pointers into it.
    GameEnginePropertyList appConfig;
    bool hasDownloaded = false;
    bool isDownloading = false;

    /// Starts a download, unless one is under way or it is too early.
    void CheckForDownload(std::string_view reason);

    void OnCreate() override;

private:
    void OnDownloaded(GameEnginePropertyList document);
    void OnDownloadFailed(std::string_view error);
};

}  // namespace dravelin
