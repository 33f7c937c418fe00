#pragma once

#include <optional>

#include "platform/canvas/events/listeners.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"

namespace dravelin {

/// The one selected node of all canvases, and the keys and sticks that act on it.
class Selection : public Service {
public:
    static Selection& Get() { return Engine::Get<Selection>(); }

    /// It stays selected while it is inactive, and is null once it is destroyed.
    Node* Selected() const { return selected_.Get(); }
    /// Tells the old node, then the new one. Selecting the selected node does nothing.
    void Select(Node* node);

    /// As if the node were selected and confirmed.
    static void Submit(Node& node);
    /// As if the node were selected and `direction` pressed.
    static void Move(Node& node, MoveDirection direction);

    /// False holds back move, submit and cancel.
    bool navigationEnabled = true;

    /// Hands on this frame's `NavigationInput`. The canvas calls it in `Phase::Interface`.
    void Update();

private:
    /// The held direction, in the frames in which it is to act.
    std::optional<MoveDirection> RepeatMove(Vec2 stick);

    Handle<Node> selected_;
    std::optional<MoveDirection> heldDirection_;
    float secondsToRepeat_ = 0;
};

}  // namespace dravelin
