#pragma once

#include "platform/scene/component.h"

namespace dravelin {

/// The bar over a menu, as the menus drive it.
class MenuHeader : public Component {
public:
    void UpdateHeader() {}
    void OnMenuOpen() {}
    void OnMenuClose() {}
    void FadeOutPanel(float /*alpha*/) {}
};

}  // namespace dravelin
