/*
 * Builds shader programs from content files, one variant for each set of features asked for.
 * ProgramFamily::Use compiles a variant on first demand and makes it current, and Program
 * remembers the uniform locations it has looked up. A shader that does not compile or link ends in
 * a ContentError with the driver's log.
 */
#include "platform/render/gl/program.h"

#include <array>

#include <fmt/core.h>

#include "platform/system/files.h"

namespace dravelin::gl {
namespace {

// A feature without an entry here would compile to the same source as if it were not set.
constexpr std::pair<Feature, std::string_view> kDefines[]{
    {kTextured, "TEXTURED"}, {kCutOut, "CUT_OUT"},
    {kBlended, "BLENDED"},   {kSkinned, "SKINNED"},
    {kLit, "LIT"},           {kGlossy, "GLOSSY"},
    {kFoggy, "FOGGY"},       {kShadowed, "SHADOWED"},
    {kCascaded, "CASCADED"}, {kSoftShadows, "SOFT_SHADOWS"}};

using CompilerLog = std::array<char, 2048>;

std::string SourceOf(const std::string& file, Features features) {
    // GLSL demands that the version comes before everything else. With kTextured | kFoggy, two
    // lines follow: "#define TEXTURED" and "#define FOGGY".
    std::string source = "#version 300 es\nprecision highp float;\n";
    for (const auto& [feature, define] : kDefines) {
        if (features & feature) source += fmt::format("#define {}\n", define);
    }
    // The line directive restarts the count after the shared text, so that the log gives line
    // numbers of the shader's own file.
    return fmt::format("{}{}\n#line 1\n{}", source, AsText(ReadContent("shaders/pass.glsl")),
                       AsText(ReadContent(file)));
}

void Attach(GLuint program, GLenum stage, const std::string& file, Features features) {
    const std::string source = SourceOf(file, features);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // It lives on until the program goes.
    glDeleteShader(shader);

    // Being attached, the shader can still be asked for its status and log, though it is already
    // marked for deletion.
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    CompilerLog log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw ContentError(file, log.data());
}

}  // namespace

Program::Program(std::string_view name, Features features) : id_(glCreateProgram()) {
    const std::string stem = fmt::format("shaders/{}", name);
    Attach(id_, GL_VERTEX_SHADER, stem + ".vert", features);
    Attach(id_, GL_FRAGMENT_SHADER, stem + ".frag", features);
    glLinkProgram(id_);
    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (!linked) {
        CompilerLog log{};
        glGetProgramInfoLog(id_, log.size(), nullptr, log.data());
        throw ContentError(stem, log.data());
    }

    // Uniforms are written to the current program, so it has to be in use first. Samplers start
    // out at unit 0; the shadow maps need another unit, because samplers of different types may
    // not share one in a draw.
    Use();
    glUniform1i((*this)["shadowMaps"], kShadowTextureUnit);
    const GLuint pass = glGetUniformBlockIndex(id_, "Pass");
    // A variant whose shaders do not use the block reports no index, and binding that would be a
    // GL error.
    if (pass != GL_INVALID_INDEX) glUniformBlockBinding(id_, pass, kPassBinding);
}

GLint Program::operator[](std::string_view uniform) const {
    if (const auto known = locations_.find(uniform); known != locations_.end())
        return known->second;
    const std::string name(uniform);
    // A location of -1 is remembered too, so a uniform that this variant lacks is also asked for
    // just once.
    return locations_[name] = glGetUniformLocation(id_, name.c_str());
}

const Program& ProgramFamily::Use(Features features) {
    // Builds the program in place, and only if the key is new. Map entries do not move, so a
    // returned reference stays valid while other variants are added.
    const Program& program = variants_.try_emplace(features, name_, features).first->second;
    program.Use();
    return program;
}

}  // namespace dravelin::gl
