/*
 * Grows the row of dots on demand and recolours it on each call. When the count falls, surplus
 * dots are hidden rather than destroyed, ready for a longer list.
 */
#include "ui/scroll/scroll_indicators.h"

#include "platform/canvas/graphics/graphic.h"

namespace dravelin {

void GameEngineScrollIndicators::SetPage(int page, int count) {
    Node& dots = content ? *content : GetNode();
    while (dots.ChildCount() < count) Instantiate(dotTemplate, "Dot", &dots);
    for (int i = 0; i < dots.ChildCount(); ++i) {
        Node& dot = dots.Child(i);
        dot.SetActive(count > 1 && i < count);
        dot.Get<Graphic>()->SetColor(i == page ? colorSelected : colorNotSelected);
    }
}

}  // namespace dravelin
