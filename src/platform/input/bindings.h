#pragma once

#include <string>
#include <vector>

#include "platform/input/controls.h"

namespace dravelin {

/// Every action can be read both as a button and as an axis.
struct ActionDefinition {
    std::string name;
    int id = 0;
};

struct Binding {
    std::string action;
    Control control;
    /// -1 for a control that pushes the action's axis the negative way.
    float sign = 1;
};

/// Bindings that are switched on and off together. One map may mix kinds of device.
struct ControlMap {
    std::string category;
    int categoryId = 0;
    int layoutId = 0;
    std::vector<Binding> bindings;
};

/// The actions that fill `NavigationInput`.
struct NavigationActions {
    std::string horizontal;
    std::string vertical;
    std::string submit;
    std::string cancel;
};

/// The game's controls. Every player has all the maps, and all begin switched on.
struct InputBindings {
    int playerCount = 4;
    std::vector<ActionDefinition> actions;
    std::vector<ControlMap> maps;
    NavigationActions navigation;
};

}  // namespace dravelin
