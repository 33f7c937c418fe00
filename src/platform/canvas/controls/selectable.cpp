#include "platform/canvas/controls/selectable.h"

#include <array>
#include <limits>
#include <optional>

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/clipper.h"
#include "platform/canvas/events/selection.h"
#include "platform/scene/scene.h"

namespace dravelin {
namespace {

constexpr float kFlashSeconds = 0.1f;

Color TintOf(Selectable::State state) {
    if (state == Selectable::State::Pressed) return {0.78f, 0.78f, 0.78f, 1};
    if (state == Selectable::State::Disabled) return {0.6f, 0.6f, 0.6f, 0.6f};
    return kWhite;
}

Node& NavigationScope(Node& node) {
    for (Node* above = &node; above; above = above->Parent()) {
        const auto* group = above->Get<CanvasGroup>();
        if (group && group->confinesNavigation) return *above;
    }
    return SceneRoot();
}

/// What the clippers that do not also hold `origin` leave of a rectangle, in screen pixels.
Rect VisibleFrom(const Node& origin, const UiRect& rect) {
    Rect visible = rect.ScreenRect();
    for (Node* above = rect.GetNode().Parent(); above && !origin.IsWithin(*above);
         above = above->Parent()) {
        if (auto* clipper = above->Get<Clipper>())
            visible = visible.Intersection(clipper->GetRect().ScreenRect());
    }
    return visible;
}

/// How far a move would have to go, with every step sideways counting more; nothing when `to` does
/// not lie in that direction.
/// `reach` is `to`, or more where a move need not hit it squarely.
std::optional<float> MoveCost(const Rect& from, const Rect& to, const Rect& reach, Vec2 direction) {
    constexpr float kSidewaysWeight = 4;
    constexpr float kOffCenterWeight = 0.05f;
    const Vec2 along = glm::abs(direction);
    const Vec2 across = 1.0f - along;
    const Vec2 offset = to.Center() - from.Center();
    // Both of its ends must lie further on, or a taller neighbour in the same row would count.
    const float growth = std::abs(glm::dot(to.Size() - from.Size(), along)) / 2;
    if (glm::dot(offset, direction) <= growth + 1) return std::nullopt;

    const auto gap = [&from](const Rect& other) {
        return glm::max(glm::max(other.min - from.max, from.min - other.max), Vec2(0));
    };
    const float sideways = glm::dot(gap(reach), across);
    // What mostly stands beside it is for a move to that side.
    if (sideways > 0 && glm::dot(glm::abs(offset) - from.Size() * 0.5f, along) <= 1)
        return std::nullopt;
    // Measured to its nearest edge, so that a tall neighbour whose middle lies far off still wins
    // where it stands straight in the way.
    const Vec2 nearest = glm::clamp(from.Center(), to.min, to.max);
    return glm::dot(gap(to), along) + kSidewaysWeight * sideways +
           kOffCenterWeight * glm::length(nearest - from.Center());
}

}  // namespace

void Selectable::SetInteractable(bool interactable) {
    if (Change(interactable_, interactable)) UpdateState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(GetNode());
}

void Selectable::Select() { Selection::Get().Select(&GetNode()); }

bool Selectable::IsSelected() const { return Selection::Get().Selected() == &GetNode(); }

// Navigation

Selectable* Selectable::FindNeighbor(MoveDirection direction) const {
    const Clipper* window = GetNode().GetInParents<Clipper>();
    Selectable* nearest = nullptr;
    std::optional<std::pair<bool, float>> best;
    for (Selectable* other : NavigationScope(GetNode()).GetAllInChildren<Selectable>()) {
        if (!other->CanAct() || other->navigation.mode == NavigationMode::None) continue;
        const Rect target = VisibleFrom(GetNode(), other->GetRect());
        const Handle<UiRect>& line = other->navigation.line;
        const auto cost = MoveCost(GetRect().ScreenRect(), target,
                                   line ? line->ScreenRect() : target, ToVector(direction));
        if (!cost || !target.Contains(other->GetRect().ScreenRect().Center())) continue;
        const bool leavesWindow = window && !other->GetNode().IsWithin(window->GetNode());
        if (const std::pair rank(leavesWindow, *cost); !best || rank < *best) {
            best = rank;
            nearest = other;
        }
    }
    return nearest;
}

void Selectable::OnMove(MoveDirection direction) {
    if (navigation.mode == NavigationMode::None) return;
    const std::array links{navigation.left, navigation.up, navigation.right, navigation.down};
    Selectable* next = links[static_cast<std::size_t>(direction)].Get();
    if (!next || !next->CanAct()) {
        next = navigation.mode == NavigationMode::Automatic ? FindNeighbor(direction) : nullptr;
    }
    if (next) next->Select();
}

// State

void Selectable::OnDisable() {
    pointersInside_ = pointersDown_ = 0;
    flashing_ = false;
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    ++pointersInside_;
    UpdateState();
}

void Selectable::OnPointerExit(const PointerEvent&) {
    pointersInside_ = std::max(pointersInside_ - 1, 0);
    UpdateState();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    ++pointersDown_;
    if (navigation.mode != NavigationMode::None) Select();
    UpdateState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    pointersDown_ = std::max(pointersDown_ - 1, 0);
    UpdateState();
}

void Selectable::FlashPressed() {
    flashing_ = true;
    const auto release = [this] {
        flashing_ = false;
        UpdateState();
    };
    After(kFlashSeconds, release, TimeBase::Unscaled);
    UpdateState();
}

void Selectable::SetTintTarget(Graphic* graphic) {
    tintTarget_ = graphic;
    if (graphic) graphic->tint = TintOf(state_);
}

Selectable::State Selectable::FindState() const {
    if (!interactable_) return State::Disabled;
    if (flashing_ || (pointersDown_ > 0 && pointersInside_ > 0)) return State::Pressed;
    if (IsSelected()) return State::Selected;
    return pointersInside_ > 0 && IsInteractable() ? State::Hovered : State::Normal;
}

void Selectable::UpdateState() {
    if (!Change(state_, FindState())) return;
    if (tintTarget_) tintTarget_->tint = TintOf(state_);
    onStateChanged.Raise(state_);
}

}  // namespace dravelin
