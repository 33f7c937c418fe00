#pragma once

#include <vector>

#include "platform/canvas/controls/selectable.h"
#include "platform/scene/node.h"

namespace dravelin {

/// The base of every screen and popup.
class GameEngineMenu : public Component {
public:
    /// The controls that may take the focus when the menu opens.
    std::vector<Handle<Selectable>> initialSelectables;
    void RemoveInitialSelectable(const Selectable* selectable) {
        if (selectable) std::erase(initialSelectables, selectable);
    }

    bool IsOpen() const { return isOpen_; }
    void SetIsOpen(bool open) { isOpen_ = open; }
    bool IsInteractable() const { return GetNode().IsActive() && !IsSpinnerActive(); }
    bool IsSpinnerActive() const { return false; }
    bool NotificationIsShown() const { return false; }

private:
    bool isOpen_ = false;
};

}  // namespace dravelin
