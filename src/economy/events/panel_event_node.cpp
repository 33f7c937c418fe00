/*
 * Drives the page of one event in the carousel: its teams, match settings, the player's standing
 * and prize, and the rewarded video. SetEventConfiguration fills the fixed parts and ends in
 * UpdateEventStats, which works from the cached board. UpdateLeaderboard requests the board and
 * runs UpdateEventStats again when the answer comes. The page keeps a pointer to its event, so the
 * record must stay in place while the page uses it. Each frame the page's opacity follows its
 * distance from the middle of the viewport.
 */
#include "economy/events/panel_event_node.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "account/player_account.h"
#include "data/items/item_registry.h"
#include "data/profile/match_options.h"
#include "data/teams/team_manager.h"
#include "economy/ads/ads.h"
#include "economy/events/event_collection.h"
#include "framework/audio/audio.h"
#include "framework/developer/analytics.h"
#include "menus/pickers/panel_team_stats.h"
#include "online/challenges/menu_online_challenges.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/ui_rect.h"
#include "ui/widgets/currency_label.h"
#include "ui/widgets/sprite_resource.h"

namespace dravelin {
namespace {

// Sized by kMatchMinutes, so one index serves both. Another match time without a picture here
// would compile and leave an empty name at the end.
constexpr std::array<std::string_view, kMatchMinutes.size()> kTimeSprites{
    "events/time_2", "events/time_4", "events/time_6", "events/time_8", "events/time_16"};
// Has to keep the order of kDifficultyNames, as the same index picks the picture and the word.
constexpr std::array<std::string_view, kDifficultyNames.size()> kDifficultySprites{
    "events/difficulty_easy", "events/difficulty_normal", "events/difficulty_hard",
    "events/difficulty_pro"};

/// A page fades to this as it leaves the middle of the carousel.
constexpr float kFarthestAlpha = 0.3f;

/// The catalog item that a watched video pays, as the header's video does.
constexpr std::string_view kFreeCoinsVideoItem = "FreeCoinsVideo";
/// The placement that the backend paces the pages' videos by.
constexpr const char* kVideoTag = "OnlineChallenges";

/// Title data comes from outside: an index that no picture has shows none.
template <class Array>
bool InRange(const Array& array, int index) {
    // With five pictures, 0 to 4 pass while -1 and 5 fail. The size is cast to int so that a
    // negative index isn't turned into a huge unsigned one.
    return index >= 0 && index < static_cast<int>(array.size());
}

TeamDefinition* ShowTeam(const std::string& uniqueID, GameEngineSpriteResource& logo, Text& name,
                         PanelTeamStats* stats) {
    TeamDefinition* team = TeamManager::Instance()->GetTeamByUniqueId(uniqueID);
    if (team) {
        name.SetText(team->nameTeam());
        team->SetTeamLogo(logo);
        if (stats) stats->SetTeamDefinition(*team);
    } else {
        // An unknown id blanks the name and logo, or the team shown before would stay on the page.
        name.SetText("");
        logo.SetSpritePath("");
    }
    if (stats) stats->GetNode().SetActive(team != nullptr);
    return team;
}

std::string Upper(std::string_view text) {
    std::string upper(text);
    // Takes unsigned char because std::toupper is undefined for negative values, which a plain
    // char can hold. It works byte by byte, so it suits plain names such as those of the
    // difficulties.
    std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return std::toupper(c); });
    return upper;
}

}  // namespace

// The span views a constant array that lives as long as the program, so callers may keep it.
std::span<const std::string_view> EventTimeSprites() { return kTimeSprites; }
std::span<const std::string_view> EventDifficultySprites() { return kDifficultySprites; }

void PanelEventNode::OnCreate() {
    if (panelPlayed) panelPlayed->SetActive(false);
    // An item that was set beforehand is kept.
    if (!itemFreeCoinsVideo) {
        itemFreeCoinsVideo = Items::Instance()->GetItemDefinitionByID(kFreeCoinsVideoItem);
    }
}

void PanelEventNode::SetEventConfiguration(const EventConfiguration& configuration) {
    eventConfiguration_ = &configuration;
    teamHome = ShowTeam(configuration.TeamHome, *imageTeamHomeLogo, *labelTeamHomeName,
                        panelTeamStatsHome.Get());
    teamAway = ShowTeam(configuration.TeamAway, *imageTeamAwayLogo, *labelTeamAwayName,
                        panelTeamStatsAway.Get());

    // Minutes is an index and not a duration: 2 stands for the third picture and the third entry
    // of kMatchMinutes. Outside the range, picture and label are hidden together and neither array
    // is read.
    const bool knownTime = InRange(kTimeSprites, configuration.Minutes);
    imageTime->GetNode().SetActive(knownTime);
    labelTime->GetNode().SetActive(knownTime);
    if (knownTime) {
        imageTime->SetTexture(LoadTexture(kTimeSprites[configuration.Minutes]));
        labelTime->SetText(std::to_string(static_cast<int>(kMatchMinutes[configuration.Minutes])) +
                           " MIN");
    }
    const bool knownDifficulty = InRange(kDifficultySprites, configuration.Difficulty);
    imageDifficulty->GetNode().SetActive(knownDifficulty);
    labelDifficulty->GetNode().SetActive(knownDifficulty);
    if (knownDifficulty) {
        imageDifficulty->SetTexture(LoadTexture(kDifficultySprites[configuration.Difficulty]));
        labelDifficulty->SetText(Upper(kDifficultyNames[configuration.Difficulty]));
    }
    labelXP->SetText("+" + std::to_string(configuration.XP) + " XP");
    panelPlayed->SetActive(didPlay());
    // Shows what the cached board already knows, without waiting for a request.
    UpdateEventStats();
}

