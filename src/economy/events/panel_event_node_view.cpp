#include "economy/events/panel_event_node.h"
#include "menus/pickers/panel_team_stats.h"
#include "online/challenges/menu_online_challenges.h"
#include "platform/canvas/canvas_group.h"
#include "ui/theme/box.h"
#include "ui/widgets/currency_label.h"
#include "ui/widgets/sprite_resource.h"

namespace dravelin {

using namespace theme;

namespace {

constexpr float kFactIcon = 40;
constexpr float kLogoHeight = 140;
constexpr float kArrowWidth = 56;

void AddTeam(Box row, Handle<GameEngineSpriteResource>& logo, Handle<Text>& name,
             Handle<PanelTeamStats>& stats) {
    const auto team = row.Column(kSmallGap).Grow().Centered();
    logo = team.Art().Height(kLogoHeight).node().Add<GameEngineSpriteResource>();
    name = team.Label({}, Type::Heading).Centered().Height(32);
    stats = AddPanelTeamStats(team);
}

/// The two teams face to face.
void AddTeams(PanelEventNode& node, Box body) {
    const auto teams = body.Row(kGap);
    AddTeam(teams, node.imageTeamHomeLogo, node.labelTeamHomeName, node.panelTeamStatsHome);
    teams.Label("VS", Type::Title).Width(64).Centered();
    AddTeam(teams, node.imageTeamAwayLogo, node.labelTeamAwayName, node.panelTeamStatsAway);
}

/// The match's length, difficulty and experience, and the video that helps.
void AddFacts(PanelEventNode& node, Box body) {
    const auto facts = body.Row(kGap).Height(kTouchSize).Centered();
    node.imageTime = facts.Icon({}, kFactIcon);
    node.labelTime = facts.Label({}, Type::Strong);
    node.imageDifficulty = facts.Icon({}, kFactIcon);
    node.labelDifficulty = facts.Label({}, Type::Strong);
    node.labelXP = facts.Tag({}, Tone::Sky);
    // Named for what the video brings, as on the hub.
    node.buttonWatchVideo =
        facts
            .Secondary(
                "FREE COINS", [&node] { node.OnWatchVideoClicke(); }, icon::kVideo)
            .Named("WatchVideo");
}

/// The player's place on the event's board and what it pays.
void AddStanding(PanelEventNode& node, MenuOnlineChallenges& host, Box body) {
    const auto stats = body.Row(kGap).Height(kTouchSize).Named("PanelEventStats");
    node.panelEventStats = stats.node();
    const auto rank = stats.Pill().Named("PanelRank");
    node.panelRank = rank.node();
    rank.Label("YOUR PLACE", Type::Caption);
    node.labelEventRank = rank.Label({}, Type::Number).Tinted(kGold);
    const auto prize = stats.Row(kSmallGap).Grow().Named("PanelPrize");
    node.panelPrize = prize.node();
    node.labelEventPrizeFront = prize.Label({}, Type::Note).Aligned(Align::Right).Grow();
    node.labelEventPrize = prize.Amount(Type::Strong);
    node.labelEventPrizeBack = prize.Label({}, Type::Note).Aligned(Align::Left);
    node.buttonEventStats =
        stats
            .Secondary(
                "PRIZES", [&host] { host.OnEventPrizesClicked(); }, icon::kTrophy)
            .Named("EventStats");
}

/// Over the card once the event is played: the goals, the place and the prize it gave.
void AddPlayed(PanelEventNode& node, Box page) {
    const auto played = page.Shape(SunkenStyle(kCardRadius))
                            .Stretch(Insets{kGap * 9, kGap, kGap * 9, kGap})
                            .Named("PanelPlayed")
                            .Hidden();
    node.panelPlayed = played.node();
    const auto playedLine = played.Column(kSmallGap).Stretch(Insets::All(kGap));
    playedLine.Tag("PLAYED", Tone::Lime).Height(28);
    const auto goals = playedLine.Row(kSmallGap).Height(28);
    goals.Label("GOALS", Type::Caption).Grow();
    node.labelPlayedGoalDifference = goals.Label("-", Type::Number);
    const auto place = playedLine.Row(kSmallGap).Height(28);
    place.Label("PLACE", Type::Caption).Grow();
    node.labelPlayedRank = place.Label("-", Type::Number);
    const auto money = playedLine.Row(kSmallGap).Height(28);
    money.Label("PRIZE", Type::Caption).Grow();
    node.labelPlayedPrizeMoney = money.Amount(Type::Number);
}

}  // namespace

PanelEventNode& AddPanelEventNode(Node& content, MenuOnlineChallenges& host) {
    const Box pages(content);
    const auto page = pages.Stack().Named("PanelEventNode");
    auto& node = page.node().Add<PanelEventNode>();
    node.menuOnlineChallenges = &host;
    node.canvasGroup = &page.node().Add<CanvasGroup>();

    const auto card = page.Panel(Tone::Panel).Stretch(Insets::Symmetric(kSmallGap, 0));
    // The whole card takes a tap, which starts its event.
    card->catchesPointer = true;
    const auto line = card.Row(kGap).Grow();
    node.buttonPrevEvent = line.IconButton(icon::kBack, [&host] { host.SelectPrevEvent(); })
                               .Width(kArrowWidth)
                               .Named("PrevEvent");
    const auto body = line.Column(kSmallGap).Grow();
    node.buttonNextEvent = line.IconButton(icon::kForward, [&host] { host.SelectNextEvent(); })
                               .Width(kArrowWidth)
                               .Named("NextEvent");

    // The teams, the match's facts and the player's place, spread over a tall page rather than
    // leaving empty bands above and below, since the flags are as large as the width allows.
    body.Spacer();
    AddTeams(node, body);
    body.Spacer();
    AddFacts(node, body);
    AddStanding(node, host, body);
    body.Spacer();

    AddPlayed(node, page);
    return node;
}

}  // namespace dravelin
