#include "match/control/tutorial.h"

#include "framework/input/input.h"
#include "platform/canvas/graphics/image.h"

namespace dravelin {
namespace {

std::string PicturesFor(std::string_view controller) {
    if (controller == "Keyboard") return "controls/keyboard";
    // This kind has its sticks side by side.
    if (controller.find("Shield") != std::string_view::npos) return "controls/pad_level";
    return "controls/pad_offset";
}

}  // namespace

void Tutorial::UpdateController() {
    const auto controller = GameEngineInput::Instance()->ExplainedControllerName();
    spriteRenderer->SetEnabled(controller.has_value());
    if (!controller) return;
    spriteOffense = LoadTexture(PicturesFor(*controller) + "_offense");
    spriteDefense = LoadTexture(PicturesFor(*controller) + "_defense");
    SetMode(offense_);
}

void Tutorial::SetMode(bool offense) {
    offense_ = offense;
    spriteRenderer->SetTexture(offense ? spriteOffense : spriteDefense);
}

Tutorial& BuildTutorial(Node& parent) {
    Image& picture = AddWidget<Image>(parent, "Tutorial", nullptr, Image::Fit::Contain);
    picture.GetRect().Pin(Align::TopRight, {330, 160}, {-24, -104});
    picture.catchesPointer = false;
    Tutorial& tutorial = picture.GetNode().Add<Tutorial>();
    tutorial.spriteRenderer = &picture;
    return tutorial;
}

}  // namespace dravelin
