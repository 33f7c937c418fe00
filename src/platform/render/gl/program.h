#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/render/gl/gl_object.h"

namespace dravelin::gl {

/// Each is a `#define` in the shader, so that a surface pays only for what it uses.
enum Feature : unsigned {
    kTextured = 1 << 0,
    kCutOut = 1 << 1,
    kBlended = 1 << 2,
    kSkinned = 1 << 3,
    kLit = 1 << 4,
    kGlossy = 1 << 5,
    kFoggy = 1 << 6,
    kShadowed = 1 << 7,
    kCascaded = 1 << 8,
    kSoftShadows = 1 << 9,
};
using Features = unsigned;

inline constexpr GLuint kPassBinding = 0;
inline constexpr GLint kShadowTextureUnit = 1;

/// `shaders/<name>.vert` and `.frag`, compiled with some features.
class Program {
public:
    Program(std::string_view name, Features features);
    ~Program() { glDeleteProgram(id_); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(id_); }
    /// For a uniform that this variant lacks, a location to which writing does nothing.
    GLint operator[](std::string_view uniform) const;

private:
    GLuint id_ = 0;
    mutable std::map<std::string, GLint, std::less<>> locations_;
};

/// The variants of one shader, each compiled when it is first needed.
class ProgramFamily {
public:
    explicit ProgramFamily(std::string name) : name_(std::move(name)) {}

    const Program& Use(Features features);

private:
    std::string name_;
    std::map<Features, Program> variants_;
};

}  // namespace dravelin::gl
