#pragma once

#include <string_view>
#include <vector>

#include "data/profile/match_result.h"
#include "menus/result/result_panels.h"
#include "platform/audio/audio_clip.h"
#include "protocol/battle_payout.h"
#include "ui/menu/menu.h"

namespace dravelin {

class Button;
class GameEngineSnapScrollView;
class GameEngineUIParticleEffect;
class Image;
class PanelPriceInfo;
class PanelTeachSwipe;
class Text;
class TrophyDefinition;

/// Comes after every match: shows the outcome and the statistics, pays out the prize into the
/// header, sends the result to the backend and leads back to where the match was chosen. A result
/// counts once, however often the screen is shown.
class MenuMatchResult : public Menu {
public:
    /// Seconds between the turns of the result pages.
    static constexpr float kScrollInterval = 2;
    /// A battle's room is left once its report has been answered, and at the latest this many
    /// seconds after the screen opens, which is the time that a request is given.
    static constexpr float kReportBeforeLeavingWait = 30;

    // Set by the scene. A back target that is missing leads to the hub.

    Handle<Menu> menuSeason, menuQuickGame, menuOnlineChallenges, menuOnlineTeamSelect;

    // Set by the view

    Handle<Button> buttonNext, buttonTeamManager;
    Handle<Image> imageTeamLogoLeft, imageTeamLogoRight;
    Handle<Text> labelTeamNameLeft, labelTeamNameRight, labelScore, labelResult, labelHeaderCenter;
    /// Under the score, the kicks of the shoot-out that decided the match; hidden otherwise.
    Handle<Text> labelShootout;
    Handle<Node> panelResultsScore, panelResultsStats, panelContent, panelSinglePlayer;
    Handle<GameEngineSnapScrollView> scrollView;
    Handle<PanelPlayerNode> panelPlayerNodeLeft, panelPlayerNodeRight;
    /// Where the pages would stand, when a match given up leaves none: no statistics, and no
    /// scorer to show.
    Handle<Node> panelGaveUp;
    Handle<PanelResultsStat> resultStatGoals, resultStatPossession, resultStatShots,
        resultStatPasses, resultStatPassesCompleted, resultStatCorners, resultStatPenalties;
    Handle<GameEngineUIParticleEffect> particleSystemWon, particleSystemStars;
    Handle<PanelTeachSwipe> panelTeachSwipe;
    Handle<PanelPriceInfo> panelPriceInfo;
    /// Beside the prize, the coins of the trophies that the match won, which the server pays
    /// with the prize; hidden when it won none.
    Handle<PanelPriceInfo> panelTrophyCoins;
    /// The outcome's sting, once a result is first shown; a refund has none.
    AudioClipRef audioClipWon, audioClipDrawn, audioClipLost;
    /// Makes a top-scorer card under the node it is given.
    std::function<PanelResultsTopPlayer&(Node&)> topPlayerTemplate;

    // State

    /// The coins paid out and sent.
    int priceMoney = 0;
    /// Logged in with one local player.
    bool shouldAccount = false;
    bool doRefund = false;
    /// The battle's outcome is the server's to tell, and its answer has not come yet.
    bool awaitsOutcome = false;
    bool submitResultInProgress = false;
    bool menuHeaderEnabled = true;

    // Hooks

    void OnCreate() override;
    void OnMenuOpening() override;
    void OnMenuOpen() override;
    void OnMenuOpened() override;
    void OnMenuClose() override;
    void UpdateAutoplay() override;

    // The result, in its order

    void BuildResults();
    void BuildTopPlayers();
    /// The entry of `first` to `first + count - 1` with the most goals; the earliest wins a tie.
    static const PlayerResult& FindTopPlayer(const MatchResult& result, int first, int count);
    void SetPosessionStatsInPercent();
    /// A refund shows once the server's answer to the submission says that it paid one.
    void SubmitResult();
    void UpdateInteractability();
    /// Puts the focus on the way on once it can be taken, unless the player is on the other button.
    void FocusNextOnceUsable();
    /// While the prize is counted or the result is sent, nothing leads away.
    bool IsBusy() const;
    void OnPayoutFinished();
    void OnPageChange(int page, Node* node);
    void Scroll();

    /// What the match is for the user, without regard to refunds.
    static MatchResult::MatchResultReason Outcome(const MatchResult& result, bool online);

    // Buttons

    void OnNextClicked();
    void OnBackClicked();
    void OnHomeClicked();
    void OnTeamManagerClicked();
    void OnSubmitClicked();

private:
    /// Titles the result, pays out a win or a refund, and answers the name that analytics gives
    /// the outcome. The outcome's sting and pay-out come only with `firstShowing`.
    std::string_view ShowOutcome(bool firstShowing);
    void ShowTeams();
    /// What only the first showing of a result does: the division's analytics and the submission.
    void AccountOnce();
    void PayOut(bool firstShowing);
    void ShowRefund(const BattlePayout* battle);
    /// The outcome that the server settled, with what it paid; without its answer, the one that
    /// the scores give.
    void ShowSettledOutcome(const BattlePayout* battle);
    void ShowPlayers(bool online);
    void ShowStatistics();
    void Celebrate();
    void RestartScrolling();
    /// The screen that the match came from.
    Menu* MenuBefore() const;
    /// Once, after a battle's report: the server takes a side that leaves the room before it
    /// has reported as one that gave up.
    void LeaveTheBattle();

    /// Once the server has answered, the coins of the trophies that it gave for the match.
    void ShowTrophyCoins();

    std::vector<Handle<PanelResultsTopPlayer>> topPlayers_;
    /// The trophies still to win when the result was sent.
    std::vector<const TrophyDefinition*> lockedTrophies_;
    Ticket scrolling_, pageChanges_, leaving_;
    bool leavePending_ = false;
};

void BuildMenuMatchResult(MenuMatchResult& menu);

}  // namespace dravelin
