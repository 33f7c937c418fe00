/*
 * Runs the news popup from opening to removal. OnCreate turns controller navigation off and picks
 * one close button, OnFirstFrame fits the picture and reports the show, and OnFrame counts
 * unscaled time until that button works. A tap on the picture follows the feed's link and may
 * leave the popup open, while the close button ends it after a short pause. Close gives back what
 * the opening took and sets the next show date; closed_ keeps it and OnDestroy from both doing so.
 */
#include "economy/newsfeed/newsfeed_menu.h"

#include <algorithm>
#include <utility>

#include "economy/ads/ads.h"
#include "economy/newsfeed/game_link.h"
#include "framework/config/app_config.h"
#include "framework/core/game_engine.h"
#include "framework/developer/analytics.h"
#include "framework/input/input.h"
#include "platform/audio/audio_source.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/graphics/image.h"
#include "platform/formats/picture.h"
#include "platform/math/random.h"
#include "platform/render/texture.h"
#include "platform/scene/time.h"
#include "platform/services/http/http_client.h"
#include "platform/system/browser.h"
#include "platform/system/screen.h"
#include "ui/dialog/dialog.h"
#include "ui/menu/game_engine_menu_manager.h"

namespace dravelin {
namespace {

/// The close button's click is heard before the popup goes.
constexpr float kCloseSeconds = 0.5f;

bool IsPortrait() { return Engine::Get<Screen>().Orientation() == ScreenOrientation::Portrait; }

const GameEnginePropertyList& AppConfig() { return GameEngineAppConfig::Instance()->appConfig; }

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for bytes outside ASCII.
std::string Folded(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Puts a close button in its starting state: unusable and transparent, whatever `shown` says.
// Handles that the template left empty are skipped.
void Prepare(const Handle<Button>& button, const Handle<CanvasGroup>& group, bool shown) {
    if (button) {
        button->GetNode().SetActive(shown);
        button->SetInteractable(false);
    }
    if (group) group->alpha = 0;
}

}  // namespace

// Does not read `feed`, which is first used in OnFirstFrame.
void GameEngineNewsfeedMenu::OnCreate() {
    GameEngineInput::Instance()->SendNavigationEvents(false);
    time = 0;
    const GameEnginePropertyList& config = AppConfig();
    // The configuration gives milliseconds and the fields hold seconds, so the default goes in
    // times 1000 and comes back divided: 2 s is offered as 2000 and ends as 2 when the key is
    // missing.
    timeCloseButtonDelay =
        config.getFloat("Newsfeed/CloseButtonDelay", timeCloseButtonDelay * 1000) / 1000;
    timeCloseButtonFadeIn =
        config.getFloat("Newsfeed/CloseButtonFade", timeCloseButtonFadeIn * 1000) / 1000;
    ChooseCloseButton();
}

void GameEngineNewsfeedMenu::ChooseCloseButton() {
    // A coin toss picks the side unless the configuration names one. Case does not matter, so
    // "Left" works like "left", and any other text leaves the toss standing.
    bool right = Random().Value() > 0.5f;
    const std::string position = Folded(AppConfig().getString("Newsfeed/CloseButtonPosition", ""));
    if (position == "left") right = false;
    if (position == "right") right = true;

    const bool portrait = IsPortrait();
    // Both buttons of the current orientation become active, but OnFrame enables and fades in the
    // chosen one alone; its twin stays transparent and unusable.
    Prepare(buttonCloseButtonLeftLandscape, canvasGroupCloseButtonLeftLandscape, !portrait);
    Prepare(buttonCloseButtonRightLandscape, canvasGroupCloseButtonRightLandscape, !portrait);
    Prepare(buttonCloseButtonLeftPortrait, canvasGroupCloseButtonLeftPortrait, portrait);
    Prepare(buttonCloseButtonRightPortrait, canvasGroupCloseButtonRightPortrait, portrait);
    if (portrait) {
        buttonCloseButton = right ? buttonCloseButtonRightPortrait : buttonCloseButtonLeftPortrait;
        canvasGroupCloseButton =
            right ? canvasGroupCloseButtonRightPortrait : canvasGroupCloseButtonLeftPortrait;
    } else {
        buttonCloseButton =
            right ? buttonCloseButtonRightLandscape : buttonCloseButtonLeftLandscape;
        canvasGroupCloseButton =
            right ? canvasGroupCloseButtonRightLandscape : canvasGroupCloseButtonLeftLandscape;
    }
}

void GameEngineNewsfeedMenu::OnFirstFrame() {
    OnScreenPropertiesChanged();
    GetNode().MoveToLast();
    GameEngineAnalytics::Instance()->DesignEvent("Newsfeed:Show:" + feed.name);
    GameEngine::screenPropertiesChanged().Subscribe(*this, [this] { OnScreenPropertiesChanged(); });
    GameEngineAds::Instance()->WillShowInterstitial();
    if (buttonCloseButton) buttonCloseButton->SetInteractable(false);
}

void GameEngineNewsfeedMenu::OnScreenPropertiesChanged() {
    TextureRef picture = feed.imageTextureLandscape;
    // A portrait screen falls back to the landscape picture when no portrait one is loaded.
    if (IsPortrait() && feed.imageTexturePortrait) picture = feed.imageTexturePortrait;
    if (!picture || !newsFeedImage) return;
    // Whole on the screen in its own shape, and never enlarged, so that it stays sharp.
    const Picture& pixels = picture->Pixels();
    if (pixels.pixels.empty()) return;
    const Vec2 screen(Engine::Get<Screen>().size);
    // The tighter side decides. A 1000 x 500 picture on an 800 x 600 screen gives 0.8, 1.2 and the
    // cap of 1, so 0.8 wins and it is shown at 800 x 400.
    const float scale = std::min({screen.x / static_cast<float>(pixels.size.x),
                                  screen.y / static_cast<float>(pixels.size.y), 1.0f});
    // Rounding could take the short side of a very thin picture to 0, so each side keeps at least
    // one pixel.
    const Vec2i shown = glm::max(Vec2i(glm::round(Vec2(pixels.size) * scale)), Vec2i(1));
    // Built at the size it is drawn, a texel to a pixel.
    newsFeedImage->SetTexture(
        shown == pixels.size
            ? picture
            : std::make_shared<Texture>(Resized(pixels, shown), Sampling{.mipmaps = false}));
    UiRect::Of(newsFeedImage->GetNode()).Pin(Align::Center, Vec2(shown) / Canvas::PixelsPerUnit());
}

void GameEngineNewsfeedMenu::OnFrame() {
    // It runs on while the game is paused under it.
    time += Time::Delta(TimeBase::Unscaled);
    // Once closing has begun the button is left as it is, so nothing enables or fades it during
    // the last half second.
    if (time <= timeCloseButtonDelay || closing_) return;
    if (buttonCloseButton) buttonCloseButton->SetInteractable(true);
    if (canvasGroupCloseButton) {
        // The fade is a one-second ramp that ends at delay plus fade-in. With the defaults of 2
        // and 1 the alpha is 0 at 2 s, 0.5 at 2.5 s and 1 at 3 s.
        const float alpha = time - (timeCloseButtonFadeIn + timeCloseButtonDelay) + 1;
        canvasGroupCloseButton->alpha = std::clamp(alpha, 0.0f, 1.0f);
    }
}

// closing_ swallows further clicks while the close is pending. The wait is unscaled, so it also
// ends while the game is paused.
void GameEngineNewsfeedMenu::OnCloseClicked() {
    if (closing_) return;
    closing_ = true;
    if (audioSource) audioSource->Play();
    After(
        kCloseSeconds, [this] { Close(); }, TimeBase::Unscaled);
}

void GameEngineNewsfeedMenu::OnImageClicked() {
    if (audioSource) audioSource->Play();
    if (!feed.linkAnalyticsUrl.empty()) {
        // The request is made on behalf of the news feed, not this popup, which may be destroyed a
        // few lines below. Its answer is ignored.
        Engine::Get<HttpClient>().Get(*GameEngineNewsfeed::Instance(), feed.linkAnalyticsUrl,
                                      [](const HttpResponse&) {});
    }
    GameEngineAnalytics::Instance()->DesignEvent("Newsfeed:Click:" + feed.name);
    const std::string link = GameEngine::MakeAffiliateLink(feed.linkUrl);
    if (!game_link::IsGameLink(link)) {
        // The news stays open under the browser. Where none opens, it makes way for the dialog
        // that gives the page's address, which it would otherwise cover.
        if (Engine::Get<Browser>().Open(link)) return;
        Close();
        if (GameEngineMenuManager* menus = GameEngineMenuManager::menuManager()) {
            ShowPageAddress(*menus, "NEWS", link);
        }
        return;
    }
    // A way into the game leaves the news behind, as the browser would cover it.
    Close();
    game_link::Open(link);
}

void GameEngineNewsfeedMenu::Close() {
    // A tap on the picture can close the popup while the close button's delayed call is still
    // pending; the first call does the work and a later one returns here.
    if (std::exchange(closed_, true)) return;
    GameEngineAds::Instance()->WillHideInterstitial();
    GameEngineNewsfeed& newsfeed = *GameEngineNewsfeed::Instance();
    // The wait counts from the closing, not the opening: with 3600 seconds, the next show is due
    // an hour after the player leaves this one.
    newsfeed.SetNextShowDate();
    newsfeed.isShowing = false;
    GameEngine::screenPropertiesChanged().Unsubscribe(*this);
    GameEngineInput::Instance()->SendNavigationEvents(true);
    GetNode().Destroy();
}

void GameEngineNewsfeedMenu::OnDestroy() {
    // After Close there is nothing left to give back. The singletons are asked whether they are
    // awake because they may be gone before the popup when everything shuts down.
    if (closed_ || !GameEngineNewsfeed::IsAwake()) return;
    closed_ = true;
    GameEngineNewsfeed::Instance()->isShowing = false;
    if (GameEngineInput::IsAwake()) GameEngineInput::Instance()->SendNavigationEvents(true);
}

}  // namespace dravelin
