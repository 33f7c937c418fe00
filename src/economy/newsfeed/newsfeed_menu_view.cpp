#include "economy/newsfeed/newsfeed_menu.h"
#include "platform/audio/audio_source.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/graphics/image.h"
#include "ui/focus/key_handler.h"
#include "ui/theme/theme.h"

namespace dravelin {

using namespace theme;

namespace {

/// Navigation is off while the feed shows, so the cancel key reaches the close button directly,
/// once the button works.
void CloseByKey(Button& button) {
    auto& handler = button.GetNode().Add<GameEngineKeyHandler>();
    handler.keys = {"UICancel"};
    handler.onlyIfSelected = false;
    handler.onlyIfMenuIsTopLevel = false;
    handler.invokeFromButton = true;
}

void AddClose(GameEngineNewsfeedMenu& menu, Box picture, Align corner, Handle<Button>& button,
              Handle<CanvasGroup>& group, std::string name) {
    const auto close = picture.IconButton(icon::kClose, [&menu] { menu.OnCloseClicked(); })
                           .Named(std::move(name))
                           .Pin(corner, Vec2(kTouchSize),
                                {corner == Align::TopLeft ? kMargin : -kMargin, -kMargin});
    button = close;
    group = close.node().Add<CanvasGroup>();
    CloseByKey(*close);
}

}  // namespace

void BuildNewsfeedMenu(Node& node) {
    auto& menu = node.Add<GameEngineNewsfeedMenu>();
    const Box root(node);
    UiRect::Of(node).Stretch();
    // The picture keeps its shape, so on a screen of another one the bands beside it hide the
    // screens below rather than showing them cut off at its edges.
    AddCurtain(root);
    menu.audioSource = node.Add<AudioSource>(LoadAudioClip("ui/Click"));

    // The whole picture is the link. The popup sizes it for the screen once it knows the picture.
    const auto picture = root.Art().Named("NewsfeedImage").Stretch();
    picture->SetFit(Image::Fit::Stretch);
    // Unlike other art, this picture is for tapping.
    picture->catchesPointer = true;
    menu.newsFeedImage = picture;
    auto& link = picture.node().Add<Button>();
    link.onClick.Subscribe(menu, [&menu] { menu.OnImageClicked(); });

    // In the picture's corners, wherever the picture's shape leaves them on the screen.
    AddClose(menu, picture, Align::TopLeft, menu.buttonCloseButtonLeftLandscape,
             menu.canvasGroupCloseButtonLeftLandscape, "ButtonCloseLeftLandscape");
    AddClose(menu, picture, Align::TopRight, menu.buttonCloseButtonRightLandscape,
             menu.canvasGroupCloseButtonRightLandscape, "ButtonCloseRightLandscape");
    AddClose(menu, picture, Align::TopLeft, menu.buttonCloseButtonLeftPortrait,
             menu.canvasGroupCloseButtonLeftPortrait, "ButtonCloseLeftPortrait");
    AddClose(menu, picture, Align::TopRight, menu.buttonCloseButtonRightPortrait,
             menu.canvasGroupCloseButtonRightPortrait, "ButtonCloseRightPortrait");
}

}  // namespace dravelin
