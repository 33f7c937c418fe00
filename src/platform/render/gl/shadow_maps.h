#pragma once

#include <optional>

#include "platform/render/gl/gl_object.h"

namespace dravelin::gl {

/// Square depth pictures from the sun's side, which the surface shader finds bound.
class ShadowMaps {
public:
    /// Makes room for at least `count` maps.
    void Prepare(int side, int count);
    /// Clears one map and directs drawing into it.
    void BeginMap(int index);

private:
    Framebuffer framebuffer_;
    std::optional<TextureObject> texture_;
    int side_ = 0;
    int count_ = 0;
};

}  // namespace dravelin::gl
