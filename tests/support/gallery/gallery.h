#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/scene.h"
#include "support/game_driver.h"
#include "ui/menu/menu_builder.h"
#include "ui/theme/theme.h"

namespace dravelin {

/// A developer's scene with every widget and dialog of the theme. The cards of its first page,
/// "Hub", lead to the pages "Controls", "Lists", "Shelves" and "Art".
class Gallery : public Component {
public:
    /// Replaces the running scene, and returns when that page is open.
    static Gallery& Open(GameDriver& game, const std::string& page = "Hub");

    /// What the controls have reported, oldest first.
    std::vector<std::string> heard;

    GameEngineMenu& CurrentMenu() const { return *manager_->CurrentMenu; }

private:
    void BuildScene(const std::string& firstPage);
    void BuildHeader();
    void BuildHub();
    void BuildControls();
    void BuildLists();
    void BuildShelves();
    void BuildArt();
    void BuildPopup();
    void ShowDialog();
    void ShowLongDialog();

    Menu& AddPage(const std::string& name, MenuMotion motion);
    /// With a back button.
    theme::Page AddSubPage(const std::string& name, std::string title);
    theme::Action Say(std::string word);
    theme::Action Show(std::string page);

    Handle<MenuManager> manager_;
    std::map<std::string, Menu*> pages_;
};

/// Puts a running figure on a stage that only the answered camera sees.
Camera& StageRunningFigure();

}  // namespace dravelin
