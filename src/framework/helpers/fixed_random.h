#pragma once

#include <cstdint>

#include "platform/scene/engine.h"

namespace dravelin {

/// A generator whose sequence for a seed never changes. Every call is one draw of 15 bits.
class GameEngineFixedRandom : public Service {
public:
    static GameEngineFixedRandom& Instance() { return Engine::Get<GameEngineFixedRandom>(); }

    void Seed(int seed) { holdrand_ = static_cast<std::uint64_t>(seed); }

    /// From 0 to 32767.
    int Random();
    /// Both ends included; `from` when the range is empty.
    int Random(int from, int to);
    /// In steps of 0.0001, and so never above `from` + 3.2767.
    float Random(float from, float to);
    bool RandomBool() { return Random() % 2 == 1; }
    /// `chance` in 101.
    bool RandomBool(int chance) { return Random() % 101 < chance; }

private:
    // Unsigned, so that it may wrap.
    std::uint64_t holdrand_ = 0;
};

}  // namespace dravelin
