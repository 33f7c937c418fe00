/*
 * Removes children from a scene node, at once or after a short delay, and separately measures the
 * world area that an orthographic main camera shows.
 */
#include "framework/helpers/misc.h"
#include "platform/canvas/controls/selectable.h"
#include "platform/render/camera.h"
#include "ui/menu/game_engine_menu.h"

namespace dravelin::GameEngineMisc {

int DestroyChosenChildren(Node& parent, const std::function<bool(const Node&)>& isChosen,
                          bool unlink, bool delayed, bool removeFromInitialMenuSelection) {
    constexpr float kDelaySeconds = 0.1f;
    GameEngineMenu* menu =
        removeFromInitialMenuSelection ? parent.GetInParents<GameEngineMenu>() : nullptr;
    // A copy, because unlinking or destroying a child can change the parent's own list during the
    // loop.
    const std::vector<Node*> children(parent.Children().begin(), parent.Children().end());
    for (Node* child : children) {
        if (!isChosen(*child)) continue;
        if (menu) menu->RemoveInitialSelectable(child->Get<Selectable>());
        child->SetActive(false);
        if (delayed) {
            // Unscaled time, so a paused or slowed game does not prolong the wait.
            child->After(
                kDelaySeconds, [child] { child->Destroy(); }, TimeBase::Unscaled);
            // Until the delay ends the child would still count among the parent's children;
            // unlinking takes it out right away.
            if (unlink) child->SetParent(nullptr);
        } else {
            child->Destroy();
        }
    }
    return static_cast<int>(children.size());
}

int DestroyChildObjects(Node& parent, bool unlink, bool delayedDestroyBugWorkaround,
                        bool removeFromInitialMenuSelection) {
    return DestroyChosenChildren(
        parent, [](const Node&) { return true; }, unlink, delayedDestroyBugWorkaround,
        removeFromInitialMenuSelection);
}

SizedRect GetMainCameraWorldRect() {
    const Camera* camera = Camera::Main();
    if (!camera || !camera->orthographicSize) return {};
    const float height = 2 * *camera->orthographicSize;
    const float width = height * camera->Aspect();
    const Vec3 center = camera->GetNode().Position();
    // The corner is the upper left one. With size 5, aspect 1.6 and the camera at (0, 0), this
    // gives -8, 5, 16, 10.
    return {center.x - width / 2, center.y + height / 2, width, height};
}

}  // namespace dravelin::GameEngineMisc
