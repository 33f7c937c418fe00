/*
 * Lays out the trophy screen from top to bottom: a title bar, a strip of categories and a cabinet
 * with a grid for the trophies. It sets the category list first, because the strip is sized by it,
 * and then stores the widgets' handles in the menu. The strip and the grid get no tiles here, just
 * the content nodes that become their parents.
 */
#include "data/screens/hall_of_fame/menu_hall_of_fame.h"
#include "ui/scroll/scroll_indicators.h"
#include "ui/theme/theme.h"

namespace dravelin {

using namespace theme;

void BuildMenuHallOfFame(MenuHallOfFame& menu) {
    menu.overviewDefinitionList = {
        {"GOALS", "Find the net, again and again", "Goals", "trophies/Goals1000"},
        {"WINS", "Nothing counts like winning", "Wins", "trophies/Wins500"},
        {"DAILY", "Win the games of the day", "Daily", "trophies/Daily150"},
        {"LEAGUES", "Finish at the top of the table", "Leagues", "trophies/CrownLeague"},
        {"SEASONS", "Reach the play-offs and win them", "Seasons", "trophies/Masters"},
        {"CUPS", "One defeat and you are out", "Cups", "trophies/CrownCup"},
        {"NATIONS", "Bring the title home", "Nations", "trophies/Worldcup"},
        {"MASTER", "For those who have won it all", "Master", "trophies/Master"},
    };

    const Page page(menu, "HALL OF FAME");
    page.Back([&menu] { menu.OnBackClicked(); });
    menu.labelTrophyDescription = page.Bar().Label({}, Type::Subheading).Tinted(kGold).Verbatim();
    page.Home([&menu] { menu.OnHomeClicked(); });

    const Area strip = page.Stack().Named("Categories").Height(88);
    // Takes the length of the list, 8 here, so the list has to be filled before this point.
    const auto categories =
        strip.Carousel(std::ssize(menu.overviewDefinitionList), Box::Arrows::No, kSmallGap);
    categories->scrollIndicators->GetNode().SetActive(false);
    menu.scrollViewTrophyOverview = categories;
    menu.nodeTrophyOverviewPanel = categories.Content().node();
    // One stepper takes the focus for the whole strip and moves the selection to a neighbouring
    // tile. Its lambda keeps a plain pointer to the scroll view, which therefore has to live as
    // long as the stepper.
    menu.buttonTrophyOverview =
        strip.Stepper([view = &*categories](int step) { view->SelectNeighbor(step); }).FocusFirst();

    const auto cabinet = page.Shape(SunkenStyle(kCardRadius)).Grow();
    menu.imageCategory = cabinet.Art().Stretch(Insets::All(kGap)).Tinted(kWhite.WithAlpha(0.14f));
    const auto grid = cabinet.GridList(MenuHallOfFame::kColumns, 156).Stretch(Insets::All(kGap));
    menu.scrollView = grid;
    menu.nodePanel = grid.Content().node();
}

}  // namespace dravelin
