#pragma once

#include "engine/render/gl/handle.h"
#include "engine/render/lighting.h"
#include "engine/render/quality.h"
#include "engine/render/view.h"

namespace engine::gl {

// The depths that the sun sees. Those of still scenery are kept apart, so that they need not be drawn each
// frame.
class ShadowMap {
public:
    explicit ShadowMap(Quality quality);

    // Aims the map at the scene's shadow area, and answers whether that has moved it.
    bool Aim(const Lighting& lighting, const View& view);
    // Clears the still scenery's depths and makes them the target of drawing.
    void BeginStill();
    // Starts the map from the still scenery's depths and makes it the target of drawing.
    void BeginMoving();

    const Mat4& ViewProjection() const { return viewProjection; }
    // Gives a point's place in the texture, and its depth with the bias taken off.
    Mat4 WorldToTexture() const;
    // How far, in metres, a surface looks from above itself so as not to shadow itself.
    float SurfaceOffset() const;
    // The blur of a shadow's edge, as a share of the texture.
    float Penumbra() const;
    GLuint TextureId() const { return all.depths.Id(); }

    // A square depth texture and the framebuffer that draws into it.
    struct Layer {
        explicit Layer(int size);
        Texture depths;
        Framebuffer framebuffer;
    };

private:
    void Bind(const Layer& layer) const;

    int size;
    float radius = 1;
    Mat4 viewProjection{1};
    Layer still;
    Layer all;
};

}  // namespace engine::gl
