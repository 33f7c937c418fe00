/*
 * Shows the match options and the energy, with the shared `GameProfile` as the source of the
 * chosen values. A click writes its value to the profile, redraws both rows from it and then tells
 * the host. The energy group shows either icons or, while an unlimited item runs, a countdown that
 * ticks until the item expires and then has the whole group worked out again.
 */
#include "menus/setup/panel_options.h"

#include <fmt/format.h>

#include "account/player_account.h"
#include "data/items/item_definition.h"
#include "data/profile/game_profile.h"
#include "framework/audio/audio.h"
#include "framework/helpers/clock_text.h"
#include "ui/menu/game_engine_menu_manager.h"

namespace dravelin {
namespace {

// The text counts in seconds, so two ticks a second keep it from skipping one.
constexpr float kCountdownSeconds = 0.5f;

/// The profile's setting, where any value that no other button stands for counts as the last one.
template <class Buttons>
void ShowChosen(const Buttons& buttons, int value) {
    const int last = static_cast<int>(buttons.size()) - 1;
    // With three buttons, 0 and 1 choose their own, while 2, 7 and -1 all choose the last. The
    // profile's value is not corrected.
    const int chosen = value >= 0 && value < last ? value : last;
    for (int index = 0; index < std::ssize(buttons); ++index) {
        buttons[index]->SetChosen(index == chosen);
    }
}

template <class Buttons>
void ShowOnly(const Buttons& buttons, std::optional<int> only) {
    for (int index = 0; index < std::ssize(buttons); ++index) {
        // With `only` at 1, button 1 stays visible but can't be pressed, and the others vanish.
        // Without a value all are visible and can be pressed.
        buttons[index]->GetNode().SetActive(!only || index == *only);
        buttons[index]->SetInteractable(!only);
    }
}

}  // namespace

std::string PanelOptions::UnlimitedEnergyText(int secondsLeft) {
    const DaysAndClockText span = DaysAndClock(std::chrono::seconds(secondsLeft));
    // The clock holds what is left after whole days: 90000 seconds are 1 day and 01:00:00, and
    // 3600 seconds show no day at all.
    if (span.days > 1)
        return fmt::format("UNLIMITED: EXPIRES IN {} Days, {}", span.days, span.clock);
    if (span.days == 1) return "UNLIMITED: EXPIRES IN 1 Day, " + span.clock;
    return "UNLIMITED: EXPIRES IN " + span.clock;
}

// Locking changes only the buttons; the value in the profile stays as it is.
void PanelOptions::LockDifficulty(int difficulty) { ShowOnly(buttonsDifficulty, difficulty); }
void PanelOptions::UnlockDifficulty() { ShowOnly(buttonsDifficulty, std::nullopt); }
void PanelOptions::LockMinutes(int matchTime) { ShowOnly(buttonsMatchTime, matchTime); }
void PanelOptions::UnlockMinutes() { ShowOnly(buttonsMatchTime, std::nullopt); }

void PanelOptions::UpdateOptions() {
    const GameProfile& profile = *GameProfile::Instance();
    ShowChosen(buttonsDifficulty, profile.gameSettingDifficultyLevel);
    ShowChosen(buttonsMatchTime, profile.gameSettingMatchTime);
    // Runs on each refresh, not just after a change, so a callback that called `UpdateOptions`
    // again would never end.
    if (onOptionsChanged) onOptionsChanged();
}

void PanelOptions::UpdateEnergy() {
    // A hidden group ends the update here, so one that the host has hidden is not brought back.
    if (!PlayerAccount::Instance()->UseEnergySystem() || !panelEnergy->IsActiveSelf()) {
        panelEnergy->SetActive(false);
        return;
    }
    const GameProfile& profile = *GameProfile::Instance();
    maxExpireItem = nullptr;
    for (GameEngineItemDefinition* item : profile.inappDefinitions) {
        if (item->itemCategory != "Energy" || item->ExpiresInSeconds() <= 0) continue;
        // Of items with 600 and 3600 seconds left the second wins; on a tie the first found stays.
        if (!maxExpireItem || item->ExpiresInSeconds() > maxExpireItem->ExpiresInSeconds()) {
            maxExpireItem = item;
        }
    }
    const bool unlimited = maxExpireItem != nullptr;
    // Energy is bought in the shop, so the button goes with it.
    const GameEngineMenuManager* menus = GameEngineMenuManager::menuManager();
    buttonEnergyReload->GetNode().SetActive(!unlimited && menus && menus->menuItems);
    labelEnergyUntil->GetNode().SetActive(unlimited);
    // Stops the previous countdown before a new one may start, and also when the icons take over
    // again.
    countdown_.Cancel();
    if (unlimited) {
        for (const Handle<Image>& icon : imagesEnergy) icon->GetNode().SetActive(false);
        // Sets the text at once, as the first tick comes only after the delay.
        UpdateExpireTime();
        countdown_ = Every(
            kCountdownSeconds, kCountdownSeconds, [this] { UpdateExpireTime(); },
            TimeBase::Unscaled);
        return;
    }
    const int energy = PlayerAccount::Instance()->userProfile.energy();
    const int shown = profile.ShowEnergyItems();
    for (int number = 1; number <= std::ssize(imagesEnergy); ++number) {
        Image& icon = *imagesEnergy[number - 1];
        // With an energy of 3 and 5 icons shown, the first three get the active colour and the
        // last two the inactive one. Energy beyond the last icon has no effect.
        icon.SetColor(energy >= number ? colorEnergyActive : colorEnergyInactive);
        icon.GetNode().SetActive(shown >= number);
    }
}

void PanelOptions::UpdateExpireTime() {
    if (!maxExpireItem) return;
    const int secondsLeft = maxExpireItem->ExpiresInSeconds();
    if (secondsLeft <= 0) {
        countdown_.Cancel();
        // The search there skips items with no time left, so it finds another running item or
        // falls back to the icons.
        UpdateEnergy();
        return;
    }
    labelEnergyUntil->SetText(UnlimitedEnergyText(secondsLeft));
}

void PanelOptions::OnDifficultyChanged(int difficulty) {
    GameEngineAudio::Instance()->Click(false);
    GameProfile::Instance()->gameSettingDifficultyLevel = difficulty;
    UpdateOptions();
}

void PanelOptions::OnMatchTimeChanged(int matchTime) {
    GameEngineAudio::Instance()->Click(false);
    GameProfile::Instance()->gameSettingMatchTime = matchTime;
    UpdateOptions();
}

void PanelOptions::OnReloadEnergy() {
    GameEngineAudio::Instance()->Click(false);
    if (onReloadEnergy) onReloadEnergy();
}

}  // namespace dravelin
