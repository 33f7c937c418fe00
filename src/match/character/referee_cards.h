#pragma once

#include "match/character/animated_character.h"

namespace dravelin {

enum class CardColor { Yellow, Red };

/// Puts a card into the model's right hand, inactive.
Node& AddRefereeCard(GameEngineAnimatedCharacter& referee, CardColor color);

}  // namespace dravelin
