#pragma once

#include "data/definitions/trophy_definition.h"
#include "ui/theme/box.h"
#include "ui/widgets/currency_label.h"

namespace dravelin {

/// A category of the hall of fame.
struct TrophyOverviewDefinition {
    std::string categoryName, categoryDesc;
    /// The key by which trophies name it.
    std::string categoryFilter;
    /// The name of a picture.
    std::string spriteTrophy;
    /// Optional. Its name replaces the description.
    const DivisionDefinition* divisionDefinition = nullptr;
};

/// A category's tile.
class TrophyOverviewNode : public Component {
public:
    Handle<Image> imageTrophy;
    Handle<Text> labelTrophyName, labelState;
    Handle<theme::ChoiceButton> button;
    Color colorSelected = kWhite, colorNotSelected = theme::kQuiet;

    TrophyOverviewDefinition trophyOverviewDefinition;
    /// The category's trophies, and those of them that were won.
    int count = 0, unlocked = 0;
    std::function<void(TrophyOverviewNode&)> onClicked;

    void SetTrophyOverviewDefinition(const TrophyOverviewDefinition& category);
    void UpdateState();
    bool isSelected() const { return button->IsChosen(); }
    void SetIsSelected(bool selected);
};

/// A trophy's tile.
class NodeTrophy : public Component {
public:
    static constexpr Color kLockedColor{0.025f, 0.025f, 0.025f, 0.75f};

    Handle<Image> imageTrophy, imageLocked, imageDivision, imageTeam;
    /// Lights the trophy from behind, brightly once it is won.
    Handle<RoundedBox> panelTrophy;
    Handle<Text> labelName, labelDescription;
    Handle<GameEnginePlayerAccountCurrencyLabelRepresentation> prize;

    TrophyDefinition* trophyDefinition = nullptr;

    void SetTrophy(TrophyDefinition& trophy);
};

TrophyOverviewNode& AddTrophyOverviewNode(theme::Box parent);
/// At least 250 by 140 units.
NodeTrophy& AddNodeTrophy(theme::Box parent);

}  // namespace dravelin
