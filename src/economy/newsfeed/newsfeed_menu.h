#pragma once

#include "economy/newsfeed/newsfeed.h"
#include "platform/audio/audio_clip.h"

namespace dravelin {

class AudioSource;
class Button;
class CanvasGroup;
class Image;

/// The news feed's popup: the picture over everything, which opens the feed's link when tapped,
/// and a close button that works only after a delay. Controller navigation is off while it shows,
/// so the close button answers the cancel key by itself.
class GameEngineNewsfeedMenu : public Component {
public:
    // Set by the template

    Handle<AudioSource> audioSource;
    Handle<Image> newsFeedImage;
    Handle<Button> buttonCloseButtonLeftLandscape, buttonCloseButtonRightLandscape,
        buttonCloseButtonLeftPortrait, buttonCloseButtonRightPortrait;
    Handle<CanvasGroup> canvasGroupCloseButtonLeftLandscape, canvasGroupCloseButtonRightLandscape,
        canvasGroupCloseButtonLeftPortrait, canvasGroupCloseButtonRightPortrait;

    // State

    GameEngineNewsfeedFeed feed;
    Handle<Button> buttonCloseButton;
    Handle<CanvasGroup> canvasGroupCloseButton;
    /// Unscaled seconds since it opened.
    float time = 0;
    float timeCloseButtonDelay = 2;
    float timeCloseButtonFadeIn = 1;

    void OnCloseClicked();
    void OnImageClicked();
    void Close();
    void OnScreenPropertiesChanged();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    /// A popup that goes with its scene gives the navigation back too.
    void OnDestroy() override;

private:
    void ChooseCloseButton();
    bool closing_ = false;
    bool closed_ = false;
};

/// The popup's template.
void BuildNewsfeedMenu(Node& node);

}  // namespace dravelin
