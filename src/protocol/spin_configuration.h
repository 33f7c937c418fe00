#pragma once

#include <string>
#include <vector>

namespace dravelin {

/// A slice of the wheel of fortune.
struct PlayerAccountSpinConfigurationPie {
    /// A currency code.
    std::string Type;
    int Value = 0;

    void Fields(auto&& field) {
        field("Type", Type);
        field("Value", Value);
    }
};

/// A spin of the wheel of fortune, as the backend has prepared it.
struct PlayerAccountSpinConfiguration {
    /// The slice on which the wheel is to land. It comes from the server: check it against `Pies`.
    int Target = 0;
    bool Premium = false;
    bool CanSpin = false;
    bool VideoSpinAvailable = false;
    std::vector<PlayerAccountSpinConfigurationPie> Pies;
    /// The player has declined it, so the wheel does not come up by itself again.
    bool cancelled = false;

    void Fields(auto&& field) {
        field("Target", Target);
        field("Premium", Premium);
        field("CanSpin", CanSpin);
        field("VideoSpinAvailable", VideoSpinAvailable);
        field("Pies", Pies);
    }
};

struct PlayerAccountSpinConfigurations {
    PlayerAccountSpinConfiguration Free;
    PlayerAccountSpinConfiguration Premium{.Premium = true};

    void Fields(auto&& field) {
        field("Free", Free);
        field("Premium", Premium);
    }
};

}  // namespace dravelin
