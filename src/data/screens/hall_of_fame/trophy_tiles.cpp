/*
 * Puts data into the two kinds of tile. A category's tile gets its definition once, while its
 * tally and its selection are refreshed by separate calls. A trophy's tile is filled in one go,
 * and every part that may be absent is switched on or off each time, so a tile can be given
 * another trophy.
 */
#include "data/screens/hall_of_fame/trophy_tiles.h"

#include <fmt/format.h>

#include "data/definitions/division_definition.h"

namespace dravelin {
namespace {

// The test has to come before the move, which empties `picture`. A null picture hides the node and
// also drops the texture shown before.
void ShowIfAny(Image& image, TextureRef picture) {
    image.GetNode().SetActive(picture != nullptr);
    image.SetTexture(std::move(picture));
}

}  // namespace

// Leaves the two counts and their label alone, so UpdateState has to follow once they are known.
void TrophyOverviewNode::SetTrophyOverviewDefinition(const TrophyOverviewDefinition& category) {
    trophyOverviewDefinition = category;
    imageTrophy->SetTexture(LoadTexture(category.spriteTrophy));
    labelTrophyName->SetText(category.categoryName);
    SetIsSelected(false);
}

// To be called after each change of the counts: with 3 of 12 won the label reads "3 / 12".
void TrophyOverviewNode::UpdateState() {
    labelState->SetText(fmt::format("{} / {}", unlocked, count));
}

// The button holds the state that isSelected() reads back. Other tiles are not touched, so the
// caller has to deselect the previous one.
void TrophyOverviewNode::SetIsSelected(bool selected) {
    button->SetChosen(selected);
    labelTrophyName->SetColor(selected ? colorSelected : colorNotSelected);
}

void NodeTrophy::SetTrophy(TrophyDefinition& trophy) {
    using theme::Tone;
    // Just the address is kept, so the trophy has to outlive the tile. What is shown is a
    // snapshot: after a win the tile needs another call.
    trophyDefinition = &trophy;
    const bool won = trophy.unlocked();
    imageTrophy->SetTexture(trophy.itemSprite);
    // The locked tint is almost black at an alpha of 0.75, which leaves little more than the
    // trophy's outline under the lock.
    imageTrophy->SetColor(won ? kWhite : kLockedColor);
    imageLocked->GetNode().SetActive(!won);
    panelTrophy->SetStyle(theme::SurfaceStyle(won ? Tone::Violet : Tone::Steel, theme::kSmallGap));

    labelName->SetText(trophy.GetHeader());
    labelDescription->SetText(trophy.GetTrophyDescription(true, true));
    ShowIfAny(*imageTeam, trophy.team ? trophy.team->logo() : nullptr);
    ShowIfAny(*imageDivision, trophy.division ? trophy.division->logo() : nullptr);

    const CurrencyAmounts& amounts = trophy.bundledVirtualCurrencies;
    prize->GetNode().SetActive(!amounts.empty());
    // Without a prize the label keeps its old amounts, hidden with its node.
    if (!amounts.empty()) prize->SetVirtualCurrency(amounts);
}

}  // namespace dravelin
