#pragma once

#include "ui/menu/game_engine_menu.h"

namespace dravelin {

/// The base of this game's screens and popups. Any of them can listen to the network manager.
class Menu : public GameEngineMenu {};

}  // namespace dravelin
