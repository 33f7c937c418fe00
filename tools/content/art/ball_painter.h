#pragma once

#include <string_view>

#include "content/art/paint.h"
#include "content/svg_rasteriser.h"

namespace dravelin::art {

struct BallPaints {
    Paint leather, main, trim;
};

/// The equirectangular map of a ball whose panels are "classic", "stars", "rings", "swirl" or
/// "strips". Throws `std::runtime_error` for any other pattern.
Raster PaintBall(std::string_view pattern, const BallPaints& paints);

}  // namespace dravelin::art
