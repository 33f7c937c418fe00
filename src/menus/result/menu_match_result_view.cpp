#include "economy/coins/panel_price_info.h"
#include "menus/header/menu_header.h"
#include "menus/options/teach_hints.h"
#include "menus/pickers/team_card.h"
#include "menus/result/menu_match_result.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/layout/layout_element.h"
#include "platform/canvas/text/text.h"
#include "platform/canvas/ui_rect.h"
#include "ui/focus/focusable.h"
#include "ui/scroll/snap_scroll_view.h"
#include "ui/shapes/ui_particle_effect.h"
#include "ui/theme/theme.h"

namespace dravelin {

using namespace theme;

namespace {

/// With room under the score for the line of a shoot-out.
constexpr float kShootoutHeight = 24;
constexpr float kScoreHeight = 112 + kShootoutHeight;
constexpr float kCrestSize = 88;
constexpr float kPlayerCardWidth = 250;
constexpr float kPrizeWidth = 240;
/// Room for a trophy's name, as "FIRST WIN", and its coins.
constexpr float kTrophyCoinsWidth = 200;
/// Room for "OFFLINE", the widest that the prize's amount says.
constexpr float kPrizeAmountWidth = 96;
/// Seconds that the results stand before the finger shows how to turn them.
constexpr float kSwipeHintDelay = 3;
/// As high as the carousel's page dots, and narrower than its narrowest pages.
constexpr Vec2 kSwipeLane = {320, 12};

void AddSide(Box score, Handle<Image>& logo, Handle<Text>& name, bool left) {
    const auto side = score.Row(kGap).Grow();
    if (!left) side.Spacer();
    const auto crest = AddTeamLogo(side).Size(kCrestSize, kCrestSize);
    logo = crest;
    name = side.Label({}, Type::Title).Verbatim().Grow().Aligned(left ? Align::Left : Align::Right);
    if (!left) crest.node().MoveToLast();
}

void AddScore(MenuMatchResult& menu, Box page) {
    const auto score = page.Row(kGap).Named("PanelResultsScore").Height(kScoreHeight);
    menu.panelResultsScore = score;
    AddSide(score, menu.imageTeamLogoLeft, menu.labelTeamNameLeft, true);
    const auto middle = score.Column(4).Width(340).Centered();
    menu.labelResult = middle.Label({}, Type::Heading).Tinted(kGold).Centered().Height(44);
    const auto bar = middle.SlantedBar(Tone::Lime).Size(200, 56);
    menu.labelScore = bar.Label({}, Type::BigNumber).Tinted(kNight).Centered();
    menu.labelShootout =
        middle.Label({}, Type::Strong).Tinted(kSky).Centered().Height(kShootoutHeight).Hidden();
    AddSide(score, menu.imageTeamLogoRight, menu.labelTeamNameRight, false);
}

/// Keeps the prize's coin right under the coin of the header's balance, within the title bar, so
/// that the coins of the payout rise straight from the one into the other, beside both amounts,
/// and pass over nothing else.
class PrizeUnderTheBalance : public Component {
public:
    explicit PrizeUnderTheBalance(MenuMatchResult& menu) : menu_(menu) {}

