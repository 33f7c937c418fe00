#pragma once

#include <vector>

#include "platform/canvas/controls/selectable.h"

namespace dravelin {

/// On a list's node whose focus goes to another control than its own.
class GameEngineFocusableSelect : public Component {
public:
    virtual Selectable* GetFocusable(bool /*ifActiveOnly*/) { return GetNode().Get<Selectable>(); }
};

/// Links the children of `content` for controller moves: as a grid when it has a flow layout, else
/// from top to bottom. The links act on focusables that override the standard navigation.
class GameEngineNavigatableContent : public Component {
public:
    Handle<UiRect> content;
    /// The active children, as of the last rebuild.
    std::vector<Handle<Node>> focusableNodes;

    virtual void RebuildFocusableNodesList();
    /// Call it after filling or filtering the list. Links that lead out of the list stay.
    virtual void RebuildNavigation();

    /// The control that takes the focus for a node.
    static Selectable* GetFocusable(const Node& node);

    // Each links every active focusable on and below `from`. Numbers are places in
    // `focusableNodes`; with one outside it nothing happens.

    static void SetNavigationUp(Node& from, Selectable* next) {
        Link(&from, MoveDirection::Up, next);
    }
    static void SetNavigationDown(Node& from, Selectable* next) {
        Link(&from, MoveDirection::Down, next);
    }
    static void SetNavigationLeft(Node& from, Selectable* next) {
        Link(&from, MoveDirection::Left, next);
    }
    static void SetNavigationRight(Node& from, Selectable* next) {
        Link(&from, MoveDirection::Right, next);
    }
    void SetNavigationUp(int from, Selectable* next) {
        Link(NodeAt(from), MoveDirection::Up, next);
    }
    void SetNavigationDown(int from, Selectable* next) {
        Link(NodeAt(from), MoveDirection::Down, next);
    }
    void SetNavigationUp(Node& from, int to) { LinkToPlace(&from, MoveDirection::Up, to); }
    void SetNavigationDown(Node& from, int to) { LinkToPlace(&from, MoveDirection::Down, to); }
    void SetNavigationUp(int from, int to) { LinkToPlace(NodeAt(from), MoveDirection::Up, to); }
    void SetNavigationDown(int from, int to) { LinkToPlace(NodeAt(from), MoveDirection::Down, to); }

    void OnCreate() override;

private:
    Node* NodeAt(int index) const;
    static void Link(Node* from, MoveDirection direction, Selectable* next);
    void LinkToPlace(Node* from, MoveDirection direction, int to) const;
    void LinkAsGrid(int columns) const;
};

}  // namespace dravelin
