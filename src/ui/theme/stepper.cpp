#include "ui/focus/focusable.h"
#include "ui/theme/box.h"

namespace dravelin::theme {
namespace {

class SideMoves : public Component, public SelectionListener {
public:
    explicit SideMoves(std::function<void(int)> onStep) : onStep_(std::move(onStep)) {}

    void OnMove(MoveDirection direction) override {
        if (!GetNode().Get<Selectable>()->IsInteractable()) return;
        if (direction == MoveDirection::Left) onStep_(-1);
        if (direction == MoveDirection::Right) onStep_(1);
    }

private:
    std::function<void(int)> onStep_;
};

}  // namespace

Element<Button> Box::Stepper(std::function<void(int)> onStep, Arrows arrows) const {
    const auto frame = Shape({.fill = kClear}).Named("Stepper").Stretch();
    auto& button = frame.node().Add<Button>();
    Dress(button, *frame, kControlRadius);
    frame->catchesPointer = false;
    frame.node().Add<SideMoves>(onStep);
    auto& focusable = *frame.node().Get<GameEngineFocusable>();
    focusable.leftAuto = focusable.rightAuto = false;

    const auto addArrow = [&](std::string_view art, Align side, int step) {
        IconButton(
            art, [onStep, step] { onStep(step); }, Tone::Night)
            .Pin(side, {kTouchSize, 64}, {static_cast<float>(-step) * kSmallGap, kMargin})
            ->navigation.mode = NavigationMode::None;
    };
    if (arrows == Arrows::Yes) {
        addArrow(icon::kBack, Align::Left, -1);
        addArrow(icon::kForward, Align::Right, 1);
    }
    return button;
}

}  // namespace dravelin::theme
