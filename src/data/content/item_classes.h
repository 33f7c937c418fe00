#pragma once

#include <memory>
#include <string_view>

#include "data/items/item_definition.h"

namespace dravelin {

/// A new definition of the class that a content file or a catalog record names; null when the game
/// has no such class.
std::unique_ptr<GameEngineItemDefinition> CreateItemDefinition(std::string_view className);

}  // namespace dravelin
