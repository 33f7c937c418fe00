/*
 * Answers requests to initialise, load and show adverts, and reports back through the caller's
 * listener. A unit goes through Initialize, Load and Show in that order: Load puts its name in
 * `loaded_` and Show takes it out again, so each showing needs a fresh load. `showing_` points at
 * the running advert's node and holds back a second one. Refusals and start notices go through
 * `Tell`, so the request has returned before its answer arrives.
 */
#include "economy/ads/video_ad_network.h"

#include "economy/ads/house_advert.h"
#include "platform/formats/log.h"

namespace dravelin {

// Internal breaks out to the shared last return, which also covers a value outside the enum. With
// no default case, compilers can warn when a new enumerator is left out.
const char* NameOf(VideoAdListener::InitializationError error) {
    switch (error) {
        case VideoAdListener::InitializationError::InvalidArgument: return "INVALID_ARGUMENT";
        case VideoAdListener::InitializationError::Internal: break;
    }
    return "INTERNAL_ERROR";
}

const char* NameOf(VideoAdListener::LoadError error) {
    switch (error) {
        case VideoAdListener::LoadError::NotInitialized: return "NOT_INITIALIZED";
        case VideoAdListener::LoadError::InvalidArgument: return "INVALID_ARGUMENT";
        case VideoAdListener::LoadError::NoFill: return "NO_FILL";
        case VideoAdListener::LoadError::Internal: break;
    }
    return "INTERNAL_ERROR";
}

const char* NameOf(VideoAdListener::ShowError error) {
    switch (error) {
        case VideoAdListener::ShowError::NotInitialized: return "NOT_INITIALIZED";
        case VideoAdListener::ShowError::NotReady: return "NOT_READY";
        case VideoAdListener::ShowError::AlreadyShowing: return "ALREADY_SHOWING";
        case VideoAdListener::ShowError::Internal: break;
    }
    return "INTERNAL_ERROR";
}

void VideoAdNetwork::Tell(const Owner& owner, VideoAdListener& listener,
                          std::function<void(VideoAdListener&)> notice) {
    // The listener is held by bare reference and `life` stands for the owner alone, so the
    // listener must live at least as long as its owner. Unscaled time lets the notice through
    // while the game is paused.
    After(
        0,
        [life = owner.GetLife(), &listener, notice = std::move(notice)] {
            if (life) notice(listener);
        },
        TimeBase::Unscaled);
}

void VideoAdNetwork::Initialize(const std::string& gameId, bool test, const Owner& owner,
                                VideoAdListener& listener) {
    if (gameId.empty()) {
        return Tell(owner, listener, [](VideoAdListener& heard) {
            heard.OnInitializationFailed(VideoAdListener::InitializationError::InvalidArgument,
                                         "No game id");
        });
    }
    // Set at once, so Load works right after this call without waiting for the notice. A refused
    // empty id leaves an earlier success in place.
    initialized_ = true;
    testMode = test;
    Tell(owner, listener, [](VideoAdListener& heard) { heard.OnInitializationComplete(); });
}

void VideoAdNetwork::Load(const std::string& unit, const Owner& owner, VideoAdListener& listener) {
    using E = VideoAdListener::LoadError;
    if (!initialized_ || unit.empty()) {
        const E error = initialized_ ? E::InvalidArgument : E::NotInitialized;
        return Tell(owner, listener, [unit, error](VideoAdListener& heard) {
            heard.OnAdFailedToLoad(unit, error, "The advert cannot be loaded");
        });
    }
    // The film comes a moment later, as it would over the network.
    After(
        kLoadSeconds,
        [this, life = owner.GetLife(), &listener, unit] {
            // Done even if the owner has ended, so the unit is then ready for another caller. Two
            // loads of one unit before a Show leave one entry, good for one showing.
            loaded_.insert(unit);
            if (life) listener.OnAdLoaded(unit);
        },
        TimeBase::Unscaled);
}

void VideoAdNetwork::Show(std::string unit, const Owner& owner, VideoAdListener& listener) {
    using E = VideoAdListener::ShowError;
    const auto fail = [&](E error, const char* message) {
        Tell(owner, listener, [unit, error, message](VideoAdListener& heard) {
            heard.OnShowFailure(unit, error, message);
        });
    };
    if (!initialized_) return fail(E::NotInitialized, "The network is not initialised");
    if (showing_) return fail(E::AlreadyShowing, "An advert is already showing");
    // Checked last because `erase` uses up the load: a Show refused while another advert runs
    // keeps its unit loaded.
    if (!loaded_.erase(unit)) return fail(E::NotReady, "No advert is loaded for this unit");

    const bool rewarded = rewardedUnits.contains(unit);
    const auto end = [life = owner.GetLife(), &listener,
                      unit](VideoAdListener::CompletionState state) {
        if (life) listener.OnShowComplete(unit, state);
    };
    showing_ = &ShowHouseAdvert(rewarded, end).GetNode();
    Tell(owner, listener, [unit](VideoAdListener& heard) { heard.OnShowStart(unit); });
}

void VideoAdNetwork::SetMetaData(const std::string& category, const std::string& key,
                                 const std::string& value) {
    // "gdpr" and "consent" make the key "gdpr.consent"; setting it again replaces the value.
    metaData_[category + "." + key] = value;
}

std::string VideoAdNetwork::MetaData(const std::string& category, const std::string& key) const {
    const auto found = metaData_.find(category + "." + key);
    return found == metaData_.end() ? "" : found->second;
}

}  // namespace dravelin
