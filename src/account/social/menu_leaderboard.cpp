/*
 * Fills the rankings screen and the rows it uses. Opening the menu copies the tournaments, builds
 * one row per ranking that applies to the player and starts a repeating clock. The first row made,
 * and later any clicked row, goes through Rebuild, which clears the old prizes and countdown and
 * asks the board panel for new data. OnLeaderboardDone then takes the reset time from the panel
 * and shows the prizes. The clock, Rebuild and OnLeaderboardDone share activeTournament and
 * nextReset, and the countdown shows only while both are set.
 */
#include "account/social/menu_leaderboard.h"

#include <fmt/core.h>

#include "account/login/panel_profile.h"
#include "account/player_account.h"
#include "account/social/panel_leaderboard.h"
#include "data/profile/game_profile.h"
#include "framework/audio/audio.h"
#include "framework/helpers/clock_text.h"
#include "menus/header/menu_header.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text.h"
#include "platform/system/clock.h"
#include "ui/focus/focusable.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"
#include "ui/scroll/scroll_view.h"
#include "ui/widgets/optional_parts.h"

namespace dravelin {
namespace {

using Tournament = PlayerAccountTitleDataTournamentConfiguration;

/// Prize lines show only for a tournament that pays at least this many places.
constexpr std::size_t kPrizeLines = 3;
constexpr float kClockInterval = 0.5f;

PlayerAccount& Account() { return *PlayerAccount::Instance(); }

void Click() { GameEngineAudio::Instance()->Click(false); }

using parts::SetText;
using parts::Show;

}  // namespace

// A ranking's row

void RankingNode::SetRanking(const PlayerAccountTitleDataRanking& ranking, const std::string& info,
                             const Tournament* /*tournament*/, const TextureRef& subSprite) {
    SetText(labelName, ranking.Name);
    SetText(labelInfo, info);
    Show(labelInfo, !info.empty());
    if (imageStatistics) {
        // The match is exact, so a type such as "daily" or an empty one takes the default picture.
        const TextureRef& sprite = ranking.Type == "Daily"    ? spriteDaily
                                   : ranking.Type == "Weekly" ? spriteWeekly
                                   : ranking.Type == "League" ? spriteLeague
                                                              : spriteDefault;
        imageStatistics->SetTexture(sprite);
    }
    if (imageSub) {
        imageSub->SetTexture(subSprite);
        // A row without a badge hides the image. BuildRankingNodes sets a badge only for the
        // league row.
        Show(imageSub, static_cast<bool>(subSprite));
    }
}

void RankingNode::SetSelected(bool selected) {
    selected_ = selected;
    Show(imageSelected, selected);
}

// A match of an event

void HistoryEntry::SetResult(int result, int score, int opponentScore) {
    // Written before the range check: an unknown result still shows its score, such as "2 : 1",
    // but keeps the previous colour and result text.
    SetText(labelScore, fmt::format("{} : {}", score, opponentScore));
    // The table is static and shared, while the colours belong to each entry, so it holds member
    // pointers that are resolved against this entry below.
    struct Look {
        Color HistoryEntry::*color;
        const char* text;
    };
    // The position is the result code, so the order must stay lose, draw, win: a result of 2 picks
    // colorWin and "WIN".
    static constexpr Look kLooks[] = {{&HistoryEntry::colorLose, "LOSE"},
                                      {&HistoryEntry::colorDraw, "DRAW"},
                                      {&HistoryEntry::colorWin, "WIN"}};
    if (result < 0 || result >= static_cast<int>(std::size(kLooks))) return;
    const Look& look = kLooks[result];
    if (imageBackground) imageBackground->SetColor(this->*look.color);
    SetText(textResult, look.text);
}

void HistoryEntry::UpdateProfile() {
    if (avatarURL.empty()) return;
    // The picture comes through a callback. An empty one leaves the placeholder icon and its tint
    // as they are.
    GameEnginePlayerAccount::GetAvatarFromURL(avatarURL, Guarded([this](const TextureRef& picture) {
                                                  if (picture && imageProfile) {
                                                      imageProfile->SetTexture(picture);
                                                      // In its own colours, not the icon's tint.
                                                      imageProfile->SetColor(kWhite);
                                                  }
                                              }));
}

// The screen

std::string MenuLeaderboard::ResetTimeText(std::chrono::seconds left) {
    // For example, 183845 seconds are 2 days (172800) and 11045 more, which read 03:04:05. With no
    // full day left, the text carries the clock alone.
    const DaysAndClockText span = DaysAndClock(left);
    if (span.days > 0) {
        return fmt::format("Top players will receive prizes in {} days and {}", span.days,
                           span.clock);
    }
    return "Top players will receive prizes in " + span.clock;
}

void MenuLeaderboard::OnCreate() {
    Menu::OnCreate();
    location = "Leaderboard";
    menuHeader = FindMenu<MenuHeader>();
}

void MenuLeaderboard::OnMenuOpen() {
    Menu::OnMenuOpen();
    Show(panelResetDetails, false);
    for (const Handle<Text>& label : {labelRank1, labelRank2, labelRank3, labelResetTime}) {
        SetText(label, "");
    }
    // Must be copied before BuildRankingNodes, which takes the daily and weekly tournaments from
    // this member.
    tournaments = Account().titleData.Tournaments;
    activeTournament.reset();
    // This choice lasts only if no row gets built; otherwise Rebuild replaces it with the first
    // row's tournament, which may be none.
    if (const Tournament* league =
            GameProfile::Instance()->rankDefinition.GetTournamentForLeague()) {
        activeTournament = *league;
    } else if (tournaments) {
        activeTournament = tournaments->DailyTournament;
    }
    BuildRankingNodes();
    clock_.Cancel();
    clock_ = Every(kClockInterval, kClockInterval, [this] { UpdateTime(); });
}

void MenuLeaderboard::OnMenuClose() {
    clock_.Cancel();
    Menu::OnMenuClose();
}

// Reads the content's children afresh, in their order, and passes over nodes that are not
// rankings. The pointers are not owned, and BuildRankingNodes destroys the nodes behind them.
std::vector<RankingNode*> MenuLeaderboard::RankingRows() const {
    std::vector<RankingNode*> rows;
    if (!rankingsContent) return rows;
    for (Node* child : rankingsContent->Children()) {
        if (auto* row = child->Get<RankingNode>()) rows.push_back(row);
    }
    return rows;
}

void MenuLeaderboard::BuildRankingNodes() {
    if (rankingsContent) rankingsContent->DestroyChildren();
    // Title data always lists the rankings; without them there is nothing to choose from.
    const auto& rankings = Account().titleData.Rankings;
    if (!rankings) return;
    RankDefinition& ranks = GameProfile::Instance()->rankDefinition;
    RankingNode* first = nullptr;
    const PlayerAccountTitleDataRanking* firstRanking = nullptr;
    std::optional<Tournament> firstTournament;
    for (const PlayerAccountTitleDataRanking& ranking : rankings->Statistics) {
        std::string info = ranking.Info;
        std::optional<Tournament> tournament;
        TextureRef sub;
        if (ranking.Type == "Daily") {
            // Without tournament data the row is still made. Its board can be opened, but has no
            // prizes or countdown.
            if (tournaments) tournament = tournaments->DailyTournament;
        } else if (ranking.Type == "Weekly") {
            if (tournaments) tournament = tournaments->WeeklyTournament;
        } else if (ranking.Type == "League") {
            // Only the player's own league has a board to show.
            const Tournament* league = ranks.GetTournamentForLeague();
            // Leagues are told apart by statistic name. With three leagues listed, the two that
            // differ from the player's are skipped and get no row.
            if (!league || league->StatisticName != ranking.StatisticName) continue;
            tournament = *league;
            info += " (YOUR LEAGUE)";
            sub = ranks.GetRankInfo(Account().userProfile.xp()).league.sprite;
        }
        RankingNode* row = AddRankingNode(ranking, info, tournament, sub);
        // The first row made, not the first ranking listed: if the list starts with another
        // league, the ranking after it can be the one that opens.
        if (row && !first) {
            first = row;
            firstRanking = &ranking;
            firstTournament = tournament;
        }
    }
    if (first) Rebuild(*firstRanking, *first, firstTournament);
    // Has to follow Rebuild, which sets the back button's Down link to null; in the other order
    // the link to the first row would be lost.
    LinkRankings();
    if (scrollViewRankings) scrollViewRankings->Scroll(ScrollEnd::Beginning, false);
}

RankingNode* MenuLeaderboard::AddRankingNode(const PlayerAccountTitleDataRanking& ranking,
                                             const std::string& info,
                                             std::optional<Tournament> tournament,
                                             const TextureRef& subSprite) {
    if (!rankingsContent || !rankingTemplate) return nullptr;
    RankingNode& row = rankingTemplate(*rankingsContent);
    row.SetRanking(ranking, info, tournament ? &*tournament : nullptr, subSprite);
    row.SetSelected(false);
    if (row.button) {
        // The ranking and tournament are captured by value, so a later click does not depend on
        // the title data or on the locals of the loop that made the row. The row itself is
        // captured by reference.
        row.button->onClick.Subscribe(row, [this, &row, ranking, tournament] {
            Click();
            Rebuild(ranking, row, tournament);
        });
    }
    return &row;
}

void MenuLeaderboard::LinkRankings() {
    if (scrollViewRankings) scrollViewRankings->RebuildNavigation();
    const std::vector<RankingNode*> rows = RankingRows();
    // With no rows, or no button on the first, the title bar's links are left alone.
    if (rows.empty() || !rows.front()->button) return;
    LinkMove(rows.front()->button.Get(), MoveDirection::Up, buttonBack.Get());
    LinkMove(buttonBack.Get(), MoveDirection::Down, rows.front()->button.Get());
    // The two buttons of the title bar lie far apart, with nothing between them to move over.
    LinkMove(buttonBack.Get(), MoveDirection::Right, buttonHome.Get());
    LinkMove(buttonHome.Get(), MoveDirection::Left, buttonBack.Get());
    LinkMove(buttonHome.Get(), MoveDirection::Down, rows.front()->button.Get());
}

void MenuLeaderboard::Rebuild(const PlayerAccountTitleDataRanking& ranking, RankingNode& node,
                              std::optional<Tournament> tournament) {
    // Clearing every row first keeps a single mark, also when the chosen row is the one already
    // marked.
    for (RankingNode* row : RankingRows()) row->SetSelected(false);
    node.SetSelected(true);
    // The clock keeps ticking while the board loads. With nextReset empty, UpdateTime hides the
    // countdown instead of running on with the previous board's time.
    nextReset.reset();
    SetText(labelResetTime, "");
    Show(labelResetTime, false);
    for (const Handle<Text>& label : {labelRank1, labelRank2, labelRank3}) Show(label, false);
    LinkMove(buttonBack.Get(), MoveDirection::Down, nullptr);
    activeTournament = std::move(tournament);
    Show(panelResetDetails, false);
    UpdateTime();
    ShowSpinner("LOADING...");
    SetText(labelLeaderboardHeader, ranking.Header);
    // Without a panel no answer would come to take the spinner down, so it goes here.
    if (!panelLeaderboard) return HideSpinner();
    panelLeaderboard->UpdateLeaderboard(*this, ranking.StatisticName, {}, false, true,
                                        Guarded([this] { OnLeaderboardDone(); }));
}

// Runs when the panel reports back. The panel is known to be set, since Rebuild returns early
// without one.
void MenuLeaderboard::OnLeaderboardDone() {
    HideSpinner();
    nextReset = panelLeaderboard->nextReset;
    if (const auto rows = panelLeaderboard->Rows(); !rows.empty()) {
        LinkMove(rows.front()->Control(), MoveDirection::Up, buttonBack.Get());
    }
    // Ranks is indexed from zero, so place 1 earns prizes[0]. A tournament that pays five places
    // shows the first three; one that pays two shows no prize lines.
    if (activeTournament && activeTournament->Ranks.size() >= kPrizeLines) {
        const std::vector<int>& prizes = activeTournament->Ranks;
        SetText(labelRank1, "#1 will earn " + std::to_string(prizes[0]));
        SetText(labelRank2, "#2 will earn " + std::to_string(prizes[1]));
        SetText(labelRank3, "#3 will earn " + std::to_string(prizes[2]));
        for (const Handle<Text>& label : {labelRank1, labelRank2, labelRank3}) Show(label, true);
        Show(panelResetDetails, true);
    }
    // A reset time opens the panel too, so the countdown can show for a tournament with fewer than
    // three paid places.
    if (nextReset) Show(panelResetDetails, true);
    // Brings the countdown up at once rather than at the next tick.
    UpdateTime();
}

void MenuLeaderboard::UpdateTime() {
    if (!nextReset || !activeTournament) return Show(labelResetTime, false);
    // The cast cuts towards zero, so 59.9 seconds left count as 59.
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(
        *nextReset - Engine::Get<Clock>().UtcNow());
    SetText(labelResetTime, ResetTimeText(left));
    Show(labelResetTime, true);
}

void MenuLeaderboard::OnBackClicked() {
    Click();
    if (menuManager) menuManager->BackMenu();
}

void MenuLeaderboard::OnHomeClicked() {
    Click();
    // The cast gives null both when there is no manager and when it is of another type; either way
    // only the click sounds.
    if (auto* manager = dynamic_cast<MenuManager*>(menuManager.Get())) {
        manager->ShowMenu(manager->menuGameMode.Get());
    }
}

}  // namespace dravelin
