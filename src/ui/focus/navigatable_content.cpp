/*
 * Collects the active children of the content and picks one of three ways to link them: a flow
 * layout becomes a grid by its column count, a grid or row layout is left alone, and anything else
 * becomes a vertical chain. Each link is written to the focusables on and below the source node,
 * while its target is resolved through GetFocusable.
 */
#include "ui/focus/navigatable_content.h"

#include "platform/canvas/layout/grid_layout.h"
#include "platform/canvas/layout/line_layout.h"
#include "platform/formats/log.h"
#include "ui/focus/focusable.h"
#include "ui/layout/flow_layout_group.h"

namespace dravelin {

void GameEngineNavigatableContent::OnCreate() {
    if (!content) LogError("Warning: content of GameEngineNavigatableContent not set");
}

void GameEngineNavigatableContent::RebuildFocusableNodesList() {
    focusableNodes.clear();
    if (!content) return;
    for (Node* child : content->GetNode().Children()) {
        if (child->IsActiveSelf()) focusableNodes.emplace_back(child);
    }
}

void GameEngineNavigatableContent::RebuildNavigation() {
    RebuildFocusableNodesList();
    if (focusableNodes.empty()) return;
    if (const auto* flow = content->GetNode().Get<GameEngineFlowLayoutGroup>()) {
        // The column count must be that of the nodes just added.
        UpdateLayouts();
        return LinkAsGrid(flow->columnCount());
    }
    // The canvas's own search finds the way through these, and out of them at their edges.
    if (content->GetNode().Get<GridLayout>() || content->GetNode().Get<RowLayout>()) return;
    // With three nodes, the places -1 and 3 do not exist, so the first node's up link and the last
    // one's down link keep what they had.
    for (int i = 0; i < std::ssize(focusableNodes); ++i) {
        SetNavigationDown(i, i + 1);
        SetNavigationUp(i, i - 1);
    }
}

void GameEngineNavigatableContent::LinkAsGrid(int columns) const {
    // The remainders below would divide by zero.
    if (columns <= 0) return;
    const int last = static_cast<int>(focusableNodes.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        const auto link = [&](MoveDirection direction, int step) {
            // Steps past either end land on the first or last node: with 3 columns and 7 nodes,
            // down from 5 gives 8, clamped to 6.
            LinkToPlace(NodeAt(i), direction, std::clamp(i + step, 0, last));
        };
        link(MoveDirection::Up, -columns);
        link(MoveDirection::Down, columns);
        // With 3 columns, node 1 compares 2 > 1 and links to its right; node 2 compares 0 > 2, so
        // the row's end keeps its link.
        if ((i + 1) % columns > i % columns) link(MoveDirection::Right, 1);
        if ((i - 1) % columns < i % columns) link(MoveDirection::Left, -1);
    }
}

Selectable* GameEngineNavigatableContent::GetFocusable(const Node& node) {
    auto* select = node.Get<GameEngineFocusableSelect>();
    return select ? select->GetFocusable(false) : node.Get<Selectable>();
}

Node* GameEngineNavigatableContent::NodeAt(int index) const {
    return index >= 0 && index < std::ssize(focusableNodes) ? focusableNodes[index].Get() : nullptr;
}

void GameEngineNavigatableContent::Link(Node* from, MoveDirection direction, Selectable* next) {
    if (!from) return;
    for (auto* focusable : from->GetAllInChildren<GameEngineFocusable>()) {
        focusable->SetNavigation(direction, next);
    }
}

void GameEngineNavigatableContent::LinkToPlace(Node* from, MoveDirection direction, int to) const {
    // A missing place leaves the old links, but a node without a control passes null, which
    // empties them.
    if (const Node* target = NodeAt(to)) Link(from, direction, GetFocusable(*target));
}

}  // namespace dravelin
