#include "match/control/joypad.h"
#include "match/hud/broadcast_style.h"

namespace dravelin {
namespace {

using namespace broadcast;

constexpr float kButtonSize = 116;
/// The areas are larger than the buttons, and touch one another.
constexpr float kAreaSize = 132;

Image* AddButton(Node& pad, std::string name, const char* picture, const char* key, Vec2 place,
                 UiRect*& area) {
    area = &AddRect(pad, name + "Area").Pin(Align::BottomRight, Vec2(kAreaSize), place);
    Image& button = Art(pad, std::move(name), picture, Align::BottomRight, Vec2(kButtonSize));
    button.GetRect()
        .SetPivot(Vec2(0.5f))
        .SetAnchoredPosition(place + Vec2(-kAreaSize, kAreaSize) / 2.0f);
    KeyCap(button.GetNode(), key, Align::TopRight, {-4, -4});
    return &button;
}

}  // namespace

Joypad& BuildJoypad(Node& parent) {
    Node& pad = AddRect(parent, "Joypad").Stretch().GetNode();
    Joypad& joypad = pad.Add<Joypad>();

    joypad.joyBack =
        &Art(pad, "Stick", "hud/stick_base", Align::BottomLeft, {160, 160}, {48, 44}).GetRect();
    Node& stick = joypad.joyBack->GetNode();
    KeyCap(stick, "W A S D", Align::Bottom, {0, -28});
    joypad.joyFront = &Art(stick, "Knob", "hud/stick_knob", Align::Center, {72, 72});

    joypad.button1go =
        AddButton(pad, "Button1", "hud/button_pass", "J", {-16, 16}, joypad.touchArea1);
    joypad.button2go = AddButton(pad, "Button2", "hud/button_shoot", "K", {-16, 16 + kAreaSize},
                                 joypad.touchArea2);
    joypad.button3go = AddButton(pad, "Button3", "hud/button_sprint", "L", {-16 - kAreaSize, 16},
                                 joypad.touchArea3);
    return joypad;
}

}  // namespace dravelin
