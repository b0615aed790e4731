#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace engine::gl {

// Owns one OpenGL object, which it makes at once. It must go before its context does.
template <auto Generate, auto Delete>
class Handle {
public:
    Handle() { Generate(1, &id); }
    Handle(Handle&& other) noexcept : id(std::exchange(other.id, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(id, other.id);
        return *this;
    }
    ~Handle() { Delete(1, &id); }

    GLuint Id() const { return id; }

private:
    GLuint id = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using Texture = Handle<glGenTextures, glDeleteTextures>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;

// Binds the texture and makes it smooth, clamped at its edges and, if asked, read through its mipmaps.
inline void BindSmoothTexture(const Texture& texture, bool mipmapped = false) {
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Describes one attribute of the bound vertex array, read from the bound buffer.
inline void SetAttribute(GLuint location, int count, GLenum type, bool normalized, std::size_t stride,
                         std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, normalized, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace engine::gl
