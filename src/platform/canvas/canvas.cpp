/*
 * Fits canvases to the screen, draws them back to front and finds the node under a point.
 * `Canvases` brings sizes and layouts up to date before the pointers and the selection get their
 * turn, then again in the layout phase and before drawing. Drawing and hit tests share one walk
 * down the tree, on which the widgets of a node change the state that its children inherit.
 */
#include "platform/canvas/canvas.h"

#include <algorithm>

#include "platform/canvas/events/pointers.h"
#include "platform/canvas/events/selection.h"
#include "platform/canvas/layout/layout.h"
#include "platform/render/overlay.h"
#include "platform/scene/scene.h"
#include "platform/system/screen.h"

namespace dravelin {
namespace {

// At least 1 by 1, so that the scale is above 0 and `FitToScreen` can divide by it.
Vec2i ScreenSize() { return glm::max(Engine::Get<Screen>().size, Vec2i(1)); }

/// Knows every canvas, and gives them their turns in the frame.
class Canvases : public Service {
public:
    Canvases() {
        // The order counts: pointers are tested against fresh layouts, and the selection follows
        // them.
        Engine::On(Phase::Interface).Subscribe(*this, [this] {
            Update();
            Engine::Get<Pointers>().Update();
            Selection::Get().Update();
        });
        Engine::On(Phase::Layout).Subscribe(*this, [this] { Update(); });
        Engine::Get<Overlay>().onDrawCanvas.Subscribe(*this, DrawCanvases);
    }

    void Add(Canvas& canvas) {
        // Drops the handles that have become null, so that the list does not grow with canvases
        // long gone.
        std::erase(all_, nullptr);
        all_.emplace_back(canvas);
    }

    void Update() {
        // By index, because whoever hears of a new size may add a canvas.
        for (std::size_t i = 0; i < all_.size(); ++i) {
            if (Canvas* canvas = all_[i].Get()) canvas->FitToScreen();
        }
        UpdateLayouts();
    }

    std::vector<Canvas*> BackToFront() const {
        std::vector<Canvas*> running;
        for (const auto& canvas : all_) {
            if (canvas && canvas->IsRunning()) running.push_back(canvas.Get());
        }
        // A stable sort leaves canvases of the same order as they were added, the later one on
        // top.
        std::ranges::stable_sort(running, {}, &Canvas::sortOrder);
        return running;
    }

private:
    std::vector<Handle<Canvas>> all_;
};

/// Visits the running widgets in drawing order, leaving out the subtrees that `enters` refuses.
/// `widgets` is scratch space.
template <class Enters, class Visit>
void Walk(const Node& node, Inherited inherited, std::vector<Widget*>& widgets,
          const Enters& enters, const Visit& visit) {
    widgets.clear();
    for (const auto& component : node.Components()) {
        auto* widget = component->IsRunning() ? dynamic_cast<Widget*>(component.get()) : nullptr;
        if (!widget) continue;
        // All widgets of the node change the state before one is visited, so a group that comes
        // after an image on the same node still fades it.
        widget->PassDown(inherited);
        widgets.push_back(widget);
    }
    if (!enters(inherited)) return;
    // Must be done before the children's turn, because their walk clears the shared list.
    for (Widget* widget : widgets) visit(*widget, inherited);
    // A child gets a copy of the state, so what it changes does not reach its siblings.
    for (const Node* child : node.Children()) {
        if (child->IsActive()) Walk(*child, inherited, widgets, enters, visit);
    }
}

template <class Enters, class Visit>
void WalkCanvases(const Enters& enters, const Visit& visit) {
    // Every canvas starts from the whole screen, whatever the one behind it passed down.
    const Inherited root{.clip = {Vec2(0), Vec2(ScreenSize())},
                         .canvasScale = Canvas::PixelsPerUnit()};
    std::vector<Widget*> widgets;
    for (const Canvas* canvas : Engine::Get<Canvases>().BackToFront()) {
        Walk(canvas->GetNode(), root, widgets, enters, visit);
    }
}

}  // namespace

Canvas& Canvas::Create(std::string name, int sortOrder, Node* parent) {
    Canvas& canvas = CreateNode(std::move(name), parent).Add<Canvas>(sortOrder);
    // Gives the size here without relying on `OnCreate` having run. If it has, the size is
    // unchanged and nothing happens.
    canvas.FitToScreen();
    return canvas;
}

float Canvas::PixelsPerUnit() {
    // A screen of 1024 by 768 gives ratios of about 0.90 and 1.2, and the smaller one lets the
    // whole reference area fit.
    const Vec2 ratio = Vec2(ScreenSize()) / kReferenceSize;
    return std::min(ratio.x, ratio.y);
}

float Canvas::ReadingPixelsPerUnit() {
    const Vec2 ratio = Vec2(ScreenSize()) / kReferenceSize;
    return std::min(1.0f, std::max(ratio.x, ratio.y));
}

// At 1024 by 768 a unit has 0.90 pixels and a reading unit 1, so the least size grows by about
// 1.11.
float Canvas::TextScale() { return std::max(1.0f, ReadingPixelsPerUnit() / PixelsPerUnit()); }

void Canvas::OnCreate() {
    Engine::Get<Canvases>().Add(*this);
    FitToScreen();
}

void Canvas::FitToScreen() {
    if (!Change(screenSize_, ScreenSize())) return;
    const Vec2 pixels(screenSize_);
    const float scale = PixelsPerUnit();
    // The scale turns units into pixels, so the size is given in units but the position in pixels:
    // 2272 by 1280 gives a scale of 2 and a rectangle of 1136 by 640 units, placed at (1136, 640).
    GetNode().SetLocalScale(Vec3(scale));
    GetRect().Pin(Align::Center, pixels / scale, pixels * 0.5f);
}

void DrawCanvases(OverlayList& list) {
    Engine::Get<Canvases>().Update();
    // Groups multiply the alpha and clippers cut the clip down further, so a subtree at 0 or with
    // no area left can be skipped whole.
    WalkCanvases([](const Inherited& state) { return state.alpha > 0 && !state.clip.IsEmpty(); },
                 [&list](Widget& widget, const Inherited& state) { widget.Draw(state, list); });
}

Node* HitTestCanvases(Vec2 screenPoint) {
    Node* topmost = nullptr;
    WalkCanvases(
        [&](const Inherited& state) {
            return state.blocksPointer && state.clip.Contains(screenPoint);
        },
        [&](const Widget& widget, const Inherited&) {
            // The walk goes from back to front, so a later hit lies above an earlier one and
            // replaces it.
            if (widget.CatchesPointerAt(screenPoint)) topmost = &widget.GetNode();
        });
    return topmost;
}

}  // namespace dravelin
