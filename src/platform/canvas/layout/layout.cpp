#include "platform/canvas/layout/layout.h"

#include <algorithm>

#include "platform/canvas/layout/layout_group.h"
#include "platform/scene/engine.h"

namespace dravelin {
namespace {

template <class T>
T* FindEnabled(const Node& node) {
    T* found = node.Get<T>();
    return found && found->IsEnabled() ? found : nullptr;
}

bool HasLayout(const Node& node) {
    return FindEnabled<LayoutGroup>(node) || FindEnabled<SelfSizer>(node);
}

/// The top of the unbroken chain of groups above: a changed wish may move everything below it.
Node& LayoutRoot(Node& node) {
    Node* parent = node.Parent();
    return parent && FindEnabled<LayoutGroup>(*parent) ? LayoutRoot(*parent) : node;
}

int Depth(const Node& node) { return node.Parent() ? Depth(*node.Parent()) + 1 : 0; }

enum class Reach { ChainOfGroups, WholeTree };

void Arrange(Node& node, CanvasAxis axis, Reach reach) {
    auto* sizer = FindEnabled<SelfSizer>(node);
    if (sizer && sizer->SizesAlong(axis)) sizer->ApplySize(axis);
    auto* group = FindEnabled<LayoutGroup>(node);
    if (group) group->Arrange(axis);
    if (!group && reach == Reach::ChainOfGroups) return;
    // By index, because whoever hears of a new size may change the tree.
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (node.Child(i).IsActiveSelf()) Arrange(node.Child(i), axis, reach);
    }
}

void Arrange(Node& node, Reach reach) {
    Arrange(node, kHorizontal, reach);
    Arrange(node, kVertical, reach);
}

}  // namespace

class LayoutQueue : public Service {
public:
    void Add(UiRect& rect) {
        if (!std::exchange(rect.queuedForLayout_, true)) dirty_.emplace_back(rect);
    }

    /// Every size that a layout changes marks its rectangle again, so the rounds go on until
    /// nothing moves. Layouts that contradict each other are left for the next frame.
    void Run() {
        constexpr int kMaxRounds = 10;
        if (std::exchange(running_, true)) return;
        for (int round = 0; round < kMaxRounds && !dirty_.empty(); ++round) {
            for (Node* root : TakeRoots()) {
                if (root->IsActive()) Arrange(*root, Reach::ChainOfGroups);
            }
        }
        running_ = false;
    }

private:
    /// Outer ones first, and otherwise in the order of their marking.
    std::vector<Node*> TakeRoots() {
        std::vector<Node*> roots;
        for (const Handle<UiRect>& rect : std::exchange(dirty_, {})) {
            if (!rect) continue;
            rect->queuedForLayout_ = false;
            Node& root = LayoutRoot(rect->GetNode());
            if (!root.IsActive() || !HasLayout(root)) continue;
            if (std::ranges::find(roots, &root) == roots.end()) roots.push_back(&root);
        }
        std::ranges::stable_sort(roots, {}, [](const Node* root) { return Depth(*root); });
        return roots;
    }

    std::vector<Handle<UiRect>> dirty_;
    bool running_ = false;
};

void SelfSizer::OnEnable() { MarkLayoutDirty(GetRect()); }

void SelfSizer::OnDisable() { MarkLayoutDirty(GetRect()); }

LayoutSize MeasureLayout(const UiRect& rect, CanvasAxis axis) {
    using Rank = LayoutSource::Rank;
    LayoutSize size;
    const auto complete = [](float& value, float offered) {
        if (value < 0) value = offered;
    };
    for (Rank rank : {Rank::Explicit, Rank::Group, Rank::Content}) {
        if (size.min >= 0 && size.preferred >= 0 && size.flexible >= 0) break;
        for (const auto& component : rect.GetNode().Components()) {
            auto* source = dynamic_cast<LayoutSource*>(component.get());
            if (!source || source->LayoutRank() != rank || !component->IsEnabled()) continue;
            const LayoutSize wish = source->Measure(axis);
            complete(size.min, wish.min);
            complete(size.preferred, wish.preferred);
            complete(size.flexible, wish.flexible);
        }
    }
    const float min = std::max(size.min, 0.0f);
    return {min, std::max(size.preferred, min), std::max(size.flexible, 0.0f)};
}

void MarkLayoutDirty(UiRect& rect) { Engine::Get<LayoutQueue>().Add(rect); }

void UpdateLayouts() { Engine::Get<LayoutQueue>().Run(); }

void RebuildLayout(UiRect& rect) {
    // The second run sees the sizes that fitters further down have found in the first.
    Arrange(rect.GetNode(), Reach::WholeTree);
    Arrange(rect.GetNode(), Reach::WholeTree);
}

}  // namespace dravelin
