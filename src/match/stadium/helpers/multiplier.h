#pragma once

#include "platform/scene/node.h"

namespace dravelin {

/// A collectable that each of two sides may take once. It is there for as long as the shown side
/// has not taken it, and only the player can touch it.
class Multiplier : public Component {
public:
    int multiplier = 0;
    int index = 0;
    bool collectedSelf = false;
    bool collectedOpponent = false;

    bool showSelf() const { return showSelf_; }
    void SetShowSelf(bool self);
    /// By the player, or else by the opponent. Answers `multiplier`.
    int Collected(bool self);

    void OnFirstFrame() override;

private:
    void Refresh();

    bool showSelf_ = true;
};

/// Puts the larger world x first, then the larger y, then the larger z.
struct MultiplierSorter {
    bool operator()(const Multiplier* a, const Multiplier* b) const;
};

}  // namespace dravelin
