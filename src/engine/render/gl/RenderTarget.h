#pragma once

#include <optional>

#include "engine/render/gl/Gl.h"

namespace engine::gl {

/// Somewhere to draw: the screen, or a `RenderTarget`.
struct Surface {
    GLuint framebuffer = 0;
    glm::ivec2 size{0};

    /// Directs drawing to all of it.
    void Bind() const;
    /// Stretches the colours or the depths over all of `other`.
    void CopyTo(const Surface& other, GLbitfield what = GL_COLOR_BUFFER_BIT) const;
};

/// A surface off the screen.
class RenderTarget {
public:
    enum class Kind {
        Picture,       ///< Colours in a texture, and a depth buffer.
        Multisampled,  ///< Can only be copied to a picture of its own size.
        Depth,         ///< Depths in a texture that compares when sampled.
    };

    RenderTarget(Kind kind, glm::ivec2 size);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    /// Makes the target in `slot` anew unless it is of that size.
    static RenderTarget& Ensure(std::optional<RenderTarget>& slot, Kind kind, glm::ivec2 size);

    const gl::Surface& Surface() const { return _surface; }
    const gl::Texture& Texture() const { return _texture.value(); }

private:
    void AttachBuffer(GLuint& buffer, GLenum attachment, GLenum format, int samples) const;

    gl::Surface _surface;
    std::optional<gl::Texture> _texture;
    GLuint _colors = 0;
    GLuint _depths = 0;
};

}  // namespace engine::gl
