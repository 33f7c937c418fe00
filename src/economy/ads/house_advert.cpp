#include "economy/ads/house_advert.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "framework/input/input.h"
#include "framework/storage/storage.h"
#include "platform/audio/audio.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/events/selection.h"
#include "platform/canvas/text/text.h"
#include "platform/canvas/ui_rect.h"
#include "platform/input/player_input.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "ui/menu/game_engine_menu.h"
#include "ui/menu/game_engine_menu_manager.h"
#include "ui/theme/controls.h"

namespace dravelin {
namespace {

/// When each line of the film comes in, in seconds.
constexpr float kSloganAt = 0.8f;
constexpr float kLineAt = 1.8f;
constexpr float kTagAt = 3.0f;
/// How long a line takes to slide in.
constexpr float kSlideSeconds = 0.35f;
constexpr float kSlideDistance = 260;
/// The bottle bobs this far, once a second, while the rays turn behind it.
constexpr float kBobHeight = 14;
constexpr float kRaysDegreesPerSecond = 24;
/// A bubble rises this far from above the progress bar before it starts again.
constexpr float kBubbleRise = 700;
constexpr float kBubbleSpeed = 140;

/// From 0 before `start` to 1 once the slide is over, easing out.
float SlideIn(float elapsed, float start) {
    const float t = std::clamp((elapsed - start) / kSlideSeconds, 0.0f, 1.0f);
    return 1 - (1 - t) * (1 - t) * (1 - t);
}

void Place(const Handle<Node>& node, Vec2 position) {
    if (node) UiRect::Of(*node).SetAnchoredPosition(position);
}

/// Where a bubble was built, from which it rises.
struct Rest : Component {
    Vec2 position{0};
    void OnCreate() override { position = UiRect::Of(GetNode()).AnchoredPosition(); }
};

Vec2 RestOf(const Handle<Node>& node) {
    if (!node) return Vec2(0);
    return node->GetOrAdd<Rest>().position;
}

/// Moves the line inside its holder, whose group fades it.
void Slide(const Handle<Node>& node, float elapsed, float start) {
    if (!node) return;
    const float shown = SlideIn(elapsed, start);
    Place(node, Vec2((1 - shown) * kSlideDistance, 0));
    if (auto* group = node->Parent() ? node->Parent()->Get<CanvasGroup>() : nullptr) {
        group->alpha = shown;
    }
}

bool IsCancelPressed() {
    return GameEngineInput::Instance()->GetButtonDown("UICancel", GameEngineInput::kAnyPlayer) ||
           Engine::Get<PlayerInput>().IsBackKeyPressed();
}

}  // namespace

HouseAdvert& ShowHouseAdvert(bool rewarded, HouseAdvert::OnEnd onEnd) {
    HouseAdvert* advert = nullptr;
    Build([&] {
        Node& canvas = Canvas::Create("CanvasAdvert", HouseAdvert::kSortOrder).GetNode();
        // Like an advert of any network it lies above the game, which may change its scene.
        canvas.KeepAcrossScenes();
        advert = &canvas.Add<HouseAdvert>();
        advert->rewarded = rewarded;
        advert->film = HouseAdvert::TakeNextFilm();
        advert->onEnd = std::move(onEnd);
        BuildHouseAdvert(*advert);
    });
    return *advert;
}

std::string HouseAdvert::CountdownText(float elapsed, bool rewarded) {
    const int left = std::max(1, static_cast<int>(std::ceil(kSeconds - elapsed)));
    return rewarded ? fmt::format("REWARD IN {}", left) : fmt::format("ENDS IN {}", left);
}

int HouseAdvert::TakeNextFilm() {
    GameEngineStorage& storage = *GameEngineStorage::Instance();
    const int count = FilmCount();
    const int film = std::clamp(storage.plist.getInt(kNextFilmKey, 0), 0, count - 1);
    storage.plist.setInt(kNextFilmKey, (film + 1) % count);
    return film;
}

void HouseAdvert::OnCreate() {
    Selection& selection = Selection::Get();
    previousSelection_ = selection.Selected();
    Audio& audio = Audio::Get();
    previousVolume_ = audio.volume;
    audio.volume = 0;

    Cover();
    Animate();
}

void HouseAdvert::OnFrame() {
    if (finished_) return;
    Cover();
    // The cancel key skips, wherever the focus is: the advert is no menu for a key binding.
    if (IsCancelPressed()) return OnSkipClicked();
    elapsed += Time::Delta(TimeBase::Unscaled);
    Animate();
    if (elapsed >= kSeconds) Finish(VideoAdListener::CompletionState::Completed);
}

void HouseAdvert::OnDestroy() { Restore(); }

void HouseAdvert::OnSkipClicked() {
    if (elapsed < kSeconds) Finish(VideoAdListener::CompletionState::Skipped);
}

void HouseAdvert::Animate() {
    const float shown = std::min(elapsed, kSeconds);
    if (progress) progress->SetValue(shown / kSeconds);
    if (labelCountdown) labelCountdown->SetText(CountdownText(shown, rewarded));

    const float bob = std::sin(shown * 2 * std::numbers::pi_v<float>) * kBobHeight;
    if (bottle) Place(bottle, Vec2(0, bob));
    if (rays) {
        rays->SetLocalRotation(FromAxisAngle(Vec3(0, 0, 1), shown * kRaysDegreesPerSecond));
    }
    Slide(brand, shown, 0);
    Slide(slogan, shown, kSloganAt);
    Slide(line, shown, kLineAt);
    Slide(tag, shown, kTagAt);

    for (std::size_t i = 0; i < bubbles.size(); ++i) {
        if (!bubbles[i]) continue;
        const Vec2 start = RestOf(bubbles[i]);
        const float offset = static_cast<float>(i) * 97.0f;
        const float rise = std::fmod(offset + shown * kBubbleSpeed, kBubbleRise);
        const float sway = std::sin(shown * 3 + static_cast<float>(i)) * 10;
        Place(bubbles[i], start + Vec2(sway, rise));
    }
}

void HouseAdvert::Cover() {
    // The screen under the advert hears nothing until it is gone, also one that opens meanwhile,
    // as the match's pause menu does.
    const GameEngineMenuManager* manager = GameEngineMenuManager::menuManager();
    GameEngineMenu* menu = manager ? manager->CurrentMenu.Get() : nullptr;
    if (menu != coveredMenu_.Get()) {
        if (coveredMenu_) coveredMenu_->canvasGroup().interactable = coveredWasInteractable_;
        coveredMenu_ = menu;
        coveredWasInteractable_ = !menu || menu->canvasGroup().interactable;
    } else if (menu && menu->canvasGroup().interactable) {
        // It has finished opening meanwhile.
        coveredWasInteractable_ = true;
    }
    if (menu) menu->canvasGroup().interactable = false;

    Selection& selection = Selection::Get();
    const Node* selected = selection.Selected();
    if (buttonSkip && (!selected || !selected->IsWithin(GetNode()))) {
        selection.Select(&buttonSkip->GetNode());
    }
}

void HouseAdvert::Finish(VideoAdListener::CompletionState state) {
    if (finished_) return;
    finished_ = true;
    Restore();
    if (auto end = std::exchange(onEnd, {})) end(state);
    GetNode().Destroy();
}

void HouseAdvert::Restore() {
    if (previousVolume_ < 0) return;
    Audio::Get().volume = std::exchange(previousVolume_, -1.0f);
    if (!coveredMenu_) {
        if (previousSelection_) Selection::Get().Select(previousSelection_.Get());
        return;
    }
    coveredMenu_->canvasGroup().interactable = coveredWasInteractable_;
    // The focus goes back where it was, unless another screen came meanwhile.
    if (previousSelection_ && previousSelection_->IsWithin(coveredMenu_->GetNode())) {
        Selection::Get().Select(previousSelection_.Get());
    } else {
        coveredMenu_->FocusInitialSelectable();
    }
}

}  // namespace dravelin
