#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "account/title_data/screen_records.h"
#include "platform/render/texture.h"
#include "protocol/progression_data.h"
#include "ui/menu/menu.h"

namespace dravelin {

class Button;
class GameEngineScrollView;
class Graphic;
class Image;
class MenuPlayerProfilePopup;
class PanelLeaderboard;
class Text;

/// A row of the rankings list: the board's picture, name and what it counts.
class RankingNode : public Component {
public:
    Handle<Text> labelName, labelInfo;
    Handle<Image> imageStatistics, imageSub;
    TextureRef spriteDaily, spriteWeekly, spriteLeague, spriteDefault;
    /// The mark of the board on show.
    Handle<Node> imageSelected;
    Handle<Button> button;

    /// `subSprite` is the badge of the player's league, for that league's board.
    void SetRanking(const PlayerAccountTitleDataRanking& ranking, const std::string& info,
                    const PlayerAccountTitleDataTournamentConfiguration* tournament,
                    const TextureRef& subSprite);
    bool selected() const { return selected_; }
    void SetSelected(bool selected);

private:
    bool selected_ = false;
};

/// A match of an event against another player, with its score.
class HistoryEntry : public Component {
public:
    Color colorWin, colorLose, colorDraw;
    Handle<Graphic> imageBackground;
    Handle<Image> imageProfile;
    Handle<Text> textResult, labelName, labelScore;
    Handle<Button> buttonViewProfile;
    std::string playerID, avatarURL;

    /// `result` is 2 for a win, 1 for a draw and 0 for a loss.
    void SetResult(int result, int score, int opponentScore);
    void UpdateProfile();
};

/// The rankings that title data lists, and the chosen one's board with its prizes and the time
/// until they are paid.
class MenuLeaderboard : public Menu {
public:
    /// "Top players will receive prizes in 2 days and 03:04:05", or without the days under one.
    static std::string ResetTimeText(std::chrono::seconds left);

    // Set by the view, and by the scene

    Handle<PanelLeaderboard> panelLeaderboard;
    Handle<Button> buttonBack, buttonHome;
    Handle<MenuPlayerProfilePopup> menuProfilePopup;
    Handle<Node> panelResetDetails;
    Handle<Text> labelRank1, labelRank2, labelRank3, labelResetTime, labelLeaderboardHeader;
    Handle<GameEngineScrollView> scrollViewRankings;
    /// Where the ranking rows go.
    Handle<Node> rankingsContent;
    std::function<RankingNode&(Node& content)> rankingTemplate;

    std::optional<PlayerAccountTitleDataTournamentsConfiguration> tournaments;
    std::optional<PlayerAccountTitleDataTournamentConfiguration> activeTournament;
    std::optional<UtcTime> nextReset;

    void OnCreate() override;
    void OnMenuOpen() override;
    void OnMenuClose() override;
    void UpdateAutoplay() override { OnBackClicked(); }

    virtual void Rebuild(const PlayerAccountTitleDataRanking& ranking, RankingNode& node,
                         std::optional<PlayerAccountTitleDataTournamentConfiguration> tournament);
    void UpdateTime();
    void OnBackClicked();
    void OnHomeClicked();

    std::vector<RankingNode*> RankingRows() const;

private:
    void BuildRankingNodes();
    RankingNode* AddRankingNode(
        const PlayerAccountTitleDataRanking& ranking, const std::string& info,
        std::optional<PlayerAccountTitleDataTournamentConfiguration> tournament,
        const TextureRef& subSprite);
    void LinkRankings();
    void OnLeaderboardDone();

    Ticket clock_;
};

void BuildMenuLeaderboard(MenuLeaderboard& menu);

}  // namespace dravelin
