#pragma once

#include "platform/scene/node.h"

namespace dravelin {

class Graphic;
class Text;

/// The template, in panel_spinner_view.cpp.
void BuildPanelSpinner(Node& node);

/// Turns the node clockwise by this frame's share of one turn a second.
void TurnAsSpinner(Node& node);

/// What a busy menu shows.
class GameEnginePanelSpinner : public Component {
public:
    Handle<Text> labelText;
    Handle<Graphic> image;

    void OnFrame() override;
};

}  // namespace dravelin
