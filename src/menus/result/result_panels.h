#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/definitions/team_definition.h"
#include "platform/render/texture.h"
#include "ui/theme/box.h"

namespace dravelin {

class CharacterDefinition;
class GameEnginePlayerAccountCurrencyLabelRepresentation;
class PanelTeamStats;
class PlayerDefinition;
class RankStatus;

/// One line of the match statistics: team 1's value at the left, team 2's at the right.
class PanelResultsStat : public Component {
public:
    Handle<Text> labelLeft, labelRight;

    void SetValues(const std::string& left, const std::string& right) const;
};

/// The top scorer of one side: who, as what character, with the character's ratings.
class PanelResultsTopPlayer : public Component {
public:
    Handle<Image> imageTeamLogo, imagePreview, imageBackground;
    Handle<Text> labelPlayerName, labelPlayerNo, labelCharacterName, labelTitle;
    /// The shirt number twice: as a pill beside the name, and on a plate of its own opposite the
    /// picture, with the shirt's number as large as the card allows.
    Handle<Node> panelShirtPill, panelShirt;
    Handle<Text> labelShirtNo;
    /// The shirt on that plate, in the colour of the scorer's team.
    Handle<Image> imageShirt;
    /// Holds a row for each rating of the character that is shown.
    Handle<Node> panelAttributes;
    /// For the rival's scorer and for the player's own. Both lead to the team editor's GET
    /// PLAYERS, as the screen's own button does, so a card shows one only where that is missing.
    Handle<Button> buttonNew, buttonUpgrade;
    /// Runs when either is pressed.
    std::function<void()> onPlayersClicked;

    /// The character may be null, as for a plain player of a team.
    void SetPlayer(TeamDefinition& team, const PlayerDefinition& player,
                   const CharacterDefinition* character);
    /// A card as wide as the screen shows the shirt on its plate, which balances the picture and
    /// fills the card's width; one between a battle's player cards keeps to the pill.
    void SetRoomy(bool roomy);
};

/// One side of an online battle: the team, and the player who steers it, or the search for one.
class PanelPlayerNode : public Component {
public:
    /// Seconds that a search picture stays.
    static constexpr float kSearchPicSeconds = 0.075f;

    Handle<Image> imageTeamLogo, imagePlayer, imageCountry;
    Handle<Text> labelTeamName, labelPlayerName;
    /// Optional.
    Handle<PanelTeamStats> panelTeamStats;
    Handle<RankStatus> rankStatus;
    Handle<GameEnginePlayerAccountCurrencyLabelRepresentation> labelBet;
    /// A sentence under the player while the card looks for an opponent.
    Handle<Text> labelSearchNote;
    /// The player's line, and the plate that stands in for it while the card looks for an
    /// opponent: a turning ring around the changing picture.
    Handle<Node> panelPlayer, panelSearch;
    Handle<Image> imageSearch, imageSearchRing;
    /// Shown in turn while searching.
    std::vector<TextureRef> searchPics;
    /// For a player without a picture of their own.
    TextureRef defaultPlayerPicture;

    bool lookingForOpponent = false;
    float timeBeforeNextSearchPic = 0;

    /// Null `players` stand for the team's own.
    void SetTeam(TeamDefinition& team, const PlayerSlots* players = nullptr);
    void SetBet(int coins);
    /// An empty country code hides the flag.
    void SetPlayer(const std::string& name, int rank, const TextureRef& picture,
                   const std::string& countryCode);
    void SetLookingForOpponent();
    /// Only while the card looks for an opponent.
    void SetSearchNote(std::string note);
    void ShowRandomUserPic();

    void OnFrame() override;

private:
    void ShowSearch(bool searching);
};

/// A line of the statistics, with its caption in the middle.
theme::Element<PanelResultsStat> AddPanelResultsStat(theme::Box parent, std::string caption);
/// A card that fills its parent.
PanelResultsTopPlayer& AddPanelResultsTopPlayer(Node& parent);
/// A card for one side of a battle.
theme::Element<PanelPlayerNode> AddPanelPlayerNode(theme::Box parent);

}  // namespace dravelin