    void OnLateFrame() override {
        const PanelPriceInfo* prize = menu_.panelPriceInfo.Get();
        const MenuHeader* header = menu_.menuHeader.Get();
        if (!prize || !prize->imageCoin || !header || !header->imageCoins) return;
        UiRect& panel = UiRect::Of(GetNode());
        const Rect bar = UiRect::Of(*GetNode().Parent()).ScreenRect();
        const Rect drawn = panel.ScreenRect();
        const float shift = UiRect::Of(header->imageCoins->GetNode()).ScreenRect().Center().x -
                            UiRect::Of(prize->imageCoin->GetNode()).ScreenRect().Center().x;
        const float to = std::clamp(drawn.min.x + shift, bar.min.x, bar.max.x - drawn.Size().x);
        const float move = (to - drawn.min.x) / Canvas::PixelsPerUnit();
        if (std::abs(move) > 0.5f) {
            panel.SetAnchoredPosition(panel.AnchoredPosition() + Vec2(move, 0));
        }
    }

private:
    MenuMatchResult& menu_;
};

Template Sparkle(std::string_view art, float size) {
    return [art, size](Node& node) { Box(node).Art(art).Pin(Align::Center, {size, size}); };
}

/// Stars that burst from the score and fall away.
Handle<GameEngineUIParticleEffect> AddCelebration(Box over, std::string name, Template particle) {
    const auto origin = over.Stack().Named(std::move(name)).Pin(Align::Center, {1, 1});
    auto& effect = origin.node().Add<GameEngineUIParticleEffect>();
    effect.particleTemplate = std::move(particle);
    return effect;
}

void AddStatistics(MenuMatchResult& menu, Box pages) {
    const auto plate = pages.Panel().Named("PanelResultsStats");
    menu.panelResultsStats = plate;
    const auto rows = plate.Column(2).Grow();
    menu.resultStatGoals = AddPanelResultsStat(rows, "GOALS").Grow();
    menu.resultStatPossession = AddPanelResultsStat(rows, "POSSESSION").Grow();
    menu.resultStatShots = AddPanelResultsStat(rows, "SHOTS ON GOAL").Grow();
    menu.resultStatPasses = AddPanelResultsStat(rows, "PASSES").Grow();
    menu.resultStatPassesCompleted = AddPanelResultsStat(rows, "PASSES COMPLETED").Grow();
    menu.resultStatCorners = AddPanelResultsStat(rows, "CORNERS").Grow();
    menu.resultStatPenalties = AddPanelResultsStat(rows, "PENALTIES").Grow();
}

void AddFooter(MenuMatchResult& menu, const Page& page) {
    const auto footer = page.Footer();
    // A battle's prize and refund are paid out too, so the prize stands apart from the single
    // player's panel.
    menu.panelSinglePlayer = footer.Row(kSmallGap).Named("PanelSinglePlayer");
    footer.Spacer();
    menu.buttonTeamManager = footer.Secondary(
        "GET PLAYERS", [&menu] { menu.OnTeamManagerClicked(); }, icon::kShirt);
    menu.buttonNext = footer
                          .Primary(
                              "CONTINUE", [&menu] { menu.OnNextClicked(); }, icon::kForward)
                          .FocusFirst();
    // The focus waits there while the prize is counted, rather than on a page's arrow, so that
    // Enter goes on as soon as the way on opens.
    menu.buttonNext->GetNode().GetOrAdd<GameEngineFocusable>().selectableIfNotInteractable = true;
}

}  // namespace

void BuildMenuMatchResult(MenuMatchResult& menu) {
    const Page page(menu, "MATCH RESULT");
    page.Back([&menu] { menu.OnBackClicked(); });
    const auto tools = page.Bar();
    menu.labelHeaderCenter = tools.Label({}, Type::Subheading).Tinted(kSky);
    // In the title bar, under the header's balance, so that the coins fly only over the gap
    // between the two rather than over the result or the statistics. The note above stands
    // there instead when nothing is paid.
    const Box bar = *tools.node().Parent();
    const auto prize = AddPanelPriceInfo(bar, "PRIZE");
    const float height = prize.node().Get<LayoutElement>()->Wish(kVertical).preferred;
    menu.panelPriceInfo = prize.Pin(Align::Center, {kPrizeWidth, height});
    // As wide as the longest amount, and read from its coin on: a count that loses a digit moves
    // neither the coin nor the coins that rise from it.
    Text& amount = *menu.panelPriceInfo->labelPrice;
    amount.GetNode().GetOrAdd<LayoutElement>().SetFixed(kHorizontal, kPrizeAmountWidth);
    amount.SetAlign(Align::Left);
    menu.panelPriceInfo->GetNode().Add<PrizeUnderTheBalance>(menu);
    // Right beside the prize, and moving with it.
    const auto trophy = AddPanelPriceInfo(prize, "TROPHY", FlyingCoins::No);
    menu.panelTrophyCoins =
        trophy.Pin(Align::Right, {kTrophyCoinsWidth, height}, {kTrophyCoinsWidth + kSmallGap, 0})
            .Hidden();
    page.Home([&menu] { menu.OnHomeClicked(); });

    // Behind the results, so that the stars fly around them.
    menu.particleSystemWon = AddCelebration(page, "ParticleSystemWon", Sparkle(picture::kStar, 28));
    menu.particleSystemStars =
        AddCelebration(page, "ParticleSystemStars", Sparkle(picture::kStar, 18));
    AddScore(menu, page);
    const auto body = page.Row(kGap).Grow();
    menu.panelPlayerNodeLeft = AddPanelPlayerNode(body).Width(kPlayerCardWidth).Hidden();
    const auto stage = body.Stack().Grow();
    const auto pages = stage.Carousel(1, Box::Arrows::Yes);
    menu.scrollView = pages;
    menu.panelContent = pages.Content().node();
    AddStatistics(menu, pages.Content());
    const auto turn = stage.Stepper([view = &*pages](int step) { view->SelectNeighbor(step); });
    turn->onClick.Subscribe(menu, [&menu] { menu.OnSubmitClicked(); });
    // Along the page dots and in the middle, where the finger hides none of the results' words
    // nor the captions of the buttons below.
    const auto lane = stage.Stack().Named("SwipeLane").Pin(Align::Bottom, kSwipeLane);
    menu.panelTeachSwipe = AddPanelTeachSwipe(lane, "TeachSwipeResults", kSwipeHintDelay,
                                              PanelTeachSwipe::Direction::RightToLeft);
    menu.panelGaveUp =
        stage.EmptyNotice("You gave up, so the match counts as lost.", picture::kBall).node();
    menu.panelGaveUp->SetActive(false);
    menu.panelPlayerNodeRight = AddPanelPlayerNode(body).Width(kPlayerCardWidth).Hidden();
    menu.topPlayerTemplate = [](Node& parent) -> PanelResultsTopPlayer& {
        return AddPanelResultsTopPlayer(parent);
    };

    AddFooter(menu, page);

    menu.audioClipWon = LoadAudioClip("ui/Reward");
    menu.audioClipDrawn = LoadAudioClip("ui/Notice");
    menu.audioClipLost = LoadAudioClip("crowd/Groan");
}

}  // namespace dravelin
