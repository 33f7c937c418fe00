#pragma once

#include <optional>

#include "data/definitions/figure_appearance.h"
#include "data/definitions/ranked_item.h"

namespace dravelin {

/// The kind of slot for which the team editor offers a character.
enum class CharacterType { Goal = 0, Midfielder = 1, Striker = 2 };

/// Who fills a player slot: a plain default character, or a special one that can be bought.
class CharacterDefinition : public ItemDefinition {
public:
    /// Bonuses from 0 to 100. The catalog's values replace those of the content file.
    GameEngineItemAttribute attributeSpeed{"Speed"};
    GameEngineItemAttribute attributeSkill{"Skill"};
    GameEngineItemAttribute attributeShoot{"Shoot"};
    /// Without one, the figure takes the default model of its role.
    std::optional<FigureAppearance> animatedCharacterTemplate;
    FigureEffect kickParticleTemplate = FigureEffect::None;
    FigureEffect runParticleTemplate = FigureEffect::None;
    CharacterType playerType = CharacterType::Goal;
    /// How many player slots hold it now.
    int deployedInstances = 0;

    /// How many more slots the owned copies can fill.
    int deployableCount() const;
    CatalogItem GetCatalogItem(std::string_view catalogVersion) const override;

protected:
    void ParseAttributes() override;
};

}  // namespace dravelin
