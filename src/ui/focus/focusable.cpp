/*
 * Gives a control its look under controller focus and decides where the focus goes next. `Select`,
 * `OnDeselect` and the enable hooks keep `isSelected`, from which `ApplyHighlight` sets colours
 * and focus objects, and `OnFrame` pulses them while it is set. `OnMove` tries the listed targets
 * of a direction before it searches for a neighbour. A confirming press is noted in `OnFrame` and
 * carried out in `OnLateFrame`.
 */
#include "ui/focus/focusable.h"

#include <array>

#include "framework/audio/audio.h"
#include "framework/core/game_engine.h"
#include "framework/input/input.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/events/selection.h"
#include "platform/canvas/text/text.h"
#include "ui/focus/menu_context.h"
#include "ui/menu/game_engine_menu.h"

namespace dravelin {
namespace {

using Graphics = std::vector<Handle<Graphic>>;

GameEngineInput& Input() { return *GameEngineInput::Instance(); }

/// The texts, or all other graphics: the node's own, else those below it.
Graphics FindGraphics(Node& node, bool texts) {
    Graphics found;
    for (Graphic* graphic : node.GetAllInChildren<Graphic>(Search::IncludeInactive)) {
        if ((dynamic_cast<Text*>(graphic) != nullptr) != texts) continue;
        // A match on the node itself is the whole answer, even if others were found before it.
        if (&graphic->GetNode() == &node) return {graphic};
        found.emplace_back(graphic);
    }
    return found;
}

void Paint(const Graphics& graphics, Color color) {
    for (const auto& graphic : graphics) {
        if (graphic) graphic->SetColor(color);
    }
}

Graphic* GraphicOf(const Handle<Node>& node) { return node ? node->Get<Graphic>() : nullptr; }

// Null gives an empty list and not a list with a null in it; `OnFrame` relies on that when it asks
// whether `confirm` is empty.
SelectableList ListOf(Selectable* only) { return only ? SelectableList{only} : SelectableList{}; }

}  // namespace

void GameEngineFocusable::OnCreate() {
    selectable = GetNode().Get<Selectable>();
    // A control that is for the pointer only stays so.
    if (selectable && overideStandardNavigation &&
        selectable->navigation.mode != NavigationMode::None) {
        // Only `line` is carried over, and the other navigation settings fall back to their
        // defaults, which leaves the moves to `OnMove`.
        selectable->navigation = {.mode = NavigationMode::Explicit,
                                  .line = selectable->navigation.line};
    }
    CollectHighlightedParts();
}

void GameEngineFocusable::OnDestroy() {
    if (auto* menu = GetNode().GetInParents<GameEngineMenu>()) {
        menu->RemoveInitialSelectable(selectable.Get());
    }
}

// Look

void GameEngineFocusable::CollectHighlightedParts() {
    // In each of the three groups, objects that were listed by hand win; the search runs only if
    // the flag is set and the list is empty.
    listTextObjects_.assign(highlightTextObjects.begin(), highlightTextObjects.end());
    if (highlightText && listTextObjects_.empty()) listTextObjects_ = FindGraphics(GetNode(), true);

    listImageObjects_ = highlightImageObjects;
    if (highlightImage && listImageObjects_.empty()) {
        listImageObjects_ = FindGraphics(GetNode(), false);
    }

    listFocusObjects_ = activableObjects;
    if (activateFocusObject && listFocusObjects_.empty()) {
        if (Node* child = GetNode().FindChild("Focus")) listFocusObjects_ = {child};
    }
    // The focus marker must not take the pointer from the control that it marks.
    for (const auto& object : listFocusObjects_) {
        if (Graphic* graphic = GraphicOf(object)) graphic->catchesPointer = false;
    }
}

// Without a controller the focus is not shown, and `isSelected` keeps the value it had; a caller
// that needs it cleared does so first, as `OnUpdateSelected` does.
void GameEngineFocusable::Select() {
    if (Input().IsControllerConnected()) {
        isSelected = true;
        onSelect.Raise();
        flashTime_ = 1;
        // Gives the focus objects their first alpha before `ApplyHighlight` makes them visible.
        Flash();
    }
    ApplyHighlight();
}

void GameEngineFocusable::OnDeselect() {
    if (GameEngine::isQuitting()) return;
    isSelected = false;
    ApplyHighlight();
}

// A controller may come or go while this has the focus, and the keyboard becomes one with its first
// key. Another part of the control may have handed the focus on in this same update.
void GameEngineFocusable::OnUpdateSelected() {
    if (Selection::Get().Selected() != &GetNode()) return;
    if (isSelected == Input().IsControllerConnected()) return;
    isSelected = false;
    Select();
}

// `OnDisable` cleared the flag, so a control that still has the focus when it comes back is
// selected anew, with `onSelect` raised again.
void GameEngineFocusable::OnEnable() {
    if (!isSelected && Selection::Get().Selected() == &GetNode()) return Select();
    ApplyHighlight();
}

void GameEngineFocusable::OnDisable() {
    isSelected = false;
    ApplyHighlight();
}

void GameEngineFocusable::ApplyHighlight() {
    for (const auto& object : listFocusObjects_) {
        if (object) object->SetActive(isSelected);
    }
    const Color color = isSelected ? colorFocus : colorNormal;
    // Listed images are painted even without `highlightImage`, but texts only with
    // `highlightText`.
    if (highlightText) Paint(listTextObjects_, color);
    Paint(listImageObjects_, color);
}

void GameEngineFocusable::Flash() {
    // The sine is brought into 0 to 1, so alpha swings between `flashMin` and `flashMin` + 1,
    // times the multiplier: with 0.5 for both, from 0.25 to 0.75.
    const float alpha = (flashMin + (std::sin(flashTime_ * flashSpeed) + 1) / 2) * flashMultiplier;
    if (flashFocusText) Paint(listTextObjects_, colorFocus.WithAlpha(alpha));
    if (flashFocusImage) Paint(listImageObjects_, colorFocus.WithAlpha(alpha));
    if (!flashFocusObject) return;
    for (const auto& object : listFocusObjects_) {
        if (Graphic* graphic = GraphicOf(object)) graphic->SetAlpha(alpha);
    }
}

// Moves

bool GameEngineFocusable::IsSelectable(const Selectable* candidate) {
    // A control that is not interactable can still take the focus if its own `GameEngineFocusable`
    // allows it.
    if (!candidate || !candidate->GetNode().IsActive()) return false;
    if (candidate->IsInteractableSelf()) return true;
    const auto* focusable = candidate->GetNode().Get<GameEngineFocusable>();
    return focusable && focusable->selectableIfNotInteractable;
}

Selectable* GameEngineFocusable::FirstSelectable(std::span<const Handle<Selectable>> candidates) {
    for (const auto& candidate : candidates) {
        if (IsSelectable(candidate.Get())) return candidate.Get();
    }
    return nullptr;
}

SelectableList& GameEngineFocusable::Targets(MoveDirection direction) {
    // The order must match the numbers of `MoveDirection`, as must that of `searches` in `OnMove`.
    // The array is temporary, but the reference is to the member itself.
    return *std::array{&left, &up, &right, &down}[static_cast<std::size_t>(direction)];
}

// Replaces the whole list; null empties it, which leaves the direction to the automatic search if
// that is on.
void GameEngineFocusable::SetNavigation(MoveDirection direction, Selectable* next) {
    Targets(direction) = ListOf(next);
}

void GameEngineFocusable::SetNavigationConfirm(Selectable* next) { confirm = ListOf(next); }

void GameEngineFocusable::OnMove(MoveDirection direction) {
    if (disableNavigation || !overideStandardNavigation) return;
    // The search is a fallback for when none of the listed targets can take the focus.
    if (FocusNextSelectable(Targets(direction))) return;
    const std::array searches{leftAuto, upAuto, rightAuto, downAuto};
    if (searches[static_cast<std::size_t>(direction)]) FocusAutoSelectable(direction);
}

void GameEngineFocusable::FocusSelectable(const Selectable* next) {
    if (IsSelectable(next)) Input().SelectObject(&next->GetNode());
}

Selectable* GameEngineFocusable::FocusNextSelectable(
    std::span<const Handle<Selectable>> candidates) {
    Selectable* next = FirstSelectable(candidates);
    FocusSelectable(next);
    return next;
}

void GameEngineFocusable::FocusAutoSelectable(MoveDirection direction) const {
    if (selectable) FocusSelectable(selectable->FindNeighbor(direction));
}

// Confirming

void GameEngineFocusable::InvokeButtonClick(Button& button) { Selection::Submit(button.GetNode()); }

bool GameEngineFocusable::IsConfirmed() const {
    if (!Input().GetButtonDown("UISubmit", GameEngineInput::kAnyPlayer)) return false;
    if (!Input().IsObjectSelected(&GetNode(), false)) return false;
    if (selectable && !selectable->IsInteractableSelf()) return false;
    const MenuContext menu(GetNode());
    // A press meant for a menu above, or the one that has just closed it, must not confirm here as
    // well.
    return menu.IsInteractable() && menu.IsTopLevel() && !menu.WasJustUncovered();
}

void GameEngineFocusable::OnFrame() {
    if (isSelected) {
        // Unscaled time keeps the pulse going at its pace when the game's time is slowed or
        // stopped.
        flashTime_ += Time::Delta(TimeBase::Unscaled);
        Flash();
    }
    if (confirm.empty() || !IsConfirmed()) return;
    GameEngineAudio::Instance()->Click(false);
    // Only the first target counts here, with no move on to the next as in `FocusNextSelectable`.
    // The click has sounded even if that target cannot take the focus.
    if (IsSelectable(confirm.front().Get())) switchFocusOnLateTo_ = confirm.front()->GetNode();
}

// Not at once, or the target would answer the same press.
void GameEngineFocusable::OnLateFrame() {
    // The note is cleared before the focus moves, so one press moves it once.
    if (switchFocusOnLateTo_) Input().SelectObject(std::exchange(switchFocusOnLateTo_, {}).Get());
}

// Does nothing if `from` is null or has no `GameEngineFocusable`, so callers can link optional
// controls without checks; a null `to` removes the link.
void LinkMove(Selectable* from, MoveDirection direction, Selectable* to) {
    if (!from) return;
    if (auto* focusable = from->GetNode().Get<GameEngineFocusable>()) {
        focusable->SetNavigation(direction, to);
    }
}

}  // namespace dravelin
