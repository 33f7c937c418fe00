#pragma once

#include <span>
#include <string_view>

#include "platform/canvas/events/listeners.h"
#include "platform/scene/component.h"

namespace dravelin {

class Button;
class CanvasGroup;
class GameEnginePlayerAccountCurrencyLabelRepresentation;
class GameEngineSpriteResource;
class Image;
class MenuOnlineChallenges;
class PanelTeamStats;
class TeamDefinition;
class Text;
class UiRect;
struct EventConfiguration;
class GameEngineItemDefinition;

/// The pictures for a match's length, by the index into the match times.
std::span<const std::string_view> EventTimeSprites();
/// The pictures for a difficulty, by the index into the difficulties.
std::span<const std::string_view> EventDifficultySprites();

/// One event's page: the two teams, length, difficulty and experience, and the player's place on
/// its board with the coins that place wins.
class PanelEventNode : public Component, public PointerListener {
public:
    int panelNodeIndex = 0;
    TeamDefinition* teamHome = nullptr;
    TeamDefinition* teamAway = nullptr;
    Handle<Node> panelPlayed;
    Handle<GameEngineSpriteResource> imageTeamHomeLogo, imageTeamAwayLogo;
    Handle<Text> labelTeamHomeName, labelTeamAwayName;
    Handle<PanelTeamStats> panelTeamStatsHome, panelTeamStatsAway;
    Handle<Text> labelXP, labelTime, labelDifficulty;
    Handle<Image> imageTime, imageDifficulty;
    Handle<Node> buttonEventNode, buttonInfo;
    /// Plays a rewarded video for the coins of `itemFreeCoinsVideo`.
    Handle<Button> buttonWatchVideo;
    GameEngineItemDefinition* itemFreeCoinsVideo = nullptr;
    /// The arrows to the neighbouring pages.
    Handle<Button> buttonPrevEvent, buttonNextEvent;
    /// In the row of the player's place and prize: opens the event's prize table.
    Handle<Button> buttonEventStats;
    Handle<UiRect> viewport;
    Handle<CanvasGroup> canvasGroup;
    MenuOnlineChallenges* menuOnlineChallenges = nullptr;
    Handle<Node> panelRank, panelPrize, panelEventStats;
    Handle<Text> labelEventRank, labelEventPrizeFront, labelEventPrizeBack;
    Handle<GameEnginePlayerAccountCurrencyLabelRepresentation> labelEventPrize;
    Handle<Text> labelPlayedGoalDifference, labelPlayedRank;
    Handle<GameEnginePlayerAccountCurrencyLabelRepresentation> labelPlayedPrizeMoney;
    bool isLocked = false;

    const EventConfiguration* eventConfiguration() const { return eventConfiguration_; }
    /// The configuration lives in the account's title data, which outlives the page.
    void SetEventConfiguration(const EventConfiguration& configuration);
    bool didPlay() const;
    void Refresh() { UpdateEventStats(); }
    void UpdateLeaderboard(bool scrollToTop);
    void UpdateEventStats();
    void OnWatchVideoClicke();
    /// Grants the video's coins behind the host's spinner.
    void OnVideoWatched();

    void OnCreate() override;
    void OnFrame() override;
    /// An unlocked page passes a tap to its host, which starts it as Next does.
    void OnPointerClick(const PointerEvent& event) override;

private:
    const EventConfiguration* eventConfiguration_ = nullptr;
};

/// Makes a page under the carousel's content.
PanelEventNode& AddPanelEventNode(Node& content, MenuOnlineChallenges& host);

}  // namespace dravelin
