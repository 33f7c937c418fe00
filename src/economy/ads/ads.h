#pragma once

#include "framework/core/singleton.h"

namespace dravelin {

/// Advertising. The backend decides when an advert is due, so a player who is offline sees none.
class GameEngineAds : public GameEngineSingleton<GameEngineAds> {
public:
    static constexpr TemplateAttribute kTemplate{"GameEngineAds"};
};

}  // namespace dravelin
