#pragma once

#include <cstddef>
#include <span>

#include <GLES3/gl3.h>

namespace dravelin::gl {

/// Owns one object of the current context.
template <void (*kCreate)(GLsizei, GLuint*), void (*kDelete)(GLsizei, const GLuint*)>
class Object {
public:
    Object() { kCreate(1, &id_); }
    ~Object() { kDelete(1, &id_); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    operator GLuint() const { return id_; }

private:
    GLuint id_ = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;
using TextureObject = Object<glGenTextures, glDeleteTextures>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;

inline constexpr GLuint kWindowFramebuffer = 0;

inline void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

/// An offset into the bound buffer, in the form in which the calls take it.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): GL wants it
}

/// Replaces the buffer's contents and leaves it bound.
template <class T>
void Upload(GLenum target, GLuint buffer, std::span<const T> items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

/// Feeds an input of the vertex shader from a member of the `Record`s in the bound buffer.
template <class Record>
void FeedFloats(GLuint location, int count, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, sizeof(Record),
                          BufferOffset(offset));
}

/// For the texture that is bound to `target`.
inline void SetSampling(GLenum target, GLint shrinkFilter, GLint wrap) {
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, shrinkFilter);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace dravelin::gl
