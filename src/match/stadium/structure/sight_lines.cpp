#include "match/stadium/structure/sight_lines.h"

#include "match/stadium/stadium.h"
#include "match/stadium/structure/bowl.h"
#include "platform/render/camera.h"
#include "platform/scene/node.h"

namespace dravelin {
namespace {

bool IsBehindNearStand(const Camera& camera) {
    return camera.GetNode().Position().z < -(bowl::kWallZ + bowl::kRoofEdge);
}

}  // namespace

void SightLines::OnLateFrame() {
    const bool inPlay = !stadium_.AreHiddenPartsShown();
    for (Camera* camera : AllRunning<Camera>()) {
        if (!camera->Shows(GetNode().layer)) continue;
        camera->visibleLayers |= LayerBit(kCutAwayLayer);
        if (inPlay && IsBehindNearStand(*camera)) camera->visibleLayers ^= LayerBit(kCutAwayLayer);
    }
    PlaceCrowdMarker();
}

// The far crowd shows while the marker is below the top of the main camera's picture. The foot of
// the stand tells that only from outside; once the camera has flown in, the marker stays in view.
void SightLines::PlaceCrowdMarker() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec3 footOfFarStand(0, 0, bowl::kWallZ);
    GetNode().SetPosition(IsBehindNearStand(*camera) ? footOfFarStand
                                                     : camera->GetNode().ToWorld(kForward));
}

}  // namespace dravelin
