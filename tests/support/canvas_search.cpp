/*
 * Looks over the scene as a player would: which texts show, which nodes carry a label, and where a
 * finger could press one. The searches return plain pointers or copies taken at that moment, so a
 * test searches again after the scene has changed.
 */
#include "support/canvas_search.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/controls/selectable.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/scene.h"
#include "platform/system/screen.h"

namespace dravelin {

std::vector<std::string> ActiveTexts() {
    std::vector<std::string> texts;
    for (const Text* text : FindComponents<Text>()) {
        if (text->IsRunning() && !text->GetText().empty()) texts.push_back(text->GetText());
    }
    return texts;
}

std::vector<Node*> FindLabelled(std::string_view label) {
    std::vector<Node*> found;
    for (const UiRect* rect : FindComponents<UiRect>()) {
        Node& node = rect->GetNode();
        const Text* text = node.Get<Text>();
        if (node.name == label || (text && text->GetText() == label)) found.push_back(&node);
    }
    return found;
}

std::optional<Vec2> TapPoint(const Node& node) {
    const UiRect* rect = node.Get<UiRect>();
    if (!rect) return std::nullopt;
    const Vec2 point = rect->ScreenRect().Center();
    if (!Rect{{}, Engine::Get<Screen>().size}.Contains(point)) return std::nullopt;

    // The hit test tells what a finger would meet at the node's centre, so an unrelated node lying
    // over that point yields nothing, even when the edges are free.
    const Node* hit = HitTestCanvases(point);
    const Selectable* control = node.GetInParents<Selectable>();
    if (!hit || (control && !control->IsInteractable())) return std::nullopt;
    // A label lets the finger through to the control that it lies on.
    const bool reaches = hit->IsWithin(control ? control->GetNode() : node) || node.IsWithin(*hit);
    return reaches ? std::optional(point) : std::nullopt;
}

}  // namespace dravelin
