#include "engine/render/gl/shadow_map.h"

namespace engine::gl {
namespace {

constexpr int kFullSize = 2048;
constexpr int kFastSize = 1024;
// The map reaches this many radii towards the sun and away from it.
constexpr float kDepthReach = 4;
constexpr float kDepthBiasMetres = 0.016f;
constexpr float kBlurMetres = 0.018f;
// A rim that is never drawn into, so that everything beyond the map counts as sunlit.
constexpr int kClearRim = 2;
constexpr int kStridesAcross = 16;

}  // namespace

ShadowMap::ShadowMap(Quality quality)
    : size(quality == Quality::Full ? kFullSize : kFastSize), still(size), all(size) {}

ShadowMap::Layer::Layer(int size) {
    BindSmoothTexture(depths);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths.Id(), 0);
}

bool ShadowMap::Aim(const Lighting& lighting, const View& view) {
    radius = lighting.shadowRadius;
    const Vec3 toSun = glm::normalize(lighting.toSun);
    const Vec3 up = std::abs(toSun.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    const Mat4 sunView = glm::lookAt(Vec3(0), -toSun, up);

    // Moving by whole texels keeps the shadows' edges still while the camera travels; moving by many at a
    // time keeps the still scenery's depths in use for many frames.
    const float texel = 2 * radius / static_cast<float>(size - 2 * kClearRim);
    const float stride = texel * static_cast<float>(size) / kStridesAcross;
    const Vec3 centre = lighting.shadowCentre.value_or(view.eye + view.forward * radius);
    const Vec3 seen = glm::round(Vec3(sunView * Vec4(centre, 1)) / stride) * stride;
    const Vec3 reach(radius, radius, kDepthReach * radius);
    const Vec3 low = seen - reach;
    const Vec3 high = seen + reach;
    const Mat4 aimed = glm::ortho(low.x, high.x, low.y, high.y, low.z, high.z) * sunView;
    return std::exchange(viewProjection, aimed) != aimed;
}

void ShadowMap::Bind(const Layer& layer) const {
    glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer.Id());
    glViewport(kClearRim, kClearRim, size - 2 * kClearRim, size - 2 * kClearRim);
    glDepthMask(GL_TRUE);
}

void ShadowMap::BeginStill() {
    Bind(still);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::BeginMoving() {
    Bind(all);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, still.framebuffer.Id());
    glBlitFramebuffer(0, 0, size, size, 0, 0, size, size, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

Mat4 ShadowMap::WorldToTexture() const {
    const float inner = 0.5f - kClearRim / static_cast<float>(size);
    const float bias = kDepthBiasMetres / (2 * kDepthReach * radius);
    const Mat4 toMiddle = glm::translate(Mat4(1), Vec3(0.5f, 0.5f, 0.5f - bias));
    return glm::scale(toMiddle, Vec3(inner, inner, 0.5f)) * viewProjection;
}

float ShadowMap::SurfaceOffset() const {
    return 0.014f + 2 * radius / static_cast<float>(size) * 1.5f;
}

float ShadowMap::Penumbra() const {
    return std::max(kBlurMetres / (2 * radius), 1.5f / static_cast<float>(size));
}

}  // namespace engine::gl
