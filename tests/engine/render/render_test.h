/*
 * Draws a small scene off screen and reads its pixels back by world position. AddSquare fills the
 * scene, Draw steps the game, renders it and keeps the picture in `frame`, and Shows compares one
 * pixel of that picture. A change to the scene is therefore seen only after another Draw.
 */
#pragma once

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/renderer.h"
#include "tests/support/engine_test.h"

inline constexpr engine::Color kRed{1, 0, 0};
inline constexpr engine::Color kGreen{0, 1, 0};
inline constexpr engine::Color kBlue{0, 0, 1};
inline constexpr engine::Color kBackground{0, 0, 0};

// One metre wide, centred, facing -z.
inline engine::MeshData Square() {
    // Both triangles go clockwise as the camera sees them from -z.
    engine::MeshData square{.indices = {0, 1, 2, 0, 2, 3}};
    for (const engine::Vec2& uv : {engine::Vec2(0, 0), {0, 1}, {1, 1}, {1, 0}}) {
        square.vertices.push_back({.position = {uv - 0.5f, 0}, .normal = {0, 0, -1}, .uv = uv});
    }
    return square;
}

// Really draws, at both qualities, through a camera that sees six metres around the origin along +z.
class RenderTest : public EngineTest, public testing::WithParamInterface<engine::Quality> {
protected:
    // Six metres over 120 pixels make 20 pixels to the metre.
    RenderTest() { engine::Screen::SetSize(120, 120); }

    engine::Camera& AddCamera() {
        auto& added = scene.Create("Camera", {0, 0, -5}).Add<engine::Camera>();
        added.orthographic = true;
        added.orthographicSize = 3;
        added.background = kBackground;
        return added;
    }

    template <class T = engine::MeshRenderer>
    T& AddSquare(engine::Vec3 at, engine::Color color, engine::Mesh mesh = {"square", &Square}) {
        return scene.Create("Square", at)
            .Add<T>(mesh, engine::Material{.color = color, .shading = engine::Shading::Unlit});
    }

    void Draw() {
        Step();
        renderer.Draw();
        frame = renderer.Capture();
    }

    engine::Vec3 ColorAt(engine::Vec3 point) const {
        const glm::ivec2 pixel = camera.WorldToScreenPoint(point);
        // Screen points count y upward and bitmap rows downward: (0, 2, 0) has screen y 100 and is
        // read from row 19. The camera must stand where it stood at the last Draw, and the point
        // must be in view.
        return frame.At(pixel.x, frame.height - 1 - pixel.y).Rgb();
    }

    testing::AssertionResult Shows(engine::Vec3 point, engine::Color color) const {
        return IsNear(ColorAt(point), color.Rgb(), 0.03f);
    }

    // Members are constructed in this order and destroyed in reverse, so the context outlives the
    // renderer.
    engine::OffscreenContext context;
    engine::Renderer renderer{GetParam()};
    engine::Camera& camera = AddCamera();
    engine::Bitmap frame;
};
