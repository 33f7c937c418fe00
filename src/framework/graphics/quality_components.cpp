/*
 * Compares the quality level with an inclusive range on creation and removes or disables parts of
 * the scene when it falls outside.
 */
#include "framework/graphics/quality_components.h"

namespace dravelin {

bool QualityRange::HoldsCurrentLevel() const {
    const auto level = GameEngineQuality::Instance()->GetQualityLevelEnum();
    // Levels compare in enum order: a minimum of Medium shuts out Low.
    return level >= minimumQualityLevel && level <= maximumQualityLevel;
}

void GameEngineDestroyComponentsOnQuality::OnCreate() {
    if (HoldsCurrentLevel()) return;
    for (const Handle<Component>& component : components) {
        if (component) component->Destroy();
    }
}

void GameEngineDestroyObjectOnQuality::OnCreate() {
    if (HoldsCurrentLevel()) return;
    if (justDisable) {
        GetNode().SetActive(false);
    } else {
        GetNode().Destroy();
    }
}

}  // namespace dravelin
