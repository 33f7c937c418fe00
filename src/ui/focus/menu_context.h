#pragma once

#include "platform/scene/node.h"

namespace dravelin {

class GameEngineMenu;

/// How things stand with the menu around a control that wants to react to a key.
class MenuContext {
public:
    explicit MenuContext(const Node& control);

    /// True outside any menu too.
    bool IsInteractable() const;
    /// Its menu is the current one, or there is neither; and the news feed is not showing.
    bool IsTopLevel() const;
    /// A popup over its menu went in this frame, perhaps by the same key.
    bool WasJustUncovered() const;

private:
    const GameEngineMenu* menu_;
};

}  // namespace dravelin
