/*
 * Creates framebuffers of three kinds and copies between them. A target owns its framebuffer,
 * texture and renderbuffers and frees them with itself, while a `Surface` only names a framebuffer
 * and its size. `Ensure` keeps a target in the caller's slot until another size is asked for.
 */
#include "engine/render/gl/RenderTarget.h"

#include <stdexcept>

namespace engine::gl {
namespace {

constexpr int kSamples = 4;

}  // namespace

void Surface::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

// Leaves `other` bound for drawing but the viewport as it was, so `Bind` must come before further
// drawing. OpenGL takes only GL_NEAREST for depths, so copying those needs equal sizes.
void Surface::CopyTo(const Surface& other, GLbitfield what) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, other.size.x, other.size.y, what,
                      size == other.size ? GL_NEAREST : GL_LINEAR);
}

RenderTarget::RenderTarget(Kind kind, glm::ivec2 size) : _surface{0, size} {
    glGenFramebuffers(1, &_surface.framebuffer);
    _surface.Bind();
    switch (kind) {
        case Kind::Picture:
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.emplace(size).Name(),
                                   0);
            AttachBuffer(_depths, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, 0);
            break;
        case Kind::Multisampled:
            AttachBuffer(_colors, GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples);
            AttachBuffer(_depths, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, kSamples);
            break;
        case Kind::Depth:
            _texture.emplace(size, GL_DEPTH_COMPONENT16);
            // Acts on whichever texture is bound, so it relies on the new one being left bound by
            // its creation.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture->Name(), 0);
            break;
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("The graphics driver cannot draw a picture of this size");
    }
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &_surface.framebuffer);
    // OpenGL ignores the name 0, so buffers that this kind never made need no check.
    glDeleteRenderbuffers(1, &_colors);
    glDeleteRenderbuffers(1, &_depths);
}

// The kind is not compared, so a slot must stay with one kind. Another size destroys the old
// target, and references to its surface or texture die with it.
RenderTarget& RenderTarget::Ensure(std::optional<RenderTarget>& slot, Kind kind, glm::ivec2 size) {
    return slot && slot->_surface.size == size ? *slot : slot.emplace(kind, size);
}

void RenderTarget::AttachBuffer(GLuint& buffer, GLenum attachment, GLenum format, int samples) const {
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _surface.size.x, _surface.size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace engine::gl
