/*
 * Builds the season screen: a title bar with the test buttons, a carousel of pages and a footer
 * with prizes, XP and buttons. The handles go into the menu, and clicks come back to it through
 * lambdas that hold it by reference. A single stepper over the carousel has the focus for all
 * pages and sends its steps, submits and moves to the menu, which decides by the current page.
 */
#include <fmt/format.h>

#include "data/screens/season/menu_season.h"
#include "ui/focus/focusable.h"
#include "ui/theme/theme.h"

namespace dravelin {

using namespace theme;

namespace {

/// Hands the moves on the pages to the menu, since they may scroll the table.
class PageMoves : public Component, public SelectionListener {
public:
    explicit PageMoves(MenuSeason& menu) : menu_(menu) {}

    void OnMove(MoveDirection direction) override {
        if (menu_.IsInteractable()) menu_.OnPagesMove(direction);
    }

private:
    // A reference, so the menu has to outlive this component.
    MenuSeason& menu_;
};

void AddTitleBar(MenuSeason& menu, const Page& page) {
    page.Back([&menu] { menu.OnBackClicked(); });
    // The page's title follows the screen's, which so takes no more room than it needs.
    menu.labelHeader = page.Title().Verbatim();
    page.Title().node().Get<LayoutElement>()->SetWish(kHorizontal, {0, LayoutSize::kUnset, 0});
    const auto title = Box(*page.Title().node().Parent()).Label({}, Type::Heading);
    // A new label comes last among its siblings, so it is moved to the place right after the
    // title.
    title.node().SetSiblingIndex(page.Title().node().SiblingIndex() + 1);
    menu.labelHeaderSub = title.Tinted(kSky).Grow();

    const Area tests = page.Bar().Row(4).Named("TestButtons");
    menu.buttonsDebug = tests;
    // A draw, a win and a defeat for the user's team, one button each.
    for (const auto& [ownGoals, otherGoals] : {std::pair{0, 0}, {3, 0}, {0, 3}}) {
        // The goals are copied into the lambda, because the loop's pair is gone by the time of a
        // click.
        tests
            .Secondary(fmt::format("{}:{}", ownGoals, otherGoals),
                       [&menu, own = ownGoals, other = otherGoals] {
                           menu.OnTestResultClicked(own, other);
                       })
            .Padded({})
            .Size(kButtonHeight, kTouchSize);
    }
    menu.panelDivisionInfo = AddPanelSeasonInfo(page.Bar());
    page.Home([&menu] { menu.OnHomeClicked(); });
}

void AddResetPage(MenuSeason& menu, Box pages) {
    const auto plate = pages.Panel().Named("PanelReset");
    menu.panelSeasonInfoReset = plate;
    AddSpotlit(plate, picture::kShirt);
    plate.Label("Start again, with any team and difficulty.", Type::Lead).Centered();
    plate.Label("The results of this season are lost. Your coins and trophies stay.", Type::Note)
        .Centered();
    const auto reset = plate.Row().Centered().Danger(
        "RESET SEASON", [&menu] { menu.OnResetClicked(); }, icon::kRefresh);
    // Kept out of the controller's navigation, since the pages' stepper has the focus. A submit
    // reaches the reset through OnSubmitClicked instead.
    reset.Named("ButtonReset")->navigation.mode = NavigationMode::None;
    menu.labelButtonReset = reset->label;
}

void AddPages(MenuSeason& menu, Box body) {
    const Area area = body.Stack().Grow();
    // The inset leaves a strip at either side, one touch target and a gap wide, for the stepper's
    // arrows.
    const auto carousel = area.Carousel().Stretch(Insets::Symmetric(kTouchSize + kGap, 0));
    menu.scrollViewPanelSeasonInfos = carousel;
    const Box pages = carousel.Content();
    // The order of these calls is the order of the pages. The next game and the finished page are
    // shown in turn, never together, so page 0 is whichever of them applies.
    menu.panelSeasonInfoNextGame = AddPanelNextGame(pages);
    menu.panelSeasonInfoComplete = AddPanelSeasonComplete(pages);
    menu.panelSeasonInfoRoundTable = AddPanelRoundTable(pages);
    menu.panelSeasonInfoKnockout = AddPanelKnockout(pages);
    AddResetPage(menu, pages);
    // A page added above has to carry a Graphic on its own node, since the flag is set there.
    for (Node* page : pages.node().Children()) page->Get<Graphic>()->catchesPointer = true;

    const auto stepper = area.Stepper([&menu](int step) { menu.TurnPage(step); }, Box::Arrows::Yes);
    menu.buttonPages = stepper.FocusFirst();
    stepper->onClick.Subscribe(menu, [&menu] { menu.OnSubmitClicked(); });
    stepper.node().Add<PageMoves>(menu);
    auto& links = *stepper.node().Get<GameEngineFocusable>();
    // With automatic links, a press up or down would move the focus away while the table can still
    // scroll. OnPagesMove makes that choice instead.
    links.upAuto = links.downAuto = false;
}

}  // namespace

// Has to run before the menu's OnCreate, which subscribes to the pager stored here.
void BuildMenuSeason(MenuSeason& menu) {
    const Page page(menu, "SEASON");
    AddTitleBar(menu, page);
    AddPages(menu, page);

    const Area footer = page.Footer();
    // Two panels of the same kind, side by side: the first for the whole season, the second for
    // the next game, which ShowNextGame hides when there is none.
    menu.panelPriceInfoSeason = AddSeasonPrize(footer);
    menu.panelPriceInfoGame = AddSeasonPrize(footer);
    menu.labelXP = footer.Label({}, Type::Heading).Tinted(kGold).Grow();
    // Named as on the other screens that open the team manager.
    menu.buttonTeamManager = footer.Secondary(
        "GET PLAYERS", [&menu] { menu.OnTeamManagerClicked(); }, icon::kShirt);
    // Narrower than elsewhere, so that the game's XP keeps its size beside GET PLAYERS.
    menu.buttonNext = footer.Primary("PLAY", [&menu] { menu.OnNextClicked(); }).Width(160);
}

}  // namespace dravelin
