#pragma once

#include <span>
#include <vector>

#include "framework/core/defs.h"
#include "platform/canvas/controls/selectable.h"

namespace dravelin {

class Button;
class Text;

using SelectableList = std::vector<Handle<Selectable>>;

/// Sits beside a `Selectable`. It shows the focus while a controller is connected, and may decide
/// where moves and a confirm take the focus.
class GameEngineFocusable : public Component, public SelectionListener {
public:
    // Navigation

    /// Moves follow the lists below instead of the canvas's own search.
    bool overideStandardNavigation = false;
    bool selectableIfNotInteractable = false;
    /// The first that can take the focus gets it.
    SelectableList up, down, left, right;
    /// Its first entry takes the focus after a submit.
    SelectableList confirm;
    /// Searches in that direction when no listed target can take the focus.
    bool upAuto = false, downAuto = false, leftAuto = false, rightAuto = false;
    /// Both belong to the menu, while a popup covers it.
    bool disableNavigation = false;
    NavigationMode savedNavigation = NavigationMode::Automatic;

    // Look, read at creation. With a switch on and its list empty, the parts are found on the node,
    // else below it.

    bool highlightText = true;
    std::vector<Handle<Text>> highlightTextObjects;
    bool highlightImage = false;
    std::vector<Handle<Graphic>> highlightImageObjects;
    /// Shows the child named "Focus".
    bool activateFocusObject = false;
    std::vector<Handle<Node>> activableObjects;
    Color colorNormal = Defs::kGameEngineFocusDefaultColorNormal;
    Color colorFocus = Defs::kGameEngineFocusDefaultColorFocus;

    // The flashing parts' alpha swings from `flashMin` to 1 + `flashMin`, times `flashMultiplier`.

    bool flashFocusText = true, flashFocusImage = true, flashFocusObject = true;
    float flashMin = Defs::kGameEngineFocusDefaultFlashMin;
    /// Radians a second.
    float flashSpeed = Defs::kGameEngineFocusDefaultFlashSpeed;
    float flashMultiplier = Defs::kGameEngineFocusDefaultFlashMultiplier;

    Handle<Selectable> selectable;
    /// It has the focus, and a controller is connected.
    bool isSelected = false;
    Event<> onSelect;

    /// Whether that control, which may be null, can take the focus.
    static bool IsSelectable(const Selectable* candidate);
    static Selectable* FirstSelectable(std::span<const Handle<Selectable>> candidates);

    /// Each makes `next` the list's only entry, or empties the list for null.
    void SetNavigation(MoveDirection direction, Selectable* next);
    void SetNavigationUp(Selectable* next) { SetNavigation(MoveDirection::Up, next); }
    void SetNavigationDown(Selectable* next) { SetNavigation(MoveDirection::Down, next); }
    void SetNavigationLeft(Selectable* next) { SetNavigation(MoveDirection::Left, next); }
    void SetNavigationRight(Selectable* next) { SetNavigation(MoveDirection::Right, next); }
    void SetNavigationConfirm(Selectable* next);

    /// Takes on the focused look; it does not move the focus.
    void Select();
    static void FocusSelectable(const Selectable* next);
    /// Answers the one that took the focus, or null.
    static Selectable* FocusNextSelectable(std::span<const Handle<Selectable>> candidates);
    void FocusAutoSelectable(MoveDirection direction) const;
    static void InvokeButtonClick(Button& button);

    void OnSelect() override { Select(); }
    void OnDeselect() override;
    void OnUpdateSelected() override;
    void OnMove(MoveDirection direction) override;

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override { switchFocusOnLateTo_ = nullptr; }
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    SelectableList& Targets(MoveDirection direction);
    void CollectHighlightedParts();
    void ApplyHighlight();
    void Flash();
    bool IsConfirmed() const;

    std::vector<Handle<Graphic>> listTextObjects_, listImageObjects_;
    std::vector<Handle<Node>> listFocusObjects_;
    float flashTime_ = 0;
    Handle<Node> switchFocusOnLateTo_;
};

/// Points one move from the control at `to`. Nothing for no control, or one that takes no focus.
void LinkMove(Selectable* from, MoveDirection direction, Selectable* to);

}  // namespace dravelin
