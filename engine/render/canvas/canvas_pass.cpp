/*
 * Draws canvas graphics from one vertex buffer and one index buffer. `Draw` has the mesh gather
 * the graphics into batches, `Upload` sends their data at once, and then each batch gets its state
 * from `Apply` and one draw call, in the mesh's order. `Upload` needs the vertex array that `Draw`
 * binds, and sends the glyph texture only when the atlas's revision has changed.
 */
#include "engine/render/canvas/canvas_pass.h"

#include <cstddef>

namespace engine {
namespace {

// Positions arrive in clip space, so no matrix is needed. `rim` and `shape` are flat because the
// corners of a quad share them.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec3 vertexSurface;
layout(location = 3) in vec4 vertexShape;
out vec4 color;
out vec2 surface;
flat out float rim;
flat out vec4 shape;
void main() {
    gl_Position = position;
    color = vertexColor;
    surface = vertexSurface.xy;
    rim = vertexSurface.z;
    shape = vertexShape;
})";

// Serves both `Opaque` and `Flat`, which differ only in blending.
constexpr std::string_view kFlatShader = R"(
in vec4 color;
out vec4 result;
void main() { result = color; })";

// `outside` is the signed distance to the rounded outline, negative within. For half size (50, 20)
// and radius 10, the point (50, 0) gives `beyond` (10, -10), so 10 + 0 - 10 = 0 and a coverage of
// one half. `-outside - rim` does the same for the rim's inner edge. Without blur, at one unit a
// pixel, the edge fades over 0.55 * 1.41, about 0.78 pixels, to each side.
constexpr std::string_view kBoxShader = R"(
in vec4 color;
in vec2 surface;
flat in float rim;
flat in vec4 shape;
out vec4 result;
void main() {
    vec2 beyond = abs(surface) - shape.xy + shape.z;
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - shape.z;
    float edge = max(shape.w, 0.55 * length(fwidth(surface)));
    float coverage = clamp(0.5 - 0.5 * max(outside, -outside - rim) / edge, 0.0, 1.0);
    result = color * (coverage * coverage * (3.0 - 2.0 * coverage));
})";

// Coverage climbs from 0 to 1 over about one pixel at any glyph size: `fwidth` tells how far the
// texture coordinates move in a pixel, and `fieldPerUv` turns that into a change of the field.
constexpr std::string_view kGlyphShader = R"(
uniform sampler2D picture;
uniform float fieldPerUv;
in vec4 color;
in vec2 surface;
flat in vec4 shape;
out vec4 result;
void main() {
    float fieldPerPixel = 0.75 * fieldPerUv * length(fwidth(surface));
    result = color * clamp(0.5 + (texture(picture, surface).r - shape.x) / fieldPerPixel, 0.0, 1.0);
})";

// The negative bias picks a sharper mipmap level than usual.
constexpr std::string_view kSpriteShader = R"(
uniform sampler2D picture;
in vec4 color;
in vec2 surface;
out vec4 result;
void main() { result = color * texture(picture, surface, -0.4); })";

// How fast a glyph's distance field changes across the atlas.
constexpr float kFieldPerUv = 0.5f * GlyphAtlas::kSize / (GlyphAtlas::kSpread * GlyphAtlas::kPixelsPerEm);

void SetEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

}  // namespace

