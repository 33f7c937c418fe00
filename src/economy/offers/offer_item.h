#pragma once

#include "data/items/item_definition.h"

namespace dravelin {

/// An item of the type `ItemType::Offer`: owning an instance of it means being offered something.
class GameEngineOfferItem : public GameEngineItemDefinition {
public:
    // An offer is eligible once its pictures are loaded, which this class does not do.

    /// After every inventory in which the player holds it.
    virtual void Prepare() {}
    virtual bool IsEgliable(bool /*forOfferButton*/) const { return false; }
    virtual bool ShouldPopup() const { return false; }
};

}  // namespace dravelin
