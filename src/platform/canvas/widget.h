#pragma once

#include <string>
#include <utility>

#include "platform/canvas/ui_rect.h"

namespace dravelin {

class OverlayList;

/// What a node of the canvas takes over from the groups and clippers on and above it.
struct Inherited {
    /// Screen pixels.
    Rect clip;
    /// Pixels to a canvas unit.
    float canvasScale = 1;
    float alpha = 1;
    bool blocksPointer = true;
};

/// A component that works on its node's rectangle. Whoever overrides a hook calls the base's.
class Widget : public Component {
public:
    /// Gives the node a rectangle when it has none.
    UiRect& GetRect() const;

    /// The canvas asks these three of every running widget.
    virtual void PassDown(Inherited& /*inherited*/) const {}
    virtual void Draw(const Inherited& /*inherited*/, OverlayList& /*list*/) {}
    virtual bool CatchesPointerAt(Vec2 /*screenPoint*/) const { return false; }

    void OnCreate() override { GetRect(); }

protected:
    /// Assigns, and tells whether that changed anything.
    template <class T>
    static bool Change(T& field, T value) {
        if (field == value) return false;
        field = std::move(value);
        return true;
    }

private:
    mutable Handle<UiRect> rect_;
};

/// A new last child that fills `parent` and carries a `T`.
template <std::derived_from<Widget> T, class... Args>
T& AddWidget(Node& parent, std::string name, Args&&... args) {
    Node& node = AddRect(parent, std::move(name)).Stretch().GetNode();
    return node.Add<T>(std::forward<Args>(args)...);
}

}  // namespace dravelin
