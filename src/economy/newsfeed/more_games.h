#pragma once

#include <string>
#include <vector>

#include "framework/config/platform_specific.h"
#include "framework/core/singleton.h"
#include "platform/scene/scene.h"
#include "ui/menu/autoplay_steps.h"
#include "ui/menu/menu.h"

namespace dravelin {

class AudioSource;
class GameEngineMenuManager;
class GameEngineSnapScrollView;
class Image;
class Text;

/// One of the maker's other games.
struct GameEngineMoreGamesDefinition {
    std::string gameName;
    int priority = 0;
    /// The Android address, or the fallback.
    PlatformSpecificString storeLink, trailerLink;
    /// Not shown.
    std::string description;
    /// Art, as art.h names it.
    std::string previewSprite;
};

/// The list of the other games.
class GameEngineMoreGames : public GameEngineSingleton<GameEngineMoreGames> {
public:
    static constexpr TemplateAttribute kTemplate{"GameEngineMoreGames"};

    std::vector<GameEngineMoreGamesDefinition> definitions;

    /// Highest priority first; equal ones keep no particular order.
    void OnSort();
    static int SortArray(const GameEngineMoreGamesDefinition& a,
                         const GameEngineMoreGamesDefinition& b);
};

/// A cell of the grid: the game's picture and name, its store button and its trailer.
class GameEngineMoreGamesEntry : public Component {
public:
    Handle<Text> labelDescription;
    std::string gameName;
    Handle<Image> imagePreview, imageGet;
    std::string link, trailerLink;
    Handle<Node> imagePlayVideo;
    Handle<GameEngineMenuManager> menuManager;

    void OnClick();
    void OnPlayVideoClicked();

    void OnFirstFrame() override;
};

/// The maker's other games in a grid that scrolls, with their store and trailer links.
class GameEngineMoreGamesMenu : public Menu {
public:
    Handle<AudioSource> audioSource;
    Handle<GameEngineSnapScrollView> scrollRect;
    /// Where the cells go.
    Handle<Node> entriesList;
    /// The games to list.
    Handle<GameEngineMoreGames> moreGames;
    /// Build a page of the grid under `entriesList`, with a child "Cells" for its cells, and a cell
    /// with its `GameEngineMoreGamesEntry`.
    Template sourcePage, sourceEntry;

    void OnCreate() override;
    void OnMenuOpen() override;
    void OnMenuClosed() override;

    void OnCloseClicked();
    /// Automatic test mode: leaves now and then.
    void UpdateAutoplay() override {
        if (AutoplayLeavesNow()) OnCloseClicked();
    }

    void Close();
    void OnGetItClicked(const std::string& url);
    void OnTrailersClicked();
    void OnFacebookClicked();
    void EnsureVisible(const GameEngineMoreGamesEntry& entry);
    void FixupScroll();
    void OnScreenPropertiesChanged();

private:
    void BuildEntries();
    bool built_ = false;
};

void BuildMoreGamesMenu(GameEngineMoreGamesMenu& menu);
/// The games that this maker lists.
std::vector<GameEngineMoreGamesDefinition> MakersOtherGames();

}  // namespace dravelin
