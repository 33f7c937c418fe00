/*
 * Opens a scene of theme widgets for a test and wires its pages to one another. `Open` loads the
 * scene and runs frames until the first menu takes input; the loader's builder calls `BuildScene`,
 * which has the pages built and stored by name in `pages_`. Most controls get their action from
 * `Say`, which adds a word to `heard`, or from `Show`, which opens a stored page.
 */
#include "support/gallery/gallery.h"

#include <stdexcept>

#include "menus/widgets/running_figure.h"
#include "platform/scene/scene_loader.h"
#include "ui/dialog/dialog.h"

namespace dravelin {

Gallery& Gallery::Open(GameDriver& game, const std::string& page) {
    auto& loader = Engine::Get<SceneLoader>();
    // The builder keeps its own copy of the page name, so it does not depend on the caller's
    // string.
    loader.Register("Gallery",
                    {.build = [page] { CreateNode("Gallery").Add<Gallery>().BuildScene(page); }});
    loader.Load("Gallery");
    game.RunFrames(2);
    Gallery& gallery = *FindComponent<Gallery>();
    // Stops here with a plain error, rather than letting a later tap fail on a menu that takes no
    // input yet.
    if (!game.RunUntil([&gallery] { return gallery.CurrentMenu().IsInteractable(); })) {
        throw std::runtime_error("the gallery does not open");
    }
    game.RunFrames(2);
    return gallery;
}

void Gallery::BuildScene(const std::string& firstPage) {
    manager_ = CreateMenuCanvas();
    BuildHub();
    BuildControls();
    BuildLists();
    BuildShelves();
    BuildArt();
    BuildHeader();
    BuildPopup();
    // Comes after the builders, which fill `pages_`; a name that none of them stored makes `at`
    // throw.
    manager_->intialMenu = pages_.at(firstPage);
}

Menu& Gallery::AddPage(const std::string& name, MenuMotion motion) {
    return *(pages_[name] = &AddMenu<Menu>(MenuCanvas(*manager_), name, motion));
}

theme::Page Gallery::AddSubPage(const std::string& name, std::string title) {
    const theme::Page page(AddPage(name, MenuMotion::Page), std::move(title));
    page.Back(Show("Hub"));
    page.Home(Show("Hub"));
    return page;
}

theme::Action Gallery::Say(std::string word) {
    return [this, word] { heard.push_back(word); };
}

theme::Action Gallery::Show(std::string page) {
    // The page is looked up when the action runs, not when it is made: `BuildHub` names "Controls"
    // before that page exists.
    return [this, page] { manager_->ShowMenu(pages_.at(page), true, 0); };
}

void Gallery::ShowDialog() {
    Dialog& dialog = Dialog::Create();
    dialog.labelHeader->SetText("RESET SEASON");
    dialog.labelTitle->SetText("DO YOU WANT TO START THIS SEASON AGAIN?");
    dialog.labelText->SetText(
        "All results of the <color=#FFC632>Crown League</color> will be lost. "
        "Your trophies and your players stay with you.");
    dialog.labelButtonLeft->SetText("CANCEL");
    dialog.labelButtonRight->SetText("RESET");
    dialog.onLeftButton = [say = Say("cancel")](Dialog&) { say(); };
    dialog.onRightButton = [say = Say("reset")](Dialog&) { say(); };
    dialog.onCloseIsLeft = true;
    manager_->PushMenu(&dialog);
}

void Gallery::ShowLongDialog() {
    std::string rules;
    for (int law = 1; law <= 17; ++law) {
        rules +=
            "<color=#35B4FF>Law " + std::to_string(law) +
            ".</color> The ball is round, a match lasts until the referee says that it is over, "
            "and everything else is a matter for the computer players to argue about.\n\n";
    }
    Dialog& dialog = Dialog::Create(BuildScrollingDialog);
    dialog.labelHeader->SetText("THE RULES");
    dialog.labelTitle->SetText("PLEASE READ THESE BEFORE YOU PLAY");
    dialog.labelText->SetText(rules);
    // No button gets a callback here, so an answer to this dialog adds nothing to `heard`.
    dialog.labelButtonLeft->SetText("DECLINE");
    dialog.labelButtonMiddle->SetText("LATER");
    dialog.labelButtonRight->SetText("ACCEPT");
    manager_->PushMenu(&dialog);
}

Camera& StageRunningFigure() {
    constexpr int kStageLayer = 30;
    return AddRunningFigure("Stage", kStageLayer, {0, 1.2f, -6});
}

}  // namespace dravelin
