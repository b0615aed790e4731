#pragma once

#include <GLES3/gl3.h>

#include <glm/glm.hpp>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace engine::gl {

// A vertex and a fragment shader, linked. It must go before its context does.
class Program {
public:
    // The sources start after the version and precision lines. Throws std::runtime_error, with the name and
    // the compiler's words, when they do not compile.
    Program(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void Use() const { glUseProgram(id); }

    // These act on the program in use, and pass over a name that it does not have.
    void Set(std::string_view name, int value) const;
    void Set(std::string_view name, float value) const;
    void Set(std::string_view name, glm::vec2 value) const;
    void Set(std::string_view name, glm::vec3 value) const;
    void Set(std::string_view name, glm::vec4 value) const;
    void Set(std::string_view name, const glm::mat3& value) const;
    void Set(std::string_view name, const glm::mat4& value) const;
    void Set(std::string_view name, std::span<const glm::vec4> values) const;
    // Sets a float or a vector of any length from the first components of the value.
    void SetLeading(std::string_view name, glm::vec4 value) const;

    struct Uniform {
        GLint location = -1;
        GLenum type = 0;
    };
    const std::map<std::string, Uniform, std::less<>>& Uniforms() const { return uniforms; }

private:
    Uniform Find(std::string_view name) const;
    void ListUniforms();

    GLuint id = 0;
    std::map<std::string, Uniform, std::less<>> uniforms;
};

}  // namespace engine::gl
