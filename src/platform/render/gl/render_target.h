#pragma once

#include "platform/math/math.h"
#include "platform/render/gl/gl_object.h"

namespace dravelin::gl {

/// Colour and depth to draw into away from the window, with or without multisampling.
class RenderTarget {
public:
    /// Keeps its storage while the arguments stay the same. Takes the most samples that there are
    /// when `samples` is more.
    void Prepare(Vec2i size, int samples, GLenum colorFormat);
    GLuint Id() const { return framebuffer_; }
    /// `destination` has the same size and colour format.
    void ResolveInto(GLuint destination) const;

private:
    Framebuffer framebuffer_;
    Renderbuffer color_;
    Renderbuffer depth_;
    Vec2i size_{0};
    int samples_ = 0;
    GLenum colorFormat_ = GL_NONE;
};

/// A target whose picture ends up in a texture.
class TextureTarget {
public:
    void Prepare(Vec2i size, int samples);
    GLuint Id() const { return target_.Id(); }
    void Resolve() const { target_.ResolveInto(resolved_); }
    void BindTexture() const { glBindTexture(GL_TEXTURE_2D, texture_); }

private:
    RenderTarget target_;
    Framebuffer resolved_;
    TextureObject texture_;
    Vec2i size_{0};
};

}  // namespace dravelin::gl
