/*
 * Writes shader uses as text and parses them back, and checks that unknown words and unusable
 * values are refused.
 */
#include "engine/render/gl/shader_use.h"

#include <gtest/gtest.h>

#include "engine/render/surface_shaders.h"

namespace engine::gl {
namespace {

constexpr SurfaceShader kTestSurface{"testSurface", "void Paint(inout Surface surface) {}"};
// Makes the surface known by its name, so that parsing the last case below can find it again.
const SurfaceShaderName kTestSurfaceName(kTestSurface);

TEST(ShaderUse, ReadsBackWhatItWrites) {
    const ShaderUse uses[] = {
        {},
        {{.depthOnly = true, .skinned = true, .scaledBones = true}},
        {{.palette = true, .textured = true, .seeThrough = true, .twoSided = true, .fog = true}, false},
        {{.lightEachPixel = true, .shadowTaps = 8, .pattern = PatternKind::Bricks, .surface = &kTestSurface}},
    };
    for (const ShaderUse& use : uses) {
        SCOPED_TRACE(ToText(use));
        EXPECT_EQ(ParseShaderUse(ToText(use)), use);
    }
    // Pins the words and their order, not just the round trip; the false after the flags is what
    // writes "no-depth-test".
    EXPECT_EQ(ToText(uses[2]), "palette textured see-through two-sided fog no-depth-test");
}

TEST(ShaderUse, RefusesWhatItCannotCompile) {
    // Refusal covers empty, zero and half-numeric values as well as unknown names.
    for (const char* text :
         {"glowing", "taps=", "taps=0", "taps=2x", "pattern=99", "pattern=0", "surface=none"}) {
        EXPECT_FALSE(ParseShaderUse(text).has_value()) << text;
    }
}

}  // namespace
}  // namespace engine::gl
