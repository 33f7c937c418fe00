#pragma once

#include "framework/core/singleton.h"

namespace dravelin {

/// The rating prompt, shown once for each version of the game.
class GameEngineServices : public GameEngineSingleton<GameEngineServices> {
public:
    static constexpr TemplateAttribute kTemplate{"GameEngineServices"};

    /// This machine has no review prompt, so nobody is asked.
    void AskToRateApp() {}
    /// Forgets that the player was asked, and saves.
    void ResetAskToRate();
};

}  // namespace dravelin
