#pragma once

#include "data/definitions/team_definition.h"
#include "menus/pickers/preview_stand.h"
#include "ui/scroll/scroll_indicators.h"
#include "ui/theme/box.h"

namespace dravelin {

/// Pages through a team's kits on a preview figure, by swipe or by its two arrows. The arrows are
/// controls of their own, so that the arrow keys walk past the picker to its neighbours.
class ChangeDress : public Component, public DragListener {
public:
    /// The host activates its node while the picker is in view.
    Handle<PreviewStand> stand;
    Handle<GameEngineAnimatedCharacter> character;
    Handle<GameEngineScrollIndicators> scrollIndicators;
    Handle<Selectable> buttonPrev, buttonNext;
    /// A swipe covers more screen pixels than this.
    int fastSwipeThreshold = 10;

    TeamDefinition* teamDefinition = nullptr;
    MaterialRef selectedDress;
    /// The user has turned to another kit.
    std::function<void()> onDressChanged;

    /// Puts a player of the team, whose kits get their textures, on the stand.
    void SetTeam(TeamDefinition& team);
    /// The first kit stands in for one that the team does not have.
    void SetSelectedDress(const MaterialRef& material);
    void SetDress(int index);
    void NextDress() { TurnDress(1); }
    void PrevDress() { TurnDress(-1); }
    void TurnDress(int step);

    /// For a model with a plain material each for shirt, pants and socks.
    static void SetColor(GameEngineAnimatedCharacter& character, Color colPants, Color colShirt,
                         Color colSocks, bool isGoalie);

    void OnBeginDrag(const PointerEvent& event) override { positionOnDragStart_ = event.position; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnCreate() override { scrollIndicators->SetPage(0, 0); }

private:
    std::optional<int> IndexOf(const MaterialRef& material) const;

    bool startDrag_ = true;
    Vec2 positionOnDragStart_{0};
};

/// Fills the room that it gets, best at least 200 by 240 units.
theme::Element<ChangeDress> AddChangeDress(theme::Box parent);

}  // namespace dravelin
