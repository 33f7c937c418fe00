/*
 * Puts the whole scenery together under one root node, which also carries the Stadium component.
 * The builders hang their parts on that root, and BuildCity hands back those that ShowHiddenParts
 * later switches on and off.
 */
#include "match/stadium/stadium.h"

#include "match/stadium/crowd/crowd.h"
#include "match/stadium/crowd/sound_areas.h"
#include "match/stadium/pitch/boards.h"
#include "match/stadium/pitch/lawn.h"
#include "match/stadium/pitch/markings.h"
#include "match/stadium/pitch/sideline_props.h"
#include "match/stadium/pitch/touchline.h"
#include "match/stadium/structure/floodlights.h"
#include "match/stadium/structure/sight_lines.h"
#include "match/stadium/structure/sky_dressing.h"
#include "match/stadium/structure/stands.h"
#include "match/stadium/structure/surroundings.h"
#include "platform/scene/scene.h"

namespace dravelin {

void Stadium::ShowHiddenParts(bool show) {
    // SightLines reads this flag each late frame: while it is false, play is on and the near stand
    // may be cut away.
    hiddenPartsShown_ = show;
    for (const auto& part : hidePartsIngame) {
        if (part) part->GetNode().SetActive(show);
    }
}

Stadium& BuildScenery() {
    Node& root = CreateNode("Stadium");
    auto& stadium = root.Add<Stadium>();

    BuildLawn(root);
    BuildMarkings(root);
    BuildBoards(root);
    BuildTouchline(root);
    BuildStands(root);
    BuildFloodlights(root);
    BuildSky(root);
    stadium.hidePartsIngame = BuildCity(root);
    BuildCrowd(root);
    BuildSidelineProps(root);
    BuildSkyDressing(root);
    BuildSoundAreas(root);
    // SightLines moves its node about as a marker, so it needs a node of its own; on the root it
    // would drag the scenery along.
    root.AddChild("SpectatorsStart").Add<SightLines>(stadium);
    return stadium;
}

}  // namespace dravelin
