#pragma once

#include "platform/canvas/events/listeners.h"
#include "platform/canvas/graphics/graphic.h"

namespace dravelin {

class Selectable;

/// Whether a setter raises the control's change event.
enum class Notify { Yes, No };

enum class NavigationMode {
    /// Moves do nothing; neither a spatial search nor a press selects it.
    None,
    /// A move follows its link if it has a usable one, else it goes to the nearest control.
    Automatic,
    /// A move follows its link or does nothing.
    Explicit,
};

struct Navigation {
    NavigationMode mode = NavigationMode::Automatic;
    Handle<Selectable> left, up, right, down;
    /// The line of a form that it stands on. A move finds it anywhere along that.
    Handle<UiRect> line;
};

/// A control that can be pressed and can hold the selection. It is hit through the graphics on and
/// below its node.
class Selectable : public Widget, public PointerListener, public SelectionListener {
public:
    /// A later one hides an earlier one.
    enum class State { Normal, Hovered, Selected, Pressed, Disabled };

    /// The own switch, which alone gives the disabled look.
    bool IsInteractableSelf() const { return interactable_; }
    void SetInteractable(bool interactable);
    /// The own switch and those of the groups above.
    bool IsInteractable() const;

    Navigation navigation;
    void Select();
    bool IsSelected() const;
    /// The nearest running, interactable control in that direction on the screen, or null. A move
    /// leaves a clipped list only at its end, and enters one only where it shows.
    Selectable* FindNeighbor(MoveDirection direction) const;

    State GetState() const { return state_; }
    /// For a look of one's own.
    Event<State> onStateChanged;
    /// The plain look: this graphic is darkened while pressed and dimmed while disabled.
    void SetTintTarget(Graphic* graphic);

    void OnEnable() override { UpdateState(); }
    void OnDisable() override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnSelect() override { UpdateState(); }
    void OnDeselect() override { UpdateState(); }
    void OnMove(MoveDirection direction) override;

protected:
    bool CanAct() const { return IsRunning() && IsInteractable(); }
    /// Looks pressed for a moment, as the answer to a key.
    void FlashPressed();

private:
    State FindState() const;
    void UpdateState();

    Handle<Graphic> tintTarget_;
    State state_ = State::Normal;
    bool interactable_ = true;
    bool flashing_ = false;
    int pointersInside_ = 0;
    int pointersDown_ = 0;
};

}  // namespace dravelin
