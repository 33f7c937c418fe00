/*
 * Hangs a thin coloured box on the referee's right hand and returns its node, which stays hidden
 * until the caller activates it.
 */
#include "match/character/referee_cards.h"

#include "platform/render/drawables/drawable.h"
#include "platform/render/mesh_builder.h"

namespace dravelin {

Node& AddRefereeCard(GameEngineAnimatedCharacter& referee, CardColor color) {
    const bool red = color == CardColor::Red;
    // The right hand's node must be set by now. A further call adds another card beside the first.
    Node& card = referee.transformRightHand->AddChild(red ? "RedCard" : "YellowCard");
    card.SetLocalPosition({0.157f, 0.033f, 0.086f});
    card.SetLocalRotation(FromEuler(0, 158, 79));
    card.SetActive(false);
    // Unlit, so that it is never a dull yellow with the sun behind it.
    card.Add<Drawable>(MeshBuilder().Box({0, 0.03f, 0.02f}, {0.24f, 0.34f, 0.012f}).Build(),
                       MakeMaterial({.name = card.name,
                                     .shader = Shader::Unlit,
                                     .color = Color::Hex(red ? 0xF0222F : 0xFFDD1F)}));
    return card;
}

}  // namespace dravelin
