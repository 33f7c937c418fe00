#include "menus/result/result_panels.h"
#include "online/battle/battle_panels.h"
#include "online/battle/menu_online_match.h"
#include "platform/audio/audio_source.h"
#include "ui/theme/theme.h"

namespace dravelin {

using namespace theme;

namespace {
/// The cards' height on the widest screens; where the screen is higher they take most of the rest,
/// and the spaces above and below them a little each.
constexpr float kPlayersHeight = 304;
constexpr float kPlayersGrowth = 4;
}  // namespace

void BuildMenuOnlineMatch(MenuOnlineMatch& menu) {
    const Page page(menu, "ONLINE BATTLE");
    menu.buttonPrev = page.Back([&menu] { menu.OnPrevClicked(); });
    page.Home([&menu] { menu.OnHomeClicked(); });
    menu.labelSmallHeader = page.Label({}, Type::Caption).Centered().Tinted(kQuiet).Height(20);

    // The two sides face each other in the middle of the screen, as tall as it allows; the stake
    // takes the other's place until the search begins.
    page.Spacer();
    const Area players = page.Row(kGap).GrowFrom(kPlayersHeight, kPlayersGrowth).Named("Players");
    menu.panelPlayers = players.node();
    menu.playerNode = AddPanelPlayerNode(players).Grow();

    const Area middle = players.Column(kSmallGap);
    middle.Spacer();
    const Area versus = middle.Column(kSmallGap).Width(224).Named("Versus");
    menu.panelVS = versus.node();
    versus.Label("VS", Type::Hero).Centered().Height(64);
    menu.panelTopPriceInfo = AddPanelPriceInfo(versus, "STAKE", FlyingCoins::No).Centered();
    menu.labelXP = versus.Label({}, Type::Number).Tinted(kGold).Centered().Height(28);
    menu.panelInfo = AddPanelInfo(middle).Centered().Hidden();
    middle.Spacer();
    page.Spacer();

    const Area right = players.Stack().Grow();
    menu.panelBet = AddPanelBet(right).Stretch();
    menu.playerNodeOpponent = AddPanelPlayerNode(right).Stretch().Hidden();

    const Area footer = page.Footer();
    menu.buttonHelp = footer.Secondary(
        "HELP", [&menu] { menu.OnHelpClicked(); }, icon::kHelp);
    footer.Spacer();
    menu.panelPriceInfo = AddPanelPriceInfo(footer, "PAID").Hidden();
    menu.buttonNext = footer
                          .Primary(
                              "FIND OPPONENT", [&menu] { menu.OnNextClicked(); }, icon::kForward)
                          .Width(260)
                          .FocusFirst();

    auto& searching =
        menu.GetNode().AddChild("AudioSearching").Add<AudioSource>(LoadAudioClip("ui/Searching"));
    searching.loop = true;
    menu.audioSourceSearching = searching;
    menu.audioClipOpponentFound = LoadAudioClip("ui/OpponentFound");
}

}  // namespace dravelin
