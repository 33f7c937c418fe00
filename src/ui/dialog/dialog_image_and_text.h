#pragma once

#include <functional>

#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text.h"
#include "ui/menu/menu.h"

namespace dravelin {

/// A popup with a picture and two buttons, which destroys itself when it has closed. Its buttons
/// show whether or not they have captions.
class DialogImageAndText : public Menu {
public:
    Handle<Node> panelButtonLeft, panelButtonRight, panelSubHeader, panelImage, panelText;
    Handle<Text> labelImageText, labelText, labelSubHeader, labelTitle;
    Handle<Text> labelButtonLeft, labelButtonRight;
    Handle<Graphic> buttonImageLeft, buttonImageRight;
    Handle<Image> image, bigImage;

    std::function<void()> onLeftButton, onRightButton;
    bool closeOnLeftButtonClicked = true;
    bool closeOnRightButtonClicked = true;

    void OnLeftButtonClicked() { Click(closeOnLeftButtonClicked, onLeftButton); }
    void OnRightButtonClicked() { Click(closeOnRightButtonClicked, onRightButton); }

    void OnCreate() override;
    void OnMenuClosed() override { GetNode().Destroy(); }

private:
    void Click(bool close, std::function<void()> callback);
};

}  // namespace dravelin