// The mesh's finder holds a reference to `sprites`, which must therefore outlive this pass.
CanvasPass::CanvasPass(gl::SpriteTextures& sprites)
    : mesh([&sprites](const Sprite& sprite) {
          const gl::TextureRegion region = sprites.Find(sprite);
          return CanvasMesh::SpriteRegion{region.texture, {region.uvMin, region.uvMax}};
      }),
      programs{gl::Program("canvas opaque", kVertexShader, kFlatShader),
               gl::Program("canvas flat", kVertexShader, kFlatShader),
               gl::Program("canvas box", kVertexShader, kBoxShader),
               gl::Program("canvas glyph", kVertexShader, kGlyphShader),
               gl::Program("canvas sprite", kVertexShader, kSpriteShader)} {
    const gl::Program& glyphProgram = programs[static_cast<int>(CanvasShading::Glyph)];
    glyphProgram.Use();
    glyphProgram.Set("fieldPerUv", kFieldPerUv);

    gl::BindSmoothTexture(glyphTexture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, GlyphAtlas::kSize, GlyphAtlas::kSize);

    // The vertex array remembers the index buffer and the attribute pointers, so `Draw` need not
    // set them again.
    glBindVertexArray(layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Id());
    gl::SetAttribute(0, 4, GL_FLOAT, false, sizeof(CanvasVertex), offsetof(CanvasVertex, position));
    gl::SetAttribute(1, 4, GL_FLOAT, false, sizeof(CanvasVertex), offsetof(CanvasVertex, color));
    gl::SetAttribute(2, 3, GL_FLOAT, false, sizeof(CanvasVertex), offsetof(CanvasVertex, surface));
    gl::SetAttribute(3, 4, GL_FLOAT, false, sizeof(CanvasVertex), offsetof(CanvasVertex, shape));
    glBindVertexArray(0);
}

void CanvasPass::Draw(std::span<const PlacedGraphic> graphics, RenderStats& stats) {
    glActiveTexture(GL_TEXTURE0);
    mesh.Clear();
    for (const PlacedGraphic& placed : graphics) mesh.Add(placed);
    if (mesh.Batches().empty()) return;

    glBindVertexArray(layout.Id());
    Upload();
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    // Colours are premultiplied, hence `GL_ONE` for the source.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glm::ivec4 viewport;
    glGetIntegerv(GL_VIEWPORT, &viewport.x);

    std::size_t first = 0;
    for (const CanvasMesh::Batch& batch : mesh.Batches()) {
        const auto count = static_cast<GLsizei>(batch.indices.size());
        Apply(batch.style, viewport);
        // The offset is in bytes: after a batch of 6 indices, the next starts at 24.
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(first * sizeof(GLuint)));
        stats.CountDraw(count / 3);
        first += count;
    }

    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

void CanvasPass::Upload() {
    const std::vector<CanvasVertex>& vertices = mesh.Vertices();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(CanvasVertex), vertices.data(), GL_STREAM_DRAW);

    std::vector<GLuint> indices;
    for (const CanvasMesh::Batch& batch : mesh.Batches()) {
        indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(), GL_STREAM_DRAW);

    const GlyphAtlas& atlas = mesh.Atlas();
    if (atlas.Revision() == uploadedGlyphRevision) return;
    uploadedGlyphRevision = atlas.Revision();
    glBindTexture(GL_TEXTURE_2D, glyphTexture.Id());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GlyphAtlas::kSize, GlyphAtlas::kSize, GL_RED, GL_UNSIGNED_BYTE,
                    atlas.Pixels().data());
}

void CanvasPass::Apply(const CanvasMesh::Style& style, const glm::ivec4& viewport) const {
    programs[static_cast<int>(style.shading)].Use();
    glBindTexture(GL_TEXTURE_2D, style.shading == CanvasShading::Glyph ? glyphTexture.Id() : style.texture);
    SetEnabled(GL_BLEND, style.shading != CanvasShading::Opaque);
    SetEnabled(GL_DEPTH_TEST, style.depthTested);
    SetEnabled(GL_SCISSOR_TEST, style.clip != kWholeScreen);

    // Scissor boxes are in window pixels, while clips run from -1 to 1. In a viewport 1080 wide at
    // the origin, a clip from -0.5 to 0.5 starts at 270 and is 540 wide. Rounding both edges, not
    // the width, lets neighbouring clips meet.
    const Box pixels{{viewport.x, viewport.y}, {viewport.x + viewport.z, viewport.y + viewport.w}};
    const glm::ivec2 low = glm::round(pixels.At((style.clip.min + 1.0f) / 2.0f));
    const glm::ivec2 high = glm::round(pixels.At((style.clip.max + 1.0f) / 2.0f));
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
}

}  // namespace engine