bool PanelEventNode::didPlay() const {
    // A page without an event counts as not played.
    return eventConfiguration_ &&
           PlayerAccount::Instance()->userProfile.DidPlayEvent(eventConfiguration_->UniqueID);
}

void PanelEventNode::UpdateLeaderboard(bool scrollToTop) {
    if (!eventConfiguration_) return;
    // The results passed to the callback are ignored, as UpdateEventStats reads the board through
    // the cache. A failed request leaves the page as it is.
    PlayerAccount::Instance()->GetLeaderboardEntries(
        eventConfiguration_->Leaderboard, true,
        Guarded([this, scrollToTop](const GameEnginePlayerAccountLeaderboardResults&) {
            // Tested again because the answer may come later than the call.
            if (!eventConfiguration_ || !panelEventStats) return;
            if (menuOnlineChallenges) menuOnlineChallenges->LeaderboardUpdated(*this, scrollToTop);
            if (panelPlayed) panelPlayed->SetActive(didPlay());
            UpdateEventStats();
        }),
        [](const GameEnginePlayerAccountError&) {});
}

void PanelEventNode::UpdateEventStats() {
    if (!eventConfiguration_ || !panelEventStats) return;
    const EventConfiguration& event = *eventConfiguration_;
    const bool played = didPlay();
    // Stays -1 for a player who isn't on the board, which fails the prize test below.
    int rank = -1;
    // Each panel is switched once, to where it ends: hiding the row on the way would take the
    // focus from its button at every refresh.
    const auto board = PlayerAccount::Instance()->GetCachedLeaderboardEntries(event.Leaderboard);
    // A cached board may have no entry for the player, so both are needed before the entry is
    // read.
    const bool onBoard = board && board->playerEntry;
    panelRank->SetActive(onBoard);
    // Goes away once the event is played. Until then it shows if there is a rank or a prize to
    // tell of.
    panelEventStats->SetActive(!played && (onBoard || !event.Prizes.empty()));
    if (onBoard) {
        rank = board->playerEntry->position;
        labelEventRank->SetText("#" + std::to_string(rank));
        labelPlayedGoalDifference->SetText(std::to_string(board->playerEntry->value));
        labelPlayedRank->SetText(std::to_string(rank));
    } else {
        labelPlayedGoalDifference->SetText("-");
        labelPlayedRank->SetText("-");
    }
    // Returning here also protects the front() below, which is undefined on an empty vector.
    if (event.Prizes.empty()) {
        panelPrize->SetActive(false);
        return;
    }
    // With prizes of 500, 300 and 100, rank 2 wins 300, while rank 4 or no rank gets the text
    // about the first prize.
    const bool prizeRank = rank > 0 && rank <= static_cast<int>(event.Prizes.size());
    if (!prizeRank) {
        const int first = event.Prizes.front();
        // A first prize of 0 isn't worth announcing, so the panel is hidden though its labels are
        // still filled.
        panelPrize->SetActive(first > 0);
        labelEventPrizeFront->SetText("Player with most goals will win additional ");
        labelEventPrize->SetVirtualCurrency("CN", first);
        labelEventPrizeBack->SetText("in this event");
        labelPlayedPrizeMoney->SetVirtualCurrency("CN", 0);
    } else {
        const int prize = event.Prizes[static_cast<std::size_t>(rank - 1)];
        panelPrize->SetActive(true);
        labelEventPrizeFront->SetText("");
        labelEventPrize->SetVirtualCurrency("CN", prize);
        labelEventPrizeBack->SetText("");
        labelPlayedPrizeMoney->SetVirtualCurrency("CN", prize);
    }
}

void PanelEventNode::OnWatchVideoClicke() {
    GameEngineAudio::Instance()->Click(false);
    if (!menuOnlineChallenges) return;
    GameEngineAds::Instance()->ShowRewardedVideo(*menuOnlineChallenges, kVideoTag,
                                                 Guarded([this] { OnVideoWatched(); }));
}

void PanelEventNode::OnVideoWatched() {
    if (!itemFreeCoinsVideo || !menuOnlineChallenges) return;
    GameEngineAnalytics::Instance()->AddVirtualCurrency(itemFreeCoinsVideo, "Offer");
    // The callbacks capture this copy and not the page, so they don't touch a page that is gone by
    // the time the grant is answered.
    MenuOnlineChallenges* host = menuOnlineChallenges;
    host->ShowSpinner(std::nullopt);
    // The screen outlives its pages, which a reset of the collections may replace meanwhile.
    PlayerAccount::Instance()->GrantItem(
        *itemFreeCoinsVideo, host->Guarded([host](const auto&) { host->HideSpinner(); }),
        host->Guarded([host](const auto&...) { host->HideSpinner(); }));
}

void PanelEventNode::OnFrame() {
    if (!viewport || !canvasGroup) return;
    const Rect card = UiRect::Of(GetNode()).ScreenRect();
    const Rect view = viewport->ScreenRect();
    const float width = card.Size().x;
    // A card without width, as before its first layout, would make the division below meaningless.
    if (width <= 0) return;
    // Measured in card widths: a card half its width off the middle gets an alpha of 0.5, and from
    // 0.7 widths on it stays at 0.3.
    const float off = std::abs(card.Center().x - view.Center().x) / width;
    canvasGroup->alpha = std::max(kFarthestAlpha, 1 - off);
}

void PanelEventNode::OnPointerClick(const PointerEvent& /*event*/) {
    // A locked page ignores the click.
    if (!isLocked && menuOnlineChallenges) menuOnlineChallenges->OnEventPageClicked(*this);
}

}  // namespace dravelin
