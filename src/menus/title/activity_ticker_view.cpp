#include "menus/title/activity_ticker.h"
#include "platform/canvas/clipper.h"
#include "ui/theme/box.h"

namespace dravelin {

using namespace theme;

Element<ActivityLabel> AddActivityTicker(Box parent) {
    const auto strip = parent.Stack().Named("ActivityTicker");
    strip.node().Add<Clipper>();
    const auto line = strip.Label({}, Type::Caption).Aligned(Align::Left);
    ActivityLabel& activity = strip.node().Add<ActivityLabel>();
    activity.labelText = line;
    activity.UpdateNames();
    return {strip.node(), activity};
}

}  // namespace dravelin
