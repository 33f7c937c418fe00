#pragma once

#include "platform/scene/node.h"

/// Each sets one coordinate of a node's world position and keeps the other two.
namespace dravelin::GameExtensions {

inline void SetX(Node& node, float x) {
    node.SetPosition({x, node.Position().y, node.Position().z});
}

inline void SetY(Node& node, float y) {
    node.SetPosition({node.Position().x, y, node.Position().z});
}

inline void SetZ(Node& node, float z) {
    node.SetPosition({node.Position().x, node.Position().y, z});
}

}  // namespace dravelin::GameExtensions
