#pragma once

#include "engine/render/gl/handle.h"
#include "engine/render/lighting.h"
#include "engine/render/quality.h"
#include "engine/render/view.h"

namespace engine::gl {

// The depths that the sun sees.
class ShadowMap {
public:
    explicit ShadowMap(Quality quality);

    // Aims the map at the scene's shadow area, clears it and makes it the target of drawing.
    void Begin(const Lighting& lighting, const View& view);

    const Mat4& ViewProjection() const { return viewProjection; }
    // Gives a point's place in the texture, and its depth with the bias taken off.
    Mat4 WorldToTexture() const;
    // How far, in metres, a surface looks from above itself so as not to shadow itself.
    float SurfaceOffset() const;
    // The blur of a shadow's edge, as a share of the texture.
    float Penumbra() const;
    GLuint TextureId() const { return depths.Id(); }

private:
    int size;
    float radius = 1;
    Mat4 viewProjection{1};
    Texture depths;
    Framebuffer framebuffer;
};

}  // namespace engine::gl
