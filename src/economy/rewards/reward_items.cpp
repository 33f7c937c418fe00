/*
 * Adapts an open reward popup to the kind of reward and handles the clicks that lead on from it.
 * SetMetadata changes the title and description or swaps the default button for one whose click
 * closes the popup and opens another menu through the menu manager. OnConsumedReward only reports
 * trophies to analytics.
 */
#include "economy/rewards/reward_items.h"

#include "data/definitions/division_definition.h"
#include "data/definitions/trophy_definition.h"
#include "data/items/item_registry.h"
#include "data/screens/hall_of_fame/menu_hall_of_fame.h"
#include "economy/rewards/menu_reward_popup.h"
#include "framework/audio/audio.h"
#include "framework/developer/analytics.h"
#include "menus/editor/menu_team_editor.h"
#include "platform/canvas/text/text.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {
namespace {

// The cast is unchecked, so the popup's menuManager must be a MenuManager or null; callers test
// for null.
MenuManager* Manager(const GameEngineRewardPopup& popup) {
    return static_cast<MenuManager*>(popup.menuManager.Get());
}

/// Its click follows the answer of the server, as every button of the popup does.
void ReplaceDefaultButton(GameEngineRewardPopup& popup, const std::string& caption,
                          std::function<void()> onClicked) {
    // Hidden before the new button is added, because the popup's buttonTemplate gives the primary
    // look only when the default button is missing or inactive.
    if (popup.buttonDefault) popup.buttonDefault->GetNode().SetActive(false);
    popup.AddButton(caption, std::move(onClicked));
}

}  // namespace

void RewardDivision::SetMetadata(GameEngineRewardPopup& popup) {
    popup.SetTitle("CONGRATULATIONS!");
    // The rows must already hold their items here. If several divisions are listed, the last one's
    // text stays.
    for (const GameEngineRewardPopupNode* node : popup.Nodes()) {
        if (!dynamic_cast<const RewardPopupDivision*>(node)) continue;
        if (const auto* division = dynamic_cast<const DivisionDefinition*>(node->itemDefinition)) {
            popup.SetDescription(division->divisionWonText);
        }
    }
}

void RewardPlayer::SetMetadata(GameEngineRewardPopup& popup) {
    // The click may come after the popup is gone, so the lambda keeps a handle and tests it first.
    Handle<GameEngineRewardPopup> shown(&popup);
    ReplaceDefaultButton(popup, "OPEN TEAM MANAGER", [shown] {
        if (!shown) return;
        GameEngineAudio::Instance()->Click(false);
        MenuManager* manager = Manager(*shown);
        if (!manager) return;
        manager->PopMenu(true);
        MenuTeamEditor* editor = manager->menuTeamEditor.Get();
        if (!editor || editor->IsOpen()) return;
        manager->ShowMenu(editor);
        editor->ShowTab(MenuTeamEditor::Tab::ChangePlayers);
    });
}

void RewardTrophy::SetMetadata(GameEngineRewardPopup& popup) {
    Handle<GameEngineRewardPopup> shown(&popup);
    ReplaceDefaultButton(popup, "ADD TO HALL OF FAME", [shown] {
        if (!shown) return;
        GameEngineAudio::Instance()->Click(false);
        MenuManager* manager = Manager(*shown);
        if (!manager) return;
        MenuHallOfFame* hall = manager->menuHallOfFame.Get();
        // With the hall of fame already open, closing the popup is enough; showing the hall again
        // is skipped.
        if (hall && hall->IsOpen()) return manager->PopMenu();
        manager->PopMenu(true);
        if (hall) manager->ShowMenu(hall);
    });
}

void RewardTrophy::OnConsumedReward(GameEngineRewardPopup& /*popup*/,
                                    const GameEnginePlayerAccountReward& reward) {
    for (const std::string& id : reward.Items) {
        // An id that is unknown or names another kind of item casts to null and is passed over.
        const auto* trophy =
            dynamic_cast<const TrophyDefinition*>(Items::Instance()->GetItemDefinitionByID(id));
        if (trophy) GameEngineAnalytics::Instance()->DesignEvent("Trophy:Unlocked:" + trophy->name);
    }
}

}  // namespace dravelin
