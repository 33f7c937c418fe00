/*
 * Storage for pictures drawn away from the window, and the copying of their samples into a plain
 * framebuffer. For a TextureTarget the order is Prepare, draw into Id(), Resolve; only then does
 * its texture hold the new picture.
 */
#include "platform/render/gl/render_target.h"

namespace dravelin::gl {

void RenderTarget::Prepare(Vec2i size, int samples, GLenum colorFormat) {
    // Compares the samples as asked for, before the limit is applied, so that asking for too many
    // does not rebuild the storage at each call.
    if (size == size_ && samples == samples_ && colorFormat == colorFormat_) return;
    size_ = size;
    samples_ = samples;
    colorFormat_ = colorFormat;

    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    const auto attach = [&](GLuint storage, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, storage);
        // Asking for 8 where the card offers 4 gives 4; asking for 0 gives storage without
        // multisampling.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(samples, mostSamples), format,
                                         size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
    };
    attach(color_, colorFormat, GL_COLOR_ATTACHMENT0);
    attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void RenderTarget::ResolveInto(GLuint destination) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

void TextureTarget::Prepare(Vec2i size, int samples) {
    target_.Prepare(size, samples, GL_RGBA8);
    // The texture holds resolved pixels, so a change of samples alone does not concern it.
    if (size == size_) return;
    size_ = size;
    BindTexture();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default filter expects mipmaps. This texture has a single level and would count as
    // incomplete without the change.
    SetSampling(GL_TEXTURE_2D, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
}

}  // namespace dravelin::gl
