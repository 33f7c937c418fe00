/*
 * Removes the component on its first frame outside debug builds.
 */
#include "framework/developer/fps_limiter.h"

#include "data/profile/game_profile.h"

namespace dravelin {

void FPSLimiter::OnFirstFrame() {
    if (!GameProfile::Instance()->isDebugBuild) Destroy();
}

}  // namespace dravelin
