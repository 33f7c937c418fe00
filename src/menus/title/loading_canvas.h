#pragma once

namespace dravelin {

class Node;

/// What covers the menus while a match loads; inactive.
Node& BuildLoadingCanvas();

}  // namespace dravelin
