#include <vector>

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "ui/menu/game_engine_menu.h"
#include "ui/menu/menu_manager.h"
#include "ui/widgets/panel_spinner.h"

namespace dravelin {
namespace {

/// The panels that `ShowSpinner` made. One that went with its menu, as a dialog's does, counts no
/// more, and hiding one leaves the others counting.
struct Spinners : Service {
    std::vector<Handle<GameEnginePanelSpinner>> shown;
};

}  // namespace

bool GameEngineMenu::IsAnySpinnerActive() {
    auto& shown = Engine::Get<Spinners>().shown;
    std::erase(shown, nullptr);
    return !shown.empty();
}

void GameEngineMenu::ResetAnySpinnerActive() { Engine::Get<Spinners>().shown.clear(); }

void GameEngineMenu::ShowSpinner(std::optional<std::string> text, float timeout) {
    SetReceivesInput(false);
    spinnerTimeout_ = timeout;
    if (!panelSpinner_) {
        Node& panel = Instantiate(BuildPanelSpinner, "GameEnginePanelSpinner", &GetNode());
        panelSpinner_ = panel.Get<GameEnginePanelSpinner>();
        Engine::Get<Spinners>().shown.push_back(panelSpinner_);
    }
    if (text) panelSpinner_->labelText->SetText(std::move(*text));
}

void GameEngineMenu::ShowPurchasingSpinner(const std::string&) {
    ShowSpinner("PROCESSING...", kNoTimeout);
}

void GameEngineMenu::UpdateSpinner(std::optional<std::string> text, float timeout) {
    if (!panelSpinner_) return;
    if (text) panelSpinner_->labelText->SetText(std::move(*text));
    if (timeout != kNoTimeout) spinnerTimeout_ = timeout;
}

void GameEngineMenu::HideSpinner() {
    if (!panelSpinner_) return;
    // A menu under a popup hears again only when the popup goes, and one that is closing or closed
    // only when it opens again.
    if (menuManager && menuManager->IsCovered(*this)) {
        canvasGroup().blocksPointer = true;
    } else if (isWanted_) {
        SetReceivesInput(true);
    }
    panelSpinner_->GetNode().Destroy();
}

void GameEngineMenu::CountDownSpinner() {
    if (!panelSpinner_ || spinnerTimeout_ <= 0) return;
    spinnerTimeout_ -= Time::Delta(TimeBase::Unscaled);
    if (spinnerTimeout_ <= 0) HideSpinner();
}

}  // namespace dravelin
