#pragma once

#include "platform/render/material.h"
#include "platform/scene/node.h"

namespace dravelin {

/// Mows the home team's pattern into the tiles below its node.
class LawnTiles : public Component {
public:
    MaterialRef material1;
    MaterialRef material2;
    MaterialRef material3;

    /// For the tile at that place in the ground of the team with that number. Null beyond the mown
    /// area.
    MaterialRef MaterialAt(Vec3 position, int teamNo) const;

    void OnFirstFrame() override;
};

void BuildLawn(Node& stadium);

}  // namespace dravelin
