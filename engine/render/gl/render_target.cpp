/*
 * Creates a framebuffer with colour and depth storage, and copies its colours to another
 * framebuffer, a texture or a bitmap. These methods change GL's framebuffer bindings and do not
 * restore them, so a caller that goes on drawing has to bind its target again.
 */
#include "engine/render/gl/render_target.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine::gl {
namespace {

// Attaches to whatever framebuffer is bound, so the constructor binds its own first.
void Attach(const Renderbuffer& buffer, GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

}  // namespace

RenderTarget::RenderTarget(glm::ivec2 size, int samples) : size(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    Attach(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    Attach(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format(
            "The graphics driver cannot draw a picture of {}x{}: choose a smaller size", size.x, size.y));
    }
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::CopyTo(GLuint otherFramebuffer, glm::ivec2 corner) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, otherFramebuffer);
    // The rectangle keeps its size, so nothing is scaled: 640x480 at corner (10, 20) ends at (650,
    // 500).
    const glm::ivec2 end = corner + size;
    glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, end.x, end.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

void RenderTarget::CopyToTexture(GLuint texture) const {
    const Framebuffer holder;
    glBindFramebuffer(GL_FRAMEBUFFER, holder.Id());
    // The texture needs storage at level 0 beforehand; without it the holder is incomplete and the
    // copy fails.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    CopyTo(holder.Id());
}

Bitmap RenderTarget::Read() const {
    Bitmap picture(size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    // Four bytes a pixel leave no padding between rows at GL's default pack alignment. GL returns
    // the bottom row first, hence the flip.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
    picture.FlipRows();
    return picture;
}

}  // namespace engine::gl
