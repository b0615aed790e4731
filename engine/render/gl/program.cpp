/*
 * Compiles and links two shaders, then lists the program's active uniforms so that they can be set
 * by name. A failed compile is not thrown at once: it makes the link fail, and the constructor
 * then throws the complaints of all steps together. The setters look up a location in the list and
 * write to the program in use, so Use has to come first.
 */
#include "engine/render/gl/program.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace engine::gl {
namespace {

constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";
using MessageBuffer = std::array<char, 2048>;

// Returns the compiler's complaints, which are empty when all is well.
std::string Attach(GLuint program, GLenum stage, std::string_view source) {
    const std::string text = fmt::format("{}{}", kPreamble, source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // Filled with zeros, so that a shader that compiled returns an empty string.
    MessageBuffer message{};
    if (!compiled) glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion here; GL frees it along with the program.
    glDeleteShader(shader);
    return message.data();
}

}  // namespace

Program::Program(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource)
    : id(glCreateProgram()) {
    std::string complaints = Attach(id, GL_VERTEX_SHADER, vertexSource);
    complaints += Attach(id, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(id);

    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        MessageBuffer message{};
        glGetProgramInfoLog(id, message.size(), nullptr, message.data());
        // The destructor does not run when the constructor throws, so the program is deleted here,
        // after its log has been read.
        glDeleteProgram(id);
        throw std::runtime_error(
            fmt::format("The shader \"{}\" does not compile:\n{}{}", name, complaints, message.data()));
    }
    ListUniforms();
}

Program::~Program() {
    glDeleteProgram(id);
}

void Program::ListUniforms() {
    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        MessageBuffer buffer{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(id, index, buffer.size(), nullptr, &length, &type, buffer.data());
        const std::string_view name = buffer.data();
        // GL reports an array by its first element: "u_items[0]" is stored as "u_items". A name
        // without a bracket stays whole, since find then returns npos.
        const std::string_view withoutIndex = name.substr(0, name.find('['));
        uniforms.emplace(withoutIndex, Uniform{glGetUniformLocation(id, buffer.data()), type});
    }
}

// A missing name gives location -1, which the glUniform calls ignore without an error. Uniforms
// that the compiler removed as unused end up here too.
Program::Uniform Program::Find(std::string_view name) const {
    const auto found = uniforms.find(name);
    return found == uniforms.end() ? Uniform{} : found->second;
}

void Program::Set(std::string_view name, int value) const {
    glUniform1i(Find(name).location, value);
}

void Program::Set(std::string_view name, float value) const {
    glUniform1f(Find(name).location, value);
}

void Program::Set(std::string_view name, glm::vec2 value) const {
    glUniform2fv(Find(name).location, 1, &value.x);
}

void Program::Set(std::string_view name, glm::vec3 value) const {
    glUniform3fv(Find(name).location, 1, &value.x);
}

void Program::Set(std::string_view name, glm::vec4 value) const {
    glUniform4fv(Find(name).location, 1, &value.x);
}

void Program::Set(std::string_view name, const glm::mat3& value) const {
    // No transpose is needed, as glm stores matrices column by column, the way GL reads them.
    glUniformMatrix3fv(Find(name).location, 1, GL_FALSE, &value[0].x);
}

void Program::Set(std::string_view name, const glm::mat4& value) const {
    glUniformMatrix4fv(Find(name).location, 1, GL_FALSE, &value[0].x);
}

void Program::Set(std::string_view name, std::span<const glm::vec4> values) const {
    // An empty span has no front to point at, so the uniform keeps its old values.
    if (values.empty()) return;
    glUniform4fv(Find(name).location, static_cast<GLsizei>(values.size()), &values.front().x);
}

void Program::SetLeading(std::string_view name, glm::vec4 value) const {
    const Uniform uniform = Find(name);
    // The declared type picks the call, since GL rejects one of another size: (1, 2, 3, 4) sets a
    // vec2 to (1, 2). Other types are passed over, as is a missing name with its type 0.
    switch (uniform.type) {
        case GL_FLOAT: glUniform1f(uniform.location, value.x); break;
        case GL_FLOAT_VEC2: glUniform2fv(uniform.location, 1, &value.x); break;
        case GL_FLOAT_VEC3: glUniform3fv(uniform.location, 1, &value.x); break;
        case GL_FLOAT_VEC4: glUniform4fv(uniform.location, 1, &value.x); break;
        default: break;
    }
}

}  // namespace engine::gl
