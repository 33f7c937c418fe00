#pragma once

#include <string_view>

#include "framework/core/singleton.h"

namespace dravelin {

class GameEngineItemDefinition;

/// Where the game reports what players do. It uses no analytics service: nothing is kept or sent.
class GameEngineAnalytics : public GameEngineSingleton<GameEngineAnalytics> {
public:
    static constexpr TemplateAttribute kTemplate{"GameEngineAnalytics"};

    void DesignEvent(std::string_view /*path*/) {}
    void DesignEvent(std::string_view /*path*/, float /*value*/) {}
    void VirtualCurrencyChanged(int /*amount*/, std::string_view /*currency*/,
                                const GameEngineItemDefinition* /*item*/,
                                std::string_view /*itemType*/, std::string_view /*itemName*/) {}
    void AddVirtualCurrency(const GameEngineItemDefinition* /*purchasedItem*/,
                            std::string_view /*itemType*/) {}
    void SetCustomDimension(int /*index*/, std::string_view /*value*/) {}
};

}  // namespace dravelin
