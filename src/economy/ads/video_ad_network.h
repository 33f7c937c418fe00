#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/scene/engine.h"
#include "platform/scene/node.h"

namespace dravelin {

/// What a video ad network tells the one who asked it. Every notice comes on a later frame.
class VideoAdListener {
public:
    enum class InitializationError { Internal, InvalidArgument };
    enum class LoadError { NotInitialized, InvalidArgument, NoFill, Internal };
    enum class ShowError { NotInitialized, NotReady, AlreadyShowing, Internal };
    enum class CompletionState { Completed, Skipped, Unknown };

    virtual ~VideoAdListener() = default;

    virtual void OnInitializationComplete() {}
    virtual void OnInitializationFailed(InitializationError, const std::string& /*message*/) {}
    virtual void OnAdLoaded(const std::string& /*unit*/) {}
    virtual void OnAdFailedToLoad(const std::string& /*unit*/, LoadError,
                                  const std::string& /*message*/) {}
    virtual void OnShowFailure(const std::string& /*unit*/, ShowError,
                               const std::string& /*message*/) {}
    virtual void OnShowStart(const std::string& /*unit*/) {}
    virtual void OnShowClick(const std::string& /*unit*/) {}
    virtual void OnShowComplete(const std::string& /*unit*/, CompletionState) {}
};

const char* NameOf(VideoAdListener::InitializationError error);
const char* NameOf(VideoAdListener::LoadError error);
const char* NameOf(VideoAdListener::ShowError error);

/// The video ad network. As shipped it is the game's own: it shows the house adverts, full-screen
/// films of five seconds for the brands on the stadium boards. A platform with another network
/// installs a subclass.
///
/// A listener is heard for as long as its owner lives.
class VideoAdNetwork : public Service {
public:
    /// How long fetching an advert takes.
    static constexpr float kLoadSeconds = 0.4f;

    virtual void Initialize(const std::string& gameId, bool testMode, const Owner& owner,
                            VideoAdListener& listener);
    virtual bool IsInitialized() const { return initialized_; }
    /// Prepares an advert for the ad unit, which one `Show` then uses up.
    virtual void Load(const std::string& unit, const Owner& owner, VideoAdListener& listener);
    virtual void Show(std::string unit, const Owner& owner, VideoAdListener& listener);
    /// As "gdpr", "consent", "true".
    virtual void SetMetaData(const std::string& category, const std::string& key,
                             const std::string& value);

    /// Empty for what was never set.
    std::string MetaData(const std::string& category, const std::string& key) const;
    bool IsLoaded(const std::string& unit) const { return loaded_.contains(unit); }
    bool IsShowing() const { return static_cast<bool>(showing_); }
    bool testMode = false;
    /// The ad units whose adverts reward the player, and so say that skipping gives nothing.
    std::set<std::string> rewardedUnits;

protected:
    /// Calls `notice` on the listener on a later frame, unless its owner has ended.
    void Tell(const Owner& owner, VideoAdListener& listener,
              std::function<void(VideoAdListener&)> notice);

private:
    bool initialized_ = false;
    std::set<std::string> loaded_;
    std::map<std::string, std::string> metaData_;
    Handle<Node> showing_;
};

}  // namespace dravelin
