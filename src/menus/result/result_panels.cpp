/*
 * Fills the result and battle cards, whose widgets exist before any call here; only the scorer's
 * attribute rows are built anew for each player. A battle card is either showing a player or
 * searching for one: SetPlayer and SetLookingForOpponent switch it through lookingForOpponent,
 * which OnFrame reads to turn the ring and change the picture. SetTeam, SetPlayer and
 * SetLookingForOpponent all hide the bet, so SetBet has to come after them.
 */
#include "menus/result/result_panels.h"

#include "data/definitions/character_definition.h"
#include "data/items/item_registry.h"
#include "data/profile/game_profile.h"
#include "menus/pickers/panel_team_stats.h"
#include "menus/pickers/team_card.h"
#include "menus/widgets/rank_status.h"
#include "platform/formats/unicode.h"
#include "platform/math/random.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "ui/theme/theme.h"
#include "ui/widgets/currency_label.h"
#include "ui/widgets/panel_spinner.h"

namespace dravelin {

void PanelResultsStat::SetValues(const std::string& left, const std::string& right) const {
    labelLeft->SetText(left);
    labelRight->SetText(right);
}

// Top scorer

namespace {

/// Where a rating lies within the range that the catalog gives for the character's category.
float ShareOfRange(const CharacterDefinition& character, const GameEngineItemAttribute& attribute) {
    float min = 0, max = 0;
    // The test for max above min keeps the division from a zero width. With a range of 40 to 90, a
    // value of 65 gives 25 / 50 = 0.5. The result is not clamped, so a value outside the range
    // leaves 0 to 1.
    if (Items::Instance()->GetMinMaxForItemAndAttribute(character, attribute, min, max) &&
        max > min) {
        return (attribute.value - min) / (max - min);
    }
    // Without a usable range a value above 1 counts as a percentage, so 75 becomes 0.75, while
    // 0.75 and exactly 1 stay as they are.
    return attribute.value > 1 ? attribute.value / 100 : attribute.value;
}

}  // namespace

void PanelResultsTopPlayer::SetPlayer(TeamDefinition& team, const PlayerDefinition& player,
                                      const CharacterDefinition* character) {
    ShowTeamLogo(*imageTeamLogo, team);
    labelPlayerName->SetText(player.playerName());
    labelPlayerNo->SetText(std::to_string(player.no()));
    if (labelShirtNo) labelShirtNo->SetText(std::to_string(player.no()));
    if (imageShirt) imageShirt->SetColor(team.teamColor);

    // The old rows go before the early return below, so a null character leaves none of the
    // previous scorer's ratings behind.
    panelAttributes->DestroyChildren();
    const bool purchasable = character && character->itemType == ItemType::Purchasable;
    labelCharacterName->GetNode().SetActive(purchasable);
    if (purchasable) labelCharacterName->SetText(character->itemName);
    // An empty texture replaces the previous scorer's picture when there is no character.
    imagePreview->SetTexture(character ? character->itemSprite : TextureRef{});
    imageBackground->SetTexture(character ? character->itemSpriteBackground : TextureRef{});
    if (!character) return;
    Build([&] {
        for (const GameEngineItemAttribute* attribute : character->attributes) {
            if (!attribute->display) continue;
            theme::Box(*panelAttributes)
                .AttributeBar(ToUpper(attribute->name), ShareOfRange(*character, *attribute));
        }
    });
}

void PanelResultsTopPlayer::SetRoomy(bool roomy) {
    // SetPlayer writes the number to both places, so switching between them needs no new data.
    if (panelShirt) panelShirt->SetActive(roomy);
    if (panelShirtPill) panelShirtPill->SetActive(!roomy);
}

// Player of a battle

void PanelPlayerNode::SetTeam(TeamDefinition& team, const PlayerSlots* players) {
    // A search hides the logo, the name and the statistics, so each is switched on again here.
    imageTeamLogo->GetNode().SetActive(true);
    labelTeamName->GetNode().SetActive(true);
    ShowTeamLogo(*imageTeamLogo, team);
    labelTeamName->SetText(team.nameTeam());
    if (panelTeamStats) {
        panelTeamStats->GetNode().SetActive(true);
        panelTeamStats->SetTeamDefinition(team, players);
    }
    labelBet->GetNode().SetActive(false);
}

void PanelPlayerNode::SetBet(int coins) {
    labelBet->GetNode().SetActive(true);
    labelBet->SetVirtualCurrency("CN", coins);
}

void PanelPlayerNode::SetPlayer(const std::string& name, int rank, const TextureRef& picture,
                                const std::string& countryCode) {
    labelPlayerName->SetText(name);
    rankStatus->SetRank(rank);
    imagePlayer->SetTexture(picture ? picture : defaultPlayerPicture);
    TextureRef flag =
        countryCode.empty()
            ? TextureRef{}
            : GameProfile::Instance()->countryFlags.GetFlagForCountryCode(countryCode);
    // The flag is tested before the next line moves it away. An empty code and a code without a
    // flag both hide the image.
    imageCountry->GetNode().SetActive(static_cast<bool>(flag));
    imageCountry->SetTexture(std::move(flag));
    lookingForOpponent = false;
    ShowSearch(false);
    labelBet->GetNode().SetActive(false);
    if (labelSearchNote) labelSearchNote->GetNode().SetActive(false);
}

void PanelPlayerNode::SetLookingForOpponent() {
    rankStatus->SetRank();
    imageCountry->GetNode().SetActive(false);
    if (panelTeamStats) panelTeamStats->GetNode().SetActive(false);
    imageTeamLogo->GetNode().SetActive(false);
    labelTeamName->GetNode().SetActive(false);
    // ShowSearch hides the whole player line where the card has one; this text serves a card
    // without it.
    labelPlayerName->SetText("SEARCHING...");
    lookingForOpponent = true;
    ShowSearch(true);
    labelBet->GetNode().SetActive(false);
    ShowRandomUserPic();
}

void PanelPlayerNode::ShowSearch(bool searching) {
    if (panelPlayer) panelPlayer->SetActive(!searching);
    if (panelSearch) panelSearch->SetActive(searching);
}

void PanelPlayerNode::SetSearchNote(std::string note) {
    if (!labelSearchNote) return;
    labelSearchNote->SetText(std::move(note));
    // The note appears only if the search has already begun, so call this after
    // SetLookingForOpponent. SetPlayer hides it again.
    labelSearchNote->GetNode().SetActive(lookingForOpponent);
}

void PanelPlayerNode::ShowRandomUserPic() {
    if (searchPics.empty()) return;
    // The index relies on Range leaving out its upper end: three pictures give 0 to 2. The same
    // picture may come twice in a row.
    const int pick = Random().Range(0, static_cast<int>(searchPics.size()));
    const TextureRef& picture = searchPics[static_cast<std::size_t>(pick)];
    imagePlayer->SetTexture(picture);
    if (imageSearch) imageSearch->SetTexture(picture);
}

void PanelPlayerNode::OnFrame() {
    if (!lookingForOpponent) return;
    if (imageSearchRing) TurnAsSpinner(imageSearchRing->GetNode());
    timeBeforeNextSearchPic -= Time::Delta();
    if (timeBeforeNextSearchPic > 0) return;
    ShowRandomUserPic();
    // The timer restarts at the full span and drops any overshoot, so a frame changes the picture
    // once at most. With frames of 0.016 s, 0.075 s is used up on the fifth frame.
    timeBeforeNextSearchPic = kSearchPicSeconds;
}

}  // namespace dravelin
