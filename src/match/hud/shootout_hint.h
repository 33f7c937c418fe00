#pragma once

#include <string>

#include "match/control/joypad.h"
#include "platform/scene/component.h"

namespace dravelin {

class Game;
class Image;
class Text;

/// Tells a player, on each kick of a shoot-out that is his to take or to save, that it is his and
/// how to make it, with the controls of the device in use. The taker's hint shows only from the
/// moment at which his press counts, and its clock runs down to the moment at which the kick is
/// played for him.
class ShootoutHint : public Component {
public:
    enum class Role { Taker, Keeper };
    /// The last seconds of the taker's time, in which the clock warns.
    static constexpr float kHurrySeconds = 3;

    static std::string TextFor(Role role, ControlDevice device);

    void OnFrame() override;
    /// The share of the taker's time that is left, from 1 down to 0.
    float TimeLeft() const;
    bool IsHurrying() const { return TimeLeft() * TimeSpan() <= kHurrySeconds; }

    Role role = Role::Taker;
    const Game* game = nullptr;
    /// Active while the hint shows.
    Node* bar = nullptr;
    Text* text = nullptr;
    /// The taker's clock, along the foot of the bar; none for the keeper.
    Image* clock = nullptr;

private:
    static float TimeSpan();
    /// The input slot of the human player whose kick or save it is now, or -1.
    int SlotNow() const;
    void ShowClock();
};

/// Hidden, in the style of the other hints.
ShootoutHint& BuildShootoutHint(Node& hud, const Game& game, ShootoutHint::Role role);

}  // namespace dravelin
