#include "data/screens/season/round_table_panel.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/screens/season_panels.h"
#include "data/seasons/season_manager.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/layout/layout_element.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/scene.h"

namespace dravelin {

void PanelRoundTableEntry::SetGroup(int group) {
    constexpr float kHeadingHeight = 30;
    labelTeam->SetText(fmt::format("GROUP {}", group));
    background->SetColor(kWhite);
    naturalHeight = kHeadingHeight;
    GetNode().Get<LayoutElement>()->SetFixed(kVertical, kHeadingHeight);
}

void PanelRoundTableEntry::SetTeam(TeamDefinition& team, int position) {
    background->SetColor(kClear);
    imageLogo->GetNode().SetActive(true);
    imageLogo->SetTexture(team.logo());
    labelTeam->SetText(
        fmt::format("{}{}. {}", position < 10 ? "  " : "", position, team.nameTeam()));
    labelGames->SetText(std::to_string(team.games));
    labelWin->SetText(std::to_string(team.won));
    labelDraw->SetText(std::to_string(team.draws));
    labelLoss->SetText(std::to_string(team.lost));
    labelPoints->SetText(std::to_string(team.points));
}

void PanelRoundTableEntry::ShowMovement(int places) {
    constexpr Color kUp = Color::Hex(0x00FF00), kDown = Color::Hex(0xFF0000);
    imageRank->GetNode().SetActive(places != 0);
    imageRank->SetTexture(LoadTexture(places > 0 ? theme::icon::kUp : theme::icon::kDown));
    imageRank->SetColor(places > 0 ? kUp : kDown);
}

void PanelRoundTableEntry::Highlight(Color color) {
    panelHighlight->GetNode().SetActive(true);
    panelHighlight->SetColor(color);
}

void PanelRoundTable::SetDivision(const DivisionDefinition& division, const TeamDefinition& user,
                                  const TeamDefinition* opponent) {
    SeasonManager& seasons = *SeasonManager::Instance();
    const TeamList teams = SortedStandings(division, user);
    const int tableSize = division.HasGroups() ? SeasonManager::kGroupSize : std::ssize(teams);
    // Before that, teams only move away from the order of their names.
    const bool showsMovement = seasons.storage.Division(division).Round > 2;
    if (seasons.isKOPhase(division, user)) opponent = nullptr;

    content->DestroyChildren();
    Build([&] {
        for (int i = 0; i < std::ssize(teams); ++i) {
            if (division.HasGroups() && i % tableSize == 0) {
                AddRoundTableEntry(*content).SetGroup(i / tableSize + 1);
            }
            TeamDefinition& team = *teams[i];
            PanelRoundTableEntry& row = AddRoundTableEntry(*content);
            row.SetTeam(team, i % tableSize + 1);
            if (showsMovement) row.ShowMovement(team.rankRelative);
            if (&team == opponent) row.Highlight(PanelRoundTableEntry::kOpponentColor);
            if (&team != &user) continue;
            row.Highlight(PanelRoundTableEntry::kUserColor);
            userRow_ = row.GetNode();
        }
    });
    scrollView->Scroll(ScrollEnd::Beginning, false);
}

void PanelRoundTable::ScrollToUser() {
    if (userRow_) scrollView->SnapToNode(UiRect::Of(*userRow_));
}

bool PanelRoundTable::Scroll(int step) {
    constexpr float kShareOfWindow = 0.7f;
    ScrollRect& scroller = *scrollView->GetNode().Get<ScrollRect>();
    const float window = scroller.Viewport().Height();
    const float overflow = scroller.content->Height() - window;
    if (overflow <= 0) return false;

    const float from = scroller.NormalizedPosition(kVertical);
    const float to = Clamp01(from - static_cast<float>(step) * kShareOfWindow * window / overflow);
    if (std::abs(to - from) * overflow < theme::kSmallGap) return false;
    scrollView->scrollSpeed = scrollView->scrollSpeedOnFocusSelect;
    scrollView->SetVerticalNormalizedPosition(to);
    // The glide would set out from the bottom.
    scroller.SetNormalizedPosition(kVertical, from);
    return true;
}

namespace {

/// How far rows, their type and their crests grow at the most where the card has room to spare.
constexpr float kMostRowStretch = 2;
constexpr float kMostTypeStretch = 4.0f / 3;
constexpr float kMostCrestStretch = 1.2f;

/// How much taller than their natural height the rows stand so that they fill a window that they
/// would leave partly empty: 1 where they fill it or scroll.
float RowStretch(float window, float rowsHeight) {
    if (rowsHeight <= 0) return 1;
    return std::clamp(window / rowsHeight, 1.0f, kMostRowStretch);
}

}  // namespace

void PanelRoundTable::OnLateFrame() {
    if (!scrollView || !content) return;
    std::vector<PanelRoundTableEntry*> rows;
    float rowsHeight = 0;
    for (Node* node : content->Children()) {
        auto* row = node->IsActiveSelf() ? node->Get<PanelRoundTableEntry>() : nullptr;
        if (!row) continue;
        rows.push_back(row);
        rowsHeight += row->naturalHeight;
    }
    const ScrollRect& scroller = *scrollView->GetNode().Get<ScrollRect>();
    const float stretch = RowStretch(scroller.Viewport().Height(), rowsHeight);
    const float type = std::min(stretch, kMostTypeStretch);
    // Setting what a row already has costs a comparison, and lays nothing out again.
    for (PanelRoundTableEntry* row : rows) {
        row->GetNode().Get<LayoutElement>()->SetFixed(kVertical, row->naturalHeight * stretch);
        for (Text* text : row->GetNode().GetAllInChildren<Text>(Search::IncludeInactive)) {
            text->SetFontSize(row->naturalType * type);
        }
        // The crest grows with the type, a little over the edges of its narrow column but clear
        // of the arrow beside it.
        const float crest = std::min(type, kMostCrestStretch);
        Node& logo = row->imageLogo->GetNode();
        if (logo.LocalScale().x != crest) logo.SetLocalScale(Vec3(crest, crest, 1));
    }
}

}  // namespace dravelin
