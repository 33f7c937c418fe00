#pragma once

namespace dravelin {

class Node;

/// The team editor, its player cards and its download popup.
void AddEditorMenus(Node& canvas);

}  // namespace dravelin
