#include "menus/pickers/panel_team_stats.h"
#include "menus/pickers/team_card.h"
#include "menus/result/result_panels.h"
#include "menus/widgets/rank_status.h"
#include "ui/theme/theme.h"
#include "ui/widgets/currency_label.h"

namespace dravelin {

using namespace theme;

namespace {

/// A flag's shape, as large as the cards of the stake, the search and the result leave room for.
constexpr Vec2 kTeamLogoSize{96, 64};
constexpr float kSearchStageHeight = 152;
constexpr Vec2 kSearchRingSize{136, 136};
constexpr Vec2 kSearchPictureSize{88, 88};
/// The scorer's picture, and the shirt opposite it.
constexpr float kScorerPlateWidth = 200;
constexpr float kScorerAttributesWidth = 360;

}  // namespace

Element<PanelResultsStat> AddPanelResultsStat(Box parent, std::string caption) {
    const auto row = parent.Row(kSmallGap).Named("PanelResultsStat");
    auto& stat = row.node().Add<PanelResultsStat>();
    // The names of the figures as large as a line of text, not a caption: on a 4:3 screen the
    // smallest type reads as barely a third of the figures beside it.
    // The three share the row, so that the figures keep room also where the players' cards of a
    // battle stand beside them.
    stat.labelLeft = row.Label("0", Type::Number).Aligned(Align::Right).Grow();
    row.Label(std::move(caption), Type::Strong).Tinted(kQuiet).Centered().Grow(2);
    stat.labelRight = row.Label("0", Type::Number).Aligned(Align::Left).Grow();
    return stat;
}

PanelResultsTopPlayer& AddPanelResultsTopPlayer(Node& parent) {
    const auto face = Box(parent).Panel().Named("PanelResultsTopPlayer");
    auto& card = face.node().Add<PanelResultsTopPlayer>();
    // In the middle of the page, which is as high as the screen allows.
    face.Spacer();
    // The picture at the left and the shirt at the right frame what is said of the scorer, which
    // stands in the middle however wide the card is.
    const auto columns = face.Row(kMargin);

    const auto stage = columns.Shape(SunkenStyle(kCardRadius)).Width(kScorerPlateWidth);
    stage.Art(picture::kRays);
    card.imageBackground = stage.Art();
    card.imagePreview = stage.Art(picture::kPlayer).Stretch(Insets::All(kGap));

    const auto about = columns.Column(kSmallGap).Grow().Centered();
    about.Label("TOP SCORER", Type::Caption).Centered();
    card.labelTitle = about.Label("1 GOAL", Type::Title).Tinted(kGold).Centered().Height(40);
    const auto who = about.Row(kSmallGap).Height(44).Centered();
    card.imageTeamLogo = AddTeamLogo(who).Width(44);
    card.labelPlayerName = who.Label({}, Type::Heading).Verbatim();
    // On a line of its own, so that the name keeps its room on a narrow card.
    const auto pill = about.Pill().Size(96, 40);
    pill.Icon(icon::kShirt, 24);
    card.labelPlayerNo = pill.Label("0", Type::Number).Grow();
    card.panelShirtPill = pill.node();
    card.labelCharacterName = about.Label({}, Type::Subheading).Tinted(kSky).Centered().Verbatim();
    card.panelAttributes = about.Column(4).Width(kScorerAttributesWidth).Grow();

    const auto actions = about.Row(kSmallGap).Height(kTouchSize).Centered();
    const auto players = [&card] {
        if (card.onPlayersClicked) card.onPlayersClicked();
    };
    // Each says what the team editor's GET PLAYERS tab, which both open, offers for this scorer:
    // new players beside the rival's, and better ones for the player's own team.
    card.buttonNew = actions.TextButton("GET NEW PLAYERS", Tone::Coral, players, icon::kPlus);
    card.buttonUpgrade = actions.TextButton("UPGRADE YOUR TEAM", Tone::Gold, players, icon::kUp);

    const auto shirt =
        columns.Shape(SunkenStyle(kCardRadius)).Width(kScorerPlateWidth).Named("Shirt").Hidden();
    const auto back = shirt.Column(0).Stretch(Insets::All(kGap));
    const auto kit = back.Stack().Grow();
    kit.Art(picture::kKitShirtEdge).Stretch().Tinted(kQuiet);
    card.imageShirt = kit.Art(picture::kKitShirt).Stretch();
    card.labelShirtNo = back.Label("0", Type::BigNumber).Centered().Height(48);
    card.panelShirt = shirt.node();
    face.Spacer();
    return card;
}

Element<PanelPlayerNode> AddPanelPlayerNode(Box parent) {
    // In the middle of a card that is higher than what it shows, as while it looks for an opponent.
    const auto face = parent.Panel().Named("PanelPlayerNode").Centered();
    auto& node = face.node().Add<PanelPlayerNode>();
    // As high as the logo, and nothing while the card looks for an opponent, which hides both.
    const auto team = face.Row(kSmallGap);
    node.imageTeamLogo = AddTeamLogo(team).Size(kTeamLogoSize.x, kTeamLogoSize.y);
    node.labelTeamName = team.Label({}, Type::Heading).Grow().Verbatim();
    node.panelTeamStats = AddPanelTeamStats(face);

    const auto line = face.Column(kSmallGap).Named("Player");
    node.panelPlayer = line;
    line.Divider();
    const auto player = line.Row(kSmallGap).Height(72);
    const auto portrait = player.Stack().Size(64, 64);
    node.imagePlayer = portrait.Art(picture::kPlayer);
    node.imageCountry = portrait.Art().Pin(Align::BottomRight, {30, 20});
    const auto about = player.Column(2).Grow().Aligned(Align::Left);
    node.labelPlayerName = about.Label({}, Type::Strong).Verbatim();
    const auto rank = about.Stack().Size(40, 40);
    node.rankStatus = BuildRankStatus(rank.node());
    // On a line of its own, so that the name keeps its size beside the picture.
    node.labelBet = face.Amount().Height(40).Hidden();

    // Stands in for the team and the player while the card looks for an opponent.
    const auto search = face.Column(kSmallGap).Named("Search").Hidden();
    node.panelSearch = search;
    const auto stage = search.Shape(SunkenStyle(kCardRadius)).Height(kSearchStageHeight);
    stage.Art(picture::kRays);
    node.imageSearchRing = stage.Art(picture::kBusy).Pin(Align::Center, kSearchRingSize);
    node.imageSearch = stage.Art(picture::kPlayer).Pin(Align::Center, kSearchPictureSize);
    search.Label("SEARCHING...", Type::Heading).Centered().Height(32);
    node.labelSearchNote = face.Label({}, Type::Body).Centered().Hidden();
    node.defaultPlayerPicture = LoadTexture(picture::kPlayer);
    node.searchPics = {LoadTexture(picture::kPlayer), LoadTexture(picture::kFriends),
                       LoadTexture(picture::kRanking)};
    return node;
}

}  // namespace dravelin
