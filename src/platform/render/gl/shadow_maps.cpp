/*
 * Keeps the shadow maps as layers of one depth texture, bound to a unit of its own. Prepare has to
 * come before BeginMap, which needs the texture.
 */
#include "platform/render/gl/shadow_maps.h"

#include "platform/render/gl/program.h"

namespace dravelin::gl {

void ShadowMaps::Prepare(int side, int count) {
    // Room for four maps also serves two; a new side or a higher count makes a new texture.
    if (side == side_ && count <= count_) return;
    side_ = side;
    count_ = count;
    glActiveTexture(GL_TEXTURE0 + kShadowTextureUnit);
    // Storage made by glTexStorage3D cannot be resized, hence a new object.
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture_.emplace());
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_DEPTH_COMPONENT16, side, side, count);
    SetSampling(GL_TEXTURE_2D_ARRAY, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // Other code binds its textures without choosing a unit, and relies on unit 0.
    glActiveTexture(GL_TEXTURE0);
}

void ShadowMaps::BeginMap(int index) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, *texture_, 0, index);
    glViewport(0, 0, side_, side_);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace dravelin::gl
