#pragma once

#include "data/definitions/team_definition.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/node.h"

namespace dravelin {

/// A team's badge by itself: its logo and ratings, or its name and a lock.
class TeamNode : public Component {
public:
    TeamDefinition* teamDefinition = nullptr;
    Handle<Text> labelName, stats, locked;
    /// Has a `GameEngineSpriteResource` beside it.
    Handle<Image> logo;
    bool isNodeLocked = false;

    void SetLocked(bool showLocked);

    void OnFirstFrame() override;
};

}  // namespace dravelin
