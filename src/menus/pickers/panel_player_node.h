#pragma once

#include <string>
#include <vector>

#include "menus/pickers/panel_team_stats.h"
#include "menus/widgets/rank_status.h"

namespace dravelin {

class GameEnginePlayerAccountCurrencyLabelRepresentation;

/// One side of an online battle: the team and the player who steers it, or the search for one.
class PanelPlayerNode : public Component {
public:
    static constexpr float kSearchPicSeconds = 0.075f;

    /// Has a `GameEngineSpriteResource` beside it.
    Handle<Image> imageTeamLogo;
    Handle<Text> labelTeamName, labelPlayerName;
    /// Optional.
    Handle<PanelTeamStats> panelTeamStats;
    Handle<RankStatus> rankStatus;
    Handle<Image> imagePlayer, imageCountry;
    Handle<GameEnginePlayerAccountCurrencyLabelRepresentation> labelBet;
    /// Shown one after another while an opponent is searched for.
    std::vector<TextureRef> searchPics;

    bool lookingForOpponent = false;
    float timeBeforeNextSearchPic = 0;

    /// Null `players` stand for the team's own.
    void SetTeam(TeamDefinition& team, const PlayerSlots* players = nullptr);
    void SetBet(int coins);
    /// An unknown country code shows no flag.
    void SetPlayer(const std::string& name, int rank, TextureRef picture,
                   std::string_view countryCode);
    void SetLookingForOpponent();
    void ShowRandomUserPic();

    void OnFrame() override;

private:
    void ShowTeamParts(bool shown);
};

theme::Element<PanelPlayerNode> AddPanelPlayerNode(theme::Box parent);

}  // namespace dravelin
