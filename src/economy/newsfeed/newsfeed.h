#pragma once

#include <optional>
#include <string>

#include "framework/core/singleton.h"

namespace dravelin {

/// The news feed. It comes with the app configuration, so a player who is offline has none.
class GameEngineNewsfeed : public GameEngineSingleton<GameEngineNewsfeed> {
public:
    static constexpr TemplateAttribute kTemplate{"GameEngineNewsfeed"};

    bool isShowing = false;

    /// Shows a feed that is due there; no location stands for the current one.
    void OnShowNewsfeed(const std::optional<std::string>& /*location*/) {}
};

}  // namespace dravelin
