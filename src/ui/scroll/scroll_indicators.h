#pragma once

#include "platform/math/color.h"
#include "platform/scene/scene.h"

namespace dravelin {

/// The template of a dot, in scroll_indicators_view.cpp.
void BuildPageDot(Node& node);

/// A snap list's page dots. Give their parent a layout.
class GameEngineScrollIndicators : public Component {
public:
    /// The dots' parent; this node when empty.
    Handle<Node> content;
    /// Makes a node with a `Graphic`.
    Template dotTemplate = BuildPageDot;
    Color colorSelected = kWhite;
    Color colorNotSelected = kWhite.WithAlpha(0.3f);

    /// A single page has no dot.
    void SetPage(int page, int count);
};

}  // namespace dravelin
