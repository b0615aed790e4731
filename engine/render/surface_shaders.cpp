#include "engine/render/surface_shaders.h"

#include <map>
#include <string>

namespace engine {
namespace {

// Filled while constants are made, before `main`, so it cannot be run state.
std::map<std::string, const SurfaceShader*, std::less<>>& Known() {
    static std::map<std::string, const SurfaceShader*, std::less<>> known;
    return known;
}

}  // namespace

SurfaceShaderName::SurfaceShaderName(const SurfaceShader& shader) {
    Known().emplace(shader.name, &shader);
}

const SurfaceShader* FindSurfaceShader(std::string_view name) {
    const auto found = Known().find(name);
    return found == Known().end() ? nullptr : found->second;
}

}  // namespace engine
