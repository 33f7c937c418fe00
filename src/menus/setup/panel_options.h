#pragma once

#include <array>
#include <string>

#include "data/profile/match_options.h"
#include "ui/theme/box.h"

namespace dravelin {

class GameEngineItemDefinition;

/// The choice of difficulty and match time, which it writes into the game profile, and the energy.
class PanelOptions : public Component {
public:
    /// By the value of the profile's setting.
    std::array<Handle<theme::ChoiceButton>, kDifficultyNames.size()> buttonsDifficulty;
    std::array<Handle<theme::ChoiceButton>, kMatchMinutes.size()> buttonsMatchTime;
    std::array<Handle<Image>, 5> imagesEnergy;
    Handle<Button> buttonEnergyReload;
    Handle<Text> labelEnergyUntil;
    /// A host may hide any of them for good.
    Handle<Node> panelEnergy, panelDifficulty, panelMatchTime;
    Color colorEnergyActive = kWhite, colorEnergyInactive = theme::kEdge;

    std::function<void()> onOptionsChanged, onReloadEnergy;
    /// What gives unlimited energy for the longest, as of `UpdateEnergy`; null for none.
    GameEngineItemDefinition* maxExpireItem = nullptr;

    /// A locked setting shows that value alone.
    void LockDifficulty(int difficulty);
    void UnlockDifficulty();
    void LockMinutes(int matchTime);
    void UnlockMinutes();
    /// Shows the profile's settings, and calls `onOptionsChanged`.
    void UpdateOptions();
    void UpdateEnergy();
    void UpdateExpireTime();
    /// The countdown of unlimited energy, as "UNLIMITED: EXPIRES IN 2 Days, 03:00:00".
    static std::string UnlimitedEnergyText(int secondsLeft);

    void OnDifficultyChanged(int difficulty);
    void OnMatchTimeChanged(int matchTime);
    void OnReloadEnergy();

private:
    Ticket countdown_;
};

/// A column at least 360 units wide, in which each of the three groups is 76 high.
theme::Element<PanelOptions> AddPanelOptions(theme::Box parent);

}  // namespace dravelin
