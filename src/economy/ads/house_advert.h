#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "economy/ads/video_ad_network.h"
#include "platform/scene/component.h"

namespace dravelin {
namespace theme {
class Meter;
class PushButton;
}  // namespace theme

class CanvasGroup;
class GameEngineMenu;
class Text;

/// One of the game's own adverts: a film of five seconds over everything, which the player may
/// skip. While it runs the game is silent and the screen under it is deaf. The films take turns,
/// also from one run of the game to the next.
class HouseAdvert : public Component {
public:
    using OnEnd = std::function<void(VideoAdListener::CompletionState)>;

    static constexpr float kSeconds = 5;
    /// Above the menus, the loading screen and the flying coins.
    static constexpr int kSortOrder = 1000;
    /// In the local save: the film that comes next.
    static constexpr std::string_view kNextFilmKey = "HouseAdvert_NextFilm";

    /// Skipping it gives no reward, which the advert says.
    bool rewarded = false;
    /// Which of the films, from 0 to `FilmCount` less one.
    int film = 0;
    /// Runs once, when the film has ended or was skipped, just before the advert goes.
    OnEnd onEnd;
    /// Seconds of film shown, in unscaled time: a paused match does not stop it.
    float elapsed = 0;

    // Set by the view

    Handle<CanvasGroup> group;
    Handle<theme::Meter> progress;
    Handle<Text> labelCountdown;
    Handle<theme::PushButton> buttonSkip;
    Handle<Node> bottle, rays, brand, slogan, line, tag;
    std::vector<Handle<Node>> bubbles;

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnSkipClicked();

    /// The text over the progress bar at that moment.
    static std::string CountdownText(float elapsed, bool rewarded);
    /// The film whose turn it is, which passes the turn on.
    static int TakeNextFilm();
    static int FilmCount();

private:
    void Cover();
    void Animate();
    void Finish(VideoAdListener::CompletionState state);
    void Restore();

    Handle<Node> previousSelection_;
    float previousVolume_ = 1;
    Handle<GameEngineMenu> coveredMenu_;
    bool coveredWasInteractable_ = true;
    bool finished_ = false;
};

/// Builds the advert on a canvas of its own and starts it.
HouseAdvert& ShowHouseAdvert(bool rewarded, HouseAdvert::OnEnd onEnd);
void BuildHouseAdvert(HouseAdvert& advert);

}  // namespace dravelin
