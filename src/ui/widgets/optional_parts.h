#pragma once

#include <string>
#include <utility>

#include "platform/canvas/text/text.h"
#include "platform/scene/node.h"

namespace dravelin::parts {

// A screen's parts come from its view, which may leave some out: these touch a part only when
// it is there, so a screen works with any view that names fewer parts.

inline void Show(const Handle<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

/// Shows or hides the node of a component, as a label, image or button.
inline void Show(const auto& part, bool shown) {
    if (part) part->GetNode().SetActive(shown);
}

inline void SetText(const Handle<Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

}  // namespace dravelin::parts
