#pragma once

#include <functional>
#include <string>

#include "platform/canvas/controls/button.h"

namespace dravelin {

class GameEngineMenu;

/// Dims the pitch, and answers the menu's centred card.
Node& AddMatchCard(GameEngineMenu& menu, Vec2 size);
/// A row along the card's lower edge, which its active buttons share.
Node& AddButtonRow(Node& card);
/// The first active button of a menu takes the focus.
Button& AddMatchButton(GameEngineMenu& menu, Node& row, std::string caption, bool main,
                       std::function<void()> onClick);

}  // namespace dravelin
