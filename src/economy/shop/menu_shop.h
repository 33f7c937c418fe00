#pragma once

#include <optional>
#include <string>

#include "ui/menu/menu.h"

namespace dravelin {

/// The shop, as other screens steer it once they have shown it. The menu scene has none.
class MenuShop : public Menu {
public:
    /// Returns to the previous screen once a purchase is collected.
    bool doMenuBackAfterCollect = false;

    void ShowCategoryFor(const std::string& /*category*/) {}
    void ShowCurrency(const std::string& /*currency*/,
                      const std::optional<std::string>& /*subHeaderText*/ = {}) {}
    void OnlyShowCategoryFor(const std::string& /*category*/,
                             const std::string& /*categoryOverride*/) {}
};

}  // namespace dravelin
