/*
 * Builds the GLSL for a mix of mesh features and keeps one linked program per mix. Find looks the
 * mix up first; on a miss it joins shared GLSL pieces into a vertex and a fragment source, each
 * full one led by #defines that state the mix, and lets Program compile them.
 */
#include "engine/render/gl/mesh_shaders.h"

#include <fmt/format.h>

#include "engine/render/gl/mesh_glsl.h"
#include "engine/render/mesh_renderer.h"

namespace engine::gl {
namespace {

std::string Definitions(const MeshFeatures& features) {
    // The values are ints so that a bool prints as 0 or 1, which the preprocessor can test: a
    // skinned mesh gets "#define SKINNED 1". A feature that is off is defined as 0, not left out.
    const std::pair<const char*, int> definitions[] = {
        {"MAX_BONES", SkinnedMeshRenderer::kMaxBones},
        {"PALETTE_SLOTS", kPaletteSlots},
        {"SKINNED", features.skinned},
        {"SCALED_BONES", features.scaledBones},
        {"PALETTE", features.palette},
        {"TEXTURED", features.textured},
        {"SEE_THROUGH", features.seeThrough},
        {"TWO_SIDED", features.twoSided},
        {"FOG", features.fog},
        {"LIGHT_EACH_PIXEL", features.lightEachPixel},
        {"SHADOW_TAPS", features.shadowTaps},
        {"SURFACE", features.surface != nullptr},
        {"PATTERN", static_cast<int>(features.pattern)},
        {"CHECKER", static_cast<int>(PatternKind::Checker)},
        {"DIAMONDS", static_cast<int>(PatternKind::Diamonds)},
        {"STRIPES", static_cast<int>(PatternKind::Stripes)},
        {"BANDS", static_cast<int>(PatternKind::Bands)},
        {"PLANKS", static_cast<int>(PatternKind::Planks)},
        {"TILES", static_cast<int>(PatternKind::Tiles)},
        {"BRICKS", static_cast<int>(PatternKind::Bricks)},
    };
    std::string text;
    for (const auto& [name, value] : definitions) text += fmt::format("#define {} {}\n", name, value);
    return text;
}

std::string VertexSource(const MeshFeatures& features) {
    // VARYING is out here and in for the fragment stage, so that one kVaryings text declares both
    // ends.
    std::string source = Definitions(features) + "#define VARYING out\n";
    if (features.skinned) source += glsl::kSkinning;
    if (features.depthOnly) return source.append(glsl::kDepthVertex);
    return source.append(glsl::kVaryings).append(glsl::kLighting).append(glsl::kVertex);
}

std::string FragmentSource(const MeshFeatures& features) {
    if (features.depthOnly) return "void main() {}";
    std::string source = Definitions(features) + "#define VARYING in\n";
    source.append(glsl::kVaryings).append(glsl::kLighting);
    if (features.pattern != PatternKind::None) source += glsl::kPatterns;
    // The line mark makes the compiler's complaints count from the surface shader's own first line.
    if (features.surface) source.append(glsl::kSurface).append("#line 1\n").append(features.surface->source);
    return source.append(glsl::kFragment);
}

}  // namespace

const Program& MeshShaders::Find(const MeshFeatures& features) {
    // Searching first spares a hit the building of both sources, which are arguments to
    // try_emplace. The map leaves its programs in place as it grows, so references handed out stay
    // valid. If Program throws, nothing is stored and the next call compiles again.
    if (const auto found = programs.find(features); found != programs.end()) return found->second;
    const char* name = features.surface ? features.surface->name : "mesh";
    return programs.try_emplace(features, name, VertexSource(features), FragmentSource(features))
        .first->second;
}

}  // namespace engine::gl
