/*
 * Wraps OpenGL ES shader programs, indexed geometry and 2D textures in classes that create their
 * objects in the constructor and delete them in the destructor, so a context must be current for
 * both. Failed compiling or linking throws with the driver's log. A program has to be in use
 * before its uniforms are set, while geometry and textures bind themselves before they are filled
 * or drawn.
 */
#include "engine/render/gl/Gl.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine::gl {
namespace {

void Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
    // `#version` has to be the first line, so sources are passed without it. The joined string
    // also supplies the terminating zero that a `string_view` need not have.
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader: it lives while attached to the program, so its status and log can
    // still be read below.
    glDeleteShader(shader);

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    char reason[512] = "";
    glGetShaderInfoLog(shader, sizeof reason, nullptr, reason);
    throw std::runtime_error(fmt::format("A shader does not compile: {}", reason));
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : _name(glCreateProgram()) {
    Attach(_name, GL_VERTEX_SHADER, defines, vertexSource);
    Attach(_name, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(_name);

    GLint linked = 0;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (linked) return;
    char reason[512] = "";
    glGetProgramInfoLog(_name, sizeof reason, nullptr, reason);
    throw std::runtime_error(fmt::format("A shader does not link: {}", reason));
}

Program::~Program() {
    glDeleteProgram(_name);
}

// Writes to the program in use. A name the linked program lacks gives location -1, which GL
// silently ignores.
void Program::Set(const char* uniform, int value) const {
    glUniform1i(glGetUniformLocation(_name, uniform), value);
}

void Program::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(_name, uniform), value);
}

void Program::Set(const char* uniform, Vec2 value) const {
    glUniform2fv(glGetUniformLocation(_name, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vec3 value) const {
    glUniform3fv(glGetUniformLocation(_name, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vec4 value) const {
    glUniform4fv(glGetUniformLocation(_name, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(_name, uniform), 1, GL_FALSE, &value[0].x);
}

Geometry::Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes, GLenum usage)
    : _vertexSize(vertexSize), _usage(usage) {
    glGenVertexArrays(1, &_layout);
    glGenBuffers(1, &_vertices);
    glGenBuffers(1, &_indices);
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    // The vertex array object remembers this binding, which is why `SetIndices` and `Draw` bind
    // only the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        // Types other than float are normalised, so an unsigned byte of 255 reaches the shader as
        // 1.0.
        glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.type != GL_FLOAT, vertexSize,
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

Geometry::~Geometry() {
    glDeleteVertexArrays(1, &_layout);
    glDeleteBuffers(1, &_vertices);
    glDeleteBuffers(1, &_indices);
}

void Geometry::SetVertices(const void* vertices, std::size_t count) {
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, count * _vertexSize, vertices, _usage);
}

// The range has to fit within the store that `SetVertices` last allocated.
void Geometry::ReplaceVertices(std::size_t first, const void* vertices, std::size_t count) {
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferSubData(GL_ARRAY_BUFFER, first * _vertexSize, count * _vertexSize, vertices);
}

void Geometry::SetIndices(std::span<const std::uint32_t> indices) {
    glBindVertexArray(_layout);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), _usage);
}

void Geometry::Draw(DrawStats& stats, int firstIndex, int indexCount, int instances) const {
    if (indexCount == 0) return;
    glBindVertexArray(_layout);
    // GL wants the start in bytes: a first index of 6 becomes 24.
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)), instances);
    ++stats.drawCalls;
    stats.triangles += indexCount / 3 * instances;
}

Texture::Texture(glm::ivec2 size, GLenum format, GLenum filter, int levels) : _size(size) {
    glGenTextures(1, &_name);
    Bind(0);
    // Storage is immutable: size, format and levels are fixed from here on, and `Write` changes
    // pixels of level 0 only.
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    // Magnification has no mipmap filters, so whatever is not nearest becomes linear.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter == GL_NEAREST ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() {
    glDeleteTextures(1, &_name);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _name);
}

void Texture::Write(glm::ivec2 corner, glm::ivec2 size, const void* pixels, GLenum type) {
    Bind(0);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, type, pixels);
}

}  // namespace engine::gl
