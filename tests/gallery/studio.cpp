/*
 * Runs the engine in fixed steps of a sixtieth of a second and turns its frames into pictures,
 * files and timings. Open replaces the application and has to come before anything that steps or
 * draws. Time moves on only through Open and Step, while drawing leaves it alone, so repeated
 * shots without a step show the same moment. Sheets add themselves to one shared list as their
 * constants are constructed.
 */
#include "tests/gallery/studio.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "engine/platform/screen.h"
#include "engine/render/mesh_renderer.h"

namespace gallery {

using namespace engine;

namespace {

constexpr float kFrameSeconds = 1.0f / 60;
constexpr int kMeasuredFrames = 120;

MeshData FloorSquare() {
    constexpr float kReach = 60;
    MeshData square{.indices = {0, 1, 2, 0, 2, 3}};
    // The corners run around the square, so the six indices make two triangles that share the
    // diagonal from 0 to 2. Corner (-1, 1) becomes (-60, 0, 60), which makes the floor 120 across.
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        square.vertices.push_back({.position = Vec3(corner.x, 0, corner.y) * kReach, .gloss = 0});
    }
    return square;
}

}  // namespace

Studio::Studio(std::filesystem::path folder, Quality quality)
    : folder(std::move(folder)), renderer(quality) {}

Scene& Studio::Open(const Scenes::Builder& build, int width, int height) {
    // Destroys the old application first. Assigning the new one alone would construct it while the
    // old one was still alive.
    application.reset();
    application = std::make_unique<Application>();
    Screen::SetSize(width, height);
    Scene& scene = Scenes::LoadNow("Sheet", build);
    application->Step(kFrameSeconds);
    return scene;
}

void Studio::Step(float seconds) {
    // Rounds to whole frames: 0.1 s runs 6 of them, and 0.008 s, at 0.48 of a frame, runs none.
    for (long frame = std::lround(seconds / kFrameSeconds); frame > 0; --frame)
        application->Step(kFrameSeconds);
}

Bitmap Studio::Shot() {
    renderer.Draw();
    return renderer.Capture();
}

void Studio::Film(ContactSheet& sheet, const std::string& caption, int count, float interval) {
    for (int shot = 0; shot < count; ++shot) {
        // Waits only between shots, so time ends at the last one. Three shots 0.5 s apart are
        // labelled with the caption, "+0.50 s" and "+1.00 s".
        if (shot > 0) Step(interval);
        sheet.Add(Shot(),
                  shot == 0 ? caption : fmt::format("+{:.2f} s", static_cast<float>(shot) * interval));
    }
}

void Studio::Save(const std::string& name, const Bitmap& picture) const {
    const std::filesystem::path file = folder / (name + ".png");
    picture.SavePng(file);
    fmt::print("{}\n", file.string());
}

void Studio::SaveShot(const std::string& name) {
    const double milliseconds = TimeFrame();
    // TimeFrame has just drawn this frame, so it is captured without drawing it again.
    Save(name, renderer.Capture());
    fmt::print("  {} draw calls, {} triangles, {:.0f} ms with all that had to be built\n",
               renderer.Stats().drawCalls, renderer.Stats().triangles, milliseconds);
}

double Studio::TimeFrame() {
    const auto start = std::chrono::steady_clock::now();
    renderer.Draw();
    renderer.Finish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Studio::Measure() {
    std::vector<double> milliseconds;
    for (int frame = 0; frame < kMeasuredFrames; ++frame) {
        Step(kFrameSeconds);
        milliseconds.push_back(TimeFrame());
    }
    // Sorting puts the fastest frame first and the upper median at index 60 of 120. Stepping the
    // game happens outside the timed part, so these figures cover rendering alone.
    std::ranges::sort(milliseconds);
    fmt::print(
        "  a frame takes {:.1f} ms at the median, {:.1f} ms at best; the last had {} draw calls and {} "
        "triangles\n",
        milliseconds[kMeasuredFrames / 2], milliseconds.front(), renderer.Stats().drawCalls,
        renderer.Stats().triangles);
}

Camera& AddCamera(Scene& scene, Vec3 eye, Vec3 target, float fieldOfView) {
    Object& object = scene.Create("Camera", eye);
    object.LookAt(target);
    auto& camera = object.Add<Camera>();
    camera.fieldOfView = fieldOfView;
    return camera;
}

void AddFloor(Scene& scene) {
    auto& floor = scene.Create("Floor").Add<MeshRenderer>(Mesh("gallery floor", &FloorSquare));
    floor.material.color = Color::Hex(0xfad9c4);
    floor.castShadows = false;
}

Sheet::Sheet(const char* name, const char* description, Draw draw)
    : name(name), description(description), draw(draw) {
    All().push_back(this);
}

std::vector<const Sheet*>& Sheet::All() {
    // A local static is constructed on first use, so a Sheet constant in any source file can
    // register itself, whatever order the files are initialized in. The list holds bare pointers,
    // so a Sheet must live as long as the list is read.
    static std::vector<const Sheet*> sheets;
    return sheets;
}

}  // namespace gallery
