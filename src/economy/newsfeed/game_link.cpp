#include "economy/newsfeed/game_link.h"

#include <array>

#include "menus/editor/menu_team_editor.h"
#include "menus/hub/menu_button.h"
#include "menus/hub/menu_button_carousels.h"
#include "menus/hub/menu_game_mode.h"
#include "platform/formats/log.h"
#include "ui/menu/menu_manager.h"

namespace dravelin::game_link {
namespace {

template <class Card>
bool Is(const MenuButton& button) {
    return dynamic_cast<const Card*>(&button);
}

/// The editor's page of the leagues, where a league's whole kit is loaded.
void ShowTheLeagues(MenuButton& card) {
    if (auto* editor = dynamic_cast<MenuTeamEditor*>(card.menuToOpen.Get())) {
        editor->ShowTab(MenuTeamEditor::Tab::EditLeague);
    }
}

struct Destination {
    std::string_view name;
    bool (*matches)(const MenuButton&);
    /// Where inside the card's screen, after the card has opened it.
    void (*then)(MenuButton&) = nullptr;
};

/// By the names of the hub's cards.
constexpr std::array kDestinations{
    Destination{"quickgame", Is<MenuButtonQuickGame>},
    Destination{"seasons", Is<MenuButtonSeasons>},
    Destination{"worldcup", Is<MenuButtonWorldCup>},
    Destination{"leagues", Is<MenuButtonLeagues>},
    Destination{"dailygames", Is<MenuButtonDailyGame>},
    Destination{"online", Is<MenuButtonOnline>},
    Destination{"editor", Is<MenuButtonTeamEditor>},
    Destination{"leaguekits", Is<MenuButtonTeamEditor>, ShowTheLeagues},
    Destination{"shop", Is<MenuButtonShop>},
};

MenuButton* FindCard(const Destination& destination) {
    auto* manager = dynamic_cast<MenuManager*>(GameEngineMenuManager::menuManager());
    auto* hub = manager ? dynamic_cast<MenuGameMode*>(manager->menuGameMode.Get()) : nullptr;
    if (!hub) return nullptr;
    for (const Handle<MenuButton>& card : hub->menuButtons) {
        if (card && destination.matches(*card)) return card.Get();
    }
    return nullptr;
}

}  // namespace

bool IsGameLink(std::string_view url) { return url.starts_with(kScheme); }

bool Open(std::string_view url) {
    if (!IsGameLink(url)) return false;
    const std::string_view name = url.substr(kScheme.size());
    const auto* destination = std::ranges::find(kDestinations, name, &Destination::name);
    MenuButton* card = destination != kDestinations.end() ? FindCard(*destination) : nullptr;
    if (!card || !card->isEnabled || card->screenMissing) {
        LogWarning("No way into the game at {}", url);
        return false;
    }
    // The news may lie over pop-ups that came up beneath it. They close unanswered, and come again
    // as they do, so that the way in leaves from the screen under them and nothing stays drawn
    // under the screen that it opens.
    GameEngineMenuManager& menus = *GameEngineMenuManager::menuManager();
    while (menus.GetMenuOwner()) menus.PopMenu(true);
    card->OnClicked();
    if (destination->then) destination->then(*card);
    return true;
}

}  // namespace dravelin::game_link
