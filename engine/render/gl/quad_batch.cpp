/*
 * Gathers quads as world-space triangles and sends them to GL in one draw for each run with the
 * same texture. Add flushes by itself when the texture changes, which keeps the quads in the order
 * they were added. The caller has to call Flush after the last one, and before Begin changes the
 * matrix, which is read only when drawing.
 */
#include "engine/render/gl/quad_batch.h"

namespace engine::gl {
namespace {

constexpr std::string_view kVertexSource = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_viewProjection;
out vec2 v_uv;
flat out vec4 v_color;

void main() {
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
    v_uv = a_uv;
    v_color = a_color;
}
)";

// Nothing here sets u_texture, so it keeps GL's default of unit 0, which must be the active unit
// when Flush binds the texture. The bias of -0.3 favours slightly sharper mip levels.
constexpr std::string_view kFragmentSource = R"(
uniform sampler2D u_texture;
in vec2 v_uv;
flat in vec4 v_color;
out vec4 o_color;

void main() { o_color = texture(u_texture, v_uv, -0.3) * v_color; }
)";

constexpr Vec2 kCornerUvs[] = {{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}};

}  // namespace

QuadBatch::QuadBatch(RenderStats& stats) : stats(stats), program("sprite", kVertexSource, kFragmentSource) {
    glBindVertexArray(vertexArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Id());
    SetAttribute(0, 3, GL_FLOAT, false, sizeof(Corner), offsetof(Corner, position));
    SetAttribute(1, 2, GL_FLOAT, false, sizeof(Corner), offsetof(Corner, uv));
    SetAttribute(2, 4, GL_FLOAT, false, sizeof(Corner), offsetof(Corner, color));
}

void QuadBatch::Add(const Quad& quad) {
    if (quad.region.texture != texture) Flush();
    texture = quad.region.texture;

    // With colours multiplied by alpha, light that covers nothing simply adds.
    const float alpha = std::min(quad.color.a, 1.0f);
    // A colour of (1, 0.5, 0) with alpha 0.5 becomes (0.5, 0.25, 0, 0.5), or (0.5, 0.25, 0, 0)
    // when additive.
    const Vec4 color = Vec4(quad.color.r, quad.color.g, quad.color.b, quad.additive ? 0 : 1) * alpha;
    for (const Vec2& uv : kCornerUvs) {
        // Maps 0..1 to -1..1: uv (1, 0) gives side (1, -1), the corner at centre + halfRight -
        // halfUp.
        const Vec2 side = uv * 2.0f - 1.0f;
        corners.push_back(
            {quad.centre + quad.halfRight * side.x + quad.halfUp * side.y, quad.region.Map(uv), color});
    }
}

void QuadBatch::Flush() {
    if (corners.empty()) return;
    program.Use();
    program.Set("u_viewProjection", viewProjection);
    glDisable(GL_CULL_FACE);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(vertexArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Id());
    glBufferData(GL_ARRAY_BUFFER, corners.size() * sizeof(Corner), corners.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
    stats.CountDraw(static_cast<int>(corners.size() / 3));
    corners.clear();
}

}  // namespace engine::gl
