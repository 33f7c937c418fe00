#pragma once

#include "menus/hub/menu_button.h"
#include "platform/scene/scene.h"

namespace dravelin {

class ActivityLabel;
class DivisionDefinition;
class GameEngineSnapScrollView;
class Image;
class PanelDailyGame;

/// The step of a carousel that turns by itself: on to the next page, and from the last one back
/// to the first. Answers the page to go to.
int NextCarouselPage(int selectedPage, int pages);

/// A button with pages that turn by themselves while the hub is open, and that resume where they
/// were when it opens again.
class MenuButtonCarousel : public MenuButton {
public:
    Handle<Menu> menu;
    Handle<GameEngineSnapScrollView> scrollView;
    /// Seconds.
    float scrollTime = 2;
    int lastSelectedPage = -1;

    void OnUpdate() override;
    virtual void Scroll();

protected:
    void RestartCarousel();

private:
    Ticket scrolling_;
};

/// A league's emblem on the leagues button.
class GameModeLeagueNode : public Component {
public:
    Handle<Image> image;
    DivisionDefinition* divisionDefinition = nullptr;

    void OnUpdate();
    void OnFirstFrame() override { OnUpdate(); }
};

class MenuButtonLeagues : public MenuButtonCarousel {
public:
    GameMode gameMode = GameMode::League;

    void OnClicked() override;
    void OnUpdate() override;
};

class MenuButtonDailyGame : public MenuButtonCarousel {
public:
    /// The card that each event of the day gets.
    Template cardTemplate;
    Handle<Node> labelWaiting;
    Handle<Node> panelTicker;
    Handle<ActivityLabel> activityLabel;

    MenuButtonDailyGame() {
        autoPlayWeight = 30;
        scrollTime = 3;
    }

    void OnClicked() override;
    void OnUpdate() override;
    void Scroll() override;
    void BuildContent();
};

}  // namespace dravelin
