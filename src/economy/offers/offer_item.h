#pragma once

#include "data/items/item_definition.h"

namespace dravelin {

/// An item of the type `ItemType::Offer`: owning an instance of it means being offered something.
class GameEngineOfferItem : public GameEngineItemDefinition {};

}  // namespace dravelin
