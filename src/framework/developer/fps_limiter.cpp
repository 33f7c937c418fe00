#include "framework/developer/fps_limiter.h"

#include "platform/system/command_line.h"

namespace dravelin {

void FPSLimiter::OnFirstFrame() {
    if (!Engine::Get<CommandLine>().debug) Destroy();
}

}  // namespace dravelin
