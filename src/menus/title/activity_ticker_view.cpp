#include "menus/title/activity_ticker.h"
#include "platform/canvas/clipper.h"
#include "ui/theme/box.h"

namespace dravelin {

using namespace theme;

namespace {
/// How far the line stays inside the band's rounded ends.
constexpr float kBandEnds = 6;
}  // namespace

Element<ActivityLabel> AddActivityTicker(Box parent) {
    const auto strip = parent.Stack().Named("ActivityTicker");
    // The line runs in and out of sight inside a dark band, as a broadcast's ticker does, rather
    // than being cut off by whatever edge the strip happens to meet.
    strip.Shape(SunkenStyle(kControlRadius)).Named("Band");
    strip.node().Add<Clipper>(Insets::Symmetric(kBandEnds, 0));
    const auto line = strip.Label({}, Type::Caption).Aligned(Align::Left);
    ActivityLabel& activity = strip.node().Add<ActivityLabel>();
    activity.labelText = line;
    activity.UpdateNames();
    return {strip.node(), activity};
}

}  // namespace dravelin
