/*
 * Works out how many copies of a character are still free, and adds stacking and three bonuses to
 * what the base item does.
 */
#include "data/definitions/character_definition.h"

#include <algorithm>

namespace dravelin {

int CharacterDefinition::deployableCount() const {
    // Three uses with one deployed leave 2. Never negative, even when more are deployed than
    // remain.
    return std::max(RemainingUses() - deployedInstances, 0);
}

CatalogItem CharacterDefinition::GetCatalogItem(std::string_view catalogVersion) const {
    CatalogItem record = ItemDefinition::GetCatalogItem(catalogVersion);
    record.IsStackable = true;
    return record;
}

void CharacterDefinition::ParseAttributes() {
    ItemDefinition::ParseAttributes();
    ParseAttribute("Speed", attributeSpeed);
    ParseAttribute("Skill", attributeSkill);
    ParseAttribute("Shoot", attributeShoot);
}

}  // namespace dravelin
