#pragma once

#include <functional>

#include "data/definitions/game_mode_definition.h"
#include "platform/scene/component.h"

namespace dravelin {

class Image;
class Text;

/// A level's card: its logo, name, the rank that opens it and its fee in coins.
class PanelLevelNode : public Component {
public:
    Handle<Image> imageLogo;
    Handle<Text> labelLevelName, labelLockRank, labelFee;
    Handle<Node> panelLocked, panelFee;
    std::function<void()> onWatchVideoClicked;
    GameMode gameMode{};
    const EventDefinition* eventDefinition = nullptr;

    const LevelDefinition* levelDefinition() const { return levelDefinition_; }
    /// The definition lives in the game's data, which outlives the card.
    void SetLevelDefinition(const LevelDefinition& level);
    /// Locked only for a player who is logged in: without an account no rank is known.
    bool isLocked() const;
    void SetLocked(bool locked);
    void OnWatchVideoClicked();

private:
    const LevelDefinition* levelDefinition_ = nullptr;
    bool isLocked_ = false;
};

}  // namespace dravelin
