/*
 * Poses five figures per clip of the catalogue and saves the strips in pages of twelve. DrawClips
 * opens a new scene for each clip, and StageStrip fills it. The shot joins the page's contact
 * sheet under the clip's name and length, and the page is saved before the next one starts. An
 * empty catalogue saves nothing.
 */
#include <fmt/format.h>

#include "content/art/clips/catalogue.h"
#include "content/art/kit.h"
#include "tests/gallery/studio.h"

namespace gallery {
namespace {

using engine::Scene;

constexpr int kFrames = 5;
constexpr float kSpacing = 1.25f;
constexpr std::size_t kClipsOnAPage = 12;

bool IsOnASeat(const engine::BodyPose& pose) {
    // With this tolerance a hip offset of -.34 still counts as seated, while -.35 is .015 away and
    // does not.
    return std::abs(pose.hipOffset.y + .335f) < .01f && pose.legs[1].ankle.z > .3f;
}

// Moments of one clip from left to right, played by men and women in turn.
void StageStrip(Scene& scene, const engine::Clip& clip) {
    AddFloor(scene);
    AddCamera(scene, {0, 3.2f, -18}, {0, .95f, 0}, 7.6f);
    art::Light(scene).shadowCentre = engine::Vec3(0);
    const bool hasSeat = IsOnASeat(clip.frames.front()) || IsOnASeat(clip.frames.back());
    for (int frame = 0; frame < kFrames; ++frame) {
        const int fromMiddle = frame - kFrames / 2;
        const engine::Vec3 at(static_cast<float>(fromMiddle) * kSpacing, 0, 0);
        const art::Look look = frame % 2 ? art::looks::Wife() : art::looks::Boyfriend();
        engine::Animator& animator = *art::Someone(scene, {.at = at, .facing = 140, .look = look}).animator;
        // A clip of 2 s is shown at .4, .8, 1.2, 1.6 and 2 s: the last figure holds the very end,
        // and none holds the start.
        animator.Start("Shown", clip).Advance(clip.length * static_cast<float>(frame + 1) / kFrames);
        animator.speed = 0;
        if (hasSeat) art::Chair(scene, {.at = at, .facing = 140});
    }
}

void DrawClips(Studio& studio) {
    const std::vector<art::clips::NamedClip> clips = art::clips::Catalogue();
    for (std::size_t first = 0; first < clips.size(); first += kClipsOnAPage) {
        engine::ContactSheet sheet(2);
        for (std::size_t i = first; i < std::min(first + kClipsOnAPage, clips.size()); ++i) {
            studio.Open([&](Scene& scene) { StageStrip(scene, clips[i].clip); }, 780, 290);
            sheet.Add(studio.Shot(), fmt::format("{} ({:.1f} s)", clips[i].name, clips[i].clip.length));
        }
        // With 30 clips, first runs through 0, 12 and 24, which gives clips-1 to clips-3, the last
        // with six strips.
        studio.Save(fmt::format("clips-{}", first / kClipsOnAPage + 1), sheet.Compose());
    }
}

const Sheet kClips("clips", "Every clip as a strip of frames", &DrawClips);

}  // namespace
}  // namespace gallery
