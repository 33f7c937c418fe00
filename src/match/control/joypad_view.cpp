/*
 * Builds the on-screen stick and three buttons under one Joypad node and fills in the pointers
 * that its frame code works with. The two full-screen corners have to exist first, because the
 * stick hangs from one and the buttons from the other, and scaling a corner draws its controls
 * towards that side of the screen. Touch areas, pictures, key names and fade groups stay separate
 * so that each can be tested, scaled or faded by itself.
 */
#include "match/control/joypad.h"
#include "match/hud/broadcast_style.h"
#include "platform/canvas/canvas_group.h"

namespace dravelin {
namespace {

using namespace broadcast;

constexpr float kButtonSize = 116;
/// The areas are larger than the buttons, and touch one another.
constexpr float kAreaSize = 132;

// The whole screen, to be scaled about one of its lower corners.
UiRect& AddCorner(Node& pad, std::string name, Vec2 corner) {
    return AddRect(pad, std::move(name)).Stretch().SetPivot(corner);
}

Image* AddButton(Joypad& joypad, std::string name, const char* picture, const char* key, Vec2 place,
                 UiRect*& area) {
    // The areas shrink with the buttons, so that a touch presses the button it lands on.
    Node& corner = joypad.buttonsCorner->GetNode();
    area = &AddRect(corner, name + "Area").Pin(Align::BottomRight, Vec2(kAreaSize), place);
    Image& button = Art(corner, std::move(name), picture, Align::BottomRight, Vec2(kButtonSize));
    // The centred pivot lets a pressed button shrink about its middle. For a `place` of (-16, 16)
    // that middle is (-82, 82), the middle of the area as well.
    button.GetRect()
        .SetPivot(Vec2(0.5f))
        .SetAnchoredPosition(place + Vec2(-kAreaSize, kAreaSize) / 2.0f);
    // Joypad::SetCompact scales these caps by the inverse of the corner's scale, so a cap left out
    // of the list would shrink with its button.
    joypad.keyCaps.push_back(&KeyCap(button.GetNode(), key, Align::TopRight, {-4, -4}));
    return &button;
}

}  // namespace

Joypad& BuildJoypad(Node& parent) {
    Node& pad = AddRect(parent, "Joypad").Stretch().GetNode();
    Joypad& joypad = pad.Add<Joypad>();
    joypad.stickCorner = &AddCorner(pad, "StickCorner", {0, 0});
    joypad.buttonsCorner = &AddCorner(pad, "ButtonsCorner", {1, 0});

    joypad.joyBack = &Art(joypad.stickCorner->GetNode(), "Stick", "hud/stick_base",
                          Align::BottomLeft, {160, 160}, {48, 44})
                          .GetRect();
    Node& stick = joypad.joyBack->GetNode();
    joypad.keyCaps.push_back(&KeyCap(stick, "W A S D", Align::Bottom, {0, -28}));
    joypad.joyFront = &Art(stick, "Knob", "hud/stick_knob", Align::Center, {72, 72});

    joypad.button1go =
        AddButton(joypad, "Button1", "hud/button_pass", "J", {-16, 16}, joypad.touchArea1);
    joypad.button2go = AddButton(joypad, "Button2", "hud/button_shoot", "K", {-16, 16 + kAreaSize},
                                 joypad.touchArea2);
    joypad.button3go = AddButton(joypad, "Button3", "hud/button_sprint", "L", {-16 - kAreaSize, 16},
                                 joypad.touchArea3);
    const std::array<Image*, 3> buttons{joypad.button1go, joypad.button2go, joypad.button3go};
    // Entry 0 is the stick and 1 to 3 are the buttons, the same order in which
    // Joypad::KeepControlsOutOfTheWay indexes them.
    joypad.fades[0] = &stick.Add<CanvasGroup>();
    for (int i = 0; i < 3; ++i) joypad.fades[i + 1] = &buttons[i]->GetNode().Add<CanvasGroup>();
    for (CanvasGroup* fade : joypad.fades) fade->blocksPointer = false;
    return joypad;
}

}  // namespace dravelin
