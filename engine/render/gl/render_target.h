#pragma once

#include <glm/glm.hpp>

#include "engine/render/bitmap.h"
#include "engine/render/gl/handle.h"

namespace engine::gl {

// A colour and a depth buffer to draw into.
class RenderTarget {
public:
    // With `samples` above 0, it is multisampled.
    RenderTarget(glm::ivec2 size, int samples);

    // Makes it the target of drawing, all over.
    void Bind() const;
    // Copies the colours to a like-sized rectangle of another framebuffer, merging their samples.
    void CopyTo(GLuint otherFramebuffer, glm::ivec2 corner = {0, 0}) const;
    void CopyToTexture(GLuint texture) const;
    // Only for a target that is not multisampled.
    Bitmap Read() const;

    GLuint Id() const { return framebuffer.Id(); }
    glm::ivec2 Size() const { return size; }

private:
    glm::ivec2 size;
    Framebuffer framebuffer;
    Renderbuffer color;
    Renderbuffer depth;
};

}  // namespace engine::gl
