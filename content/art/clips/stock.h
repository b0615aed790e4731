#pragma once

#include "content/art/clips/keys.h"

// Faces, hands and poses from which clips are put together.
namespace art::clips {

// A seated person's origin is on the floor below the middle of a seat of this height.
inline constexpr float kSeatHeight = 0.48f;
inline constexpr float kTableHeight = 0.75f;

inline constexpr Expression kPleased{.smile = 0.7f};
inline constexpr Expression kHappy{.smile = 1, .open = 0.45f};
inline constexpr Expression kOverjoyed{.smile = 1, .blink = 1, .open = 1};
inline constexpr Expression kBlissful{.smile = 1, .blink = 1};
inline constexpr Expression kSly{.smile = 0.9f, .angry = 0.3f, .blink = 0.25f};
inline constexpr Expression kPuckered{.kiss = 1, .blink = 1};
inline constexpr Expression kFocused{.angry = 0.45f};
inline constexpr Expression kCross{.angry = 1};
inline constexpr Expression kFurious{.angry = 1, .open = 0.9f};
inline constexpr Expression kGlum{.sad = 1, .blink = 0.25f, .gazeY = -0.4f};
inline constexpr Expression kSobbing{.sad = 1, .blink = 1, .open = 0.9f, .tears = 1};
inline constexpr Expression kAstonished{.surprised = 1};
inline constexpr Expression kFrightened{.surprised = 0.8f, .sad = 0.8f, .open = 0.3f};
inline constexpr Expression kWincing{.sad = 0.8f, .blink = 1, .open = 0.5f};
inline constexpr Expression kDazed{.sad = 0.4f, .blink = 1, .open = 0.4f, .tongue = 0.5f};
inline constexpr Expression kAsleep{.blink = 1, .open = 0.2f};

inline constexpr Hand kOnHip{
    {0.19f, 1.04f, -0.02f}, {-0.35f, -0.55f, 0.75f}, {-1, 0, -0.3f}, 0.25f, 50, With::Hips};
inline constexpr Hand kOnLap{{0.15f, 0.995f, 0.17f}, {-0.2f, -0.1f, 1}, kDown, 0.2f, 12, With::Hips};
inline constexpr Hand kOnTable{
    {0.18f, kTableHeight + 0.035f, 0.33f}, {-0.4f, 0, 1}, kDown, 0.15f, 15, With::Floor};
inline constexpr Hand kOnHeart{{0.09f, 1.17f, 0.165f}, {-1, 0.6f, 0}, kBehind, 0.1f, 20};
inline constexpr Hand kOnCheek{
    {0.135f, 1.385f, 0.125f}, {0.35f, 1, -0.1f}, {-1, 0.2f, -0.6f}, 0.15f, -12, With::Head};
inline constexpr Hand kOnHead{{0.225f, 1.6f, 0.04f}, {-0.25f, 1, -0.1f}, kIn, 0.3f, 45, With::Head};
inline constexpr Hand kOverMouth{{0.075f, 1.41f, 0.2f}, {-0.7f, 0.8f, 0}, kBehind, 0.15f, 0, With::Head};
inline constexpr Hand kBehindBack{{0.08f, 0.93f, -0.15f}, {-0.7f, -0.7f, 0}, kBehind, 0.4f, 50, With::Hips};
inline constexpr Hand kFistDown{.at = {0.29f, 0.85f, -0.04f}, .curl = 1, .elbow = 15};
inline constexpr Hand kFistReady{.at = {0.22f, 1.2f, 0.24f}, .curl = 1};
inline constexpr Hand kFistHigh{.at = {0.37f, 1.73f, 0.1f}, .curl = 1, .elbow = 45};
inline constexpr Hand kOpenHigh{{0.42f, 1.69f, 0.1f}, {0.4f, 1, 0}, kAhead, 0, 45};
inline constexpr Hand kPalmForward{{0.32f, 1.24f, 0.22f}, {0.3f, 1, 0.1f}, kAhead, 0.05f};
inline constexpr Hand kPalmUp{{0.3f, 1.07f, 0.25f}, {0.6f, 0.1f, 1}, {-0.3f, 1, 0}, 0.12f, -10};
inline constexpr Hand kOutWide{.at = {0.6f, 1.16f, 0.06f}, .curl = 0.05f};

inline constexpr Foot kPlantedWide{.at = {0.17f, engine::kAnkleHeight, 0}, .yaw = 16};
inline constexpr Foot kOnTiptoe{.at = {0.105f, 0.145f, 0.035f}, .pitch = 28};

// The weight on the right leg, and the left one eased.
Pose Leaning();
Pose ArmsFolded();
// The hips lowered by so many metres, the feet flat.
Pose Crouching(float depth);
// The left foot a step ahead of the right.
Pose Braced();
Pose Sitting();
Pose Kneeling();
// Flat on the floor with the pelvis over the origin: the head is toward -z on the back and +z on the front.
Pose OnBack();
Pose OnFront();

}  // namespace art::clips
