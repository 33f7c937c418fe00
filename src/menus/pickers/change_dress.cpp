/*
 * Turns through a team's kits and puts the chosen material on the preview figure. SetTeam has to
 * come first, since SetDress uses both the team and the figure it stores; a kit must then be set,
 * because SetTeam leaves selectedDress as it was. Arrows and swipes meet in TurnDress, the one
 * path that calls onDressChanged.
 */
#include "menus/pickers/change_dress.h"

#include "framework/audio/audio.h"
#include "platform/render/drawables/skinned_drawable.h"

namespace dravelin {

void ChangeDress::SetTeam(TeamDefinition& team) {
    teamDefinition = &team;
    team.LoadDressTextures();
    character = stand->ShowPlayerOf(team);
}

void ChangeDress::SetSelectedDress(const MaterialRef& material) {
    SetDress(IndexOf(material).value_or(0));
}

void ChangeDress::SetDress(int index) {
    const auto& kits = teamDefinition->materialDresses;
    scrollIndicators->SetPage(index, static_cast<int>(kits.size()));
    selectedDress = kits.at(index);
    character->meshRenderer->SetMaterial(selectedDress);
}

void ChangeDress::TurnDress(int step) {
    GameEngineAudio::Instance()->Click(false);
    const std::optional<int> index = IndexOf(selectedDress);
    if (!index) return;
    const int count = static_cast<int>(teamDefinition->materialDresses.size());
    // Adding count keeps the sum from going negative: with 4 kits, stepping back from 0 gives (0 -
    // 1 + 4) % 4 = 3.
    SetDress((*index + step + count) % count);
    if (onDressChanged) onDressChanged();
}

std::optional<int> ChangeDress::IndexOf(const MaterialRef& material) const {
    if (!teamDefinition) return std::nullopt;
    const auto& kits = teamDefinition->materialDresses;
    const auto found = std::ranges::find(kits, material);
    if (found == kits.end()) return std::nullopt;
    return static_cast<int>(found - kits.begin());
}

void ChangeDress::OnDrag(const PointerEvent& event) {
    if (std::exchange(startDrag_, false)) positionOnDragStart_ = event.position;
}

void ChangeDress::OnEndDrag(const PointerEvent& event) {
    startDrag_ = true;
    // A drag from x 300 to 250 gives 50, above the default threshold of 10, so the next kit comes;
    // exactly 10 does nothing.
    const float leftwards = positionOnDragStart_.x - event.position.x;
    if (std::abs(leftwards) <= static_cast<float>(fastSwipeThreshold)) return;
    leftwards > 0 ? NextDress() : PrevDress();
}

void ChangeDress::SetColor(GameEngineAnimatedCharacter& character, Color colPants, Color colShirt,
                           Color colSocks, bool isGoalie) {
    Drawable& mesh = *character.meshRenderer;
    // A goalie's model with 5 materials is painted in slots 2, 3 and 4, other figures in 1, 2 and
    // 3; slots that the mesh lacks are skipped.
    std::size_t section = isGoalie && mesh.materials.size() > 4 ? 2 : 1;
    // Black would melt into the figure's limbs.
    const auto paintNext = [&](Color color, float grey) {
        if (section >= mesh.materials.size()) return;
        mesh.OwnMaterial(section++).color = color == kBlack ? Color{grey, grey, grey, 1} : color;
    };
    paintNext(colShirt, 0.3f);
    paintNext(colPants, 0.2f);
    paintNext(colSocks, 0.3f);
}

}  // namespace dravelin
