#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/render/DrawStats.h"

/// Thin owners of OpenGL ES 3 objects, for the drawing passes only. Each needs the context it was made in to be
/// current.
namespace engine::gl {

/// A linked pair of shaders. The sources start after the version and precision lines. Throws when they do not compile.
class Program {
public:
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = "");
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(_name); }
    /// The program must be in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    GLuint _name;
};

using engine::DrawStats;

/// One input of a vertex shader; its location is its place in the list. Integers arrive scaled to 0..1 or -1..1.
struct Attribute {
    int components;
    GLenum type;
    std::size_t offset;
};

/// Vertices and the 32-bit indices of their triangles.
class Geometry {
public:
    Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes, GLenum usage = GL_STREAM_DRAW);
    ~Geometry();
    Geometry(const Geometry&) = delete;
    Geometry& operator=(const Geometry&) = delete;

    /// Without data it only makes room.
    void SetVertices(const void* vertices, std::size_t count);
    void ReplaceVertices(std::size_t first, const void* vertices, std::size_t count);
    void SetIndices(std::span<const std::uint32_t> indices);

    /// Counts the call and its triangles in `stats`.
    void Draw(DrawStats& stats, int firstIndex, int indexCount, int instances = 1) const;

private:
    std::size_t _vertexSize;
    GLenum _usage;
    GLuint _layout = 0;
    GLuint _vertices = 0;
    GLuint _indices = 0;
};

/// A picture of fixed size and format, clamped at its edges.
class Texture {
public:
    Texture(glm::ivec2 size, GLenum format = GL_RGBA8, GLenum filter = GL_LINEAR, int levels = 1);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    GLuint Name() const { return _name; }
    glm::ivec2 Size() const { return _size; }
    void Bind(int unit) const;
    /// Four channels a pixel, in rows without gaps. Leaves the texture bound to unit 0.
    void Write(glm::ivec2 corner, glm::ivec2 size, const void* pixels, GLenum type = GL_UNSIGNED_BYTE);

private:
    GLuint _name = 0;
    glm::ivec2 _size;
};

}  // namespace engine::gl
