#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/contact_sheet.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/renderer.h"

namespace gallery {

// Where a sheet stages its scenes and takes its pictures.
class Studio {
public:
    Studio(std::filesystem::path folder, engine::Quality quality);

    // Starts a new run on a screen of that size, builds the scene and runs its first frame.
    engine::Scene& Open(const engine::Scenes::Builder& build, int width = 540, int height = 960);
    // Lets time pass, at 60 frames a second.
    void Step(float seconds);

    engine::Bitmap Shot();
    // Adds `count` shots to a sheet, `interval` seconds apart, the first at once.
    void Film(engine::ContactSheet& sheet, const std::string& caption, int count, float interval);
    // Writes NAME.png and prints its path.
    void Save(const std::string& name, const engine::Bitmap& picture) const;
    // Saves a shot, and prints what it cost.
    void SaveShot(const std::string& name);
    // Draws the scene many times as time passes, and prints the median time of a frame.
    void Measure();

private:
    // Draws a frame, and answers its milliseconds.
    double TimeFrame();

    std::filesystem::path folder;
    engine::OffscreenContext context;
    engine::Renderer renderer;
    std::unique_ptr<engine::Application> application;
};

engine::Camera& AddCamera(engine::Scene& scene, engine::Vec3 eye, engine::Vec3 target,
                          float fieldOfView = 33);
// A plain floor at height 0 that reaches the horizon.
void AddFloor(engine::Scene& scene);

// A named set of pictures. Define one as a constant in a file of its own, and the program offers it:
//
//     const Sheet kChairs("chairs", "Every chair, from the front", &DrawChairs);
struct Sheet {
    using Draw = void (*)(Studio&);

    Sheet(const char* name, const char* description, Draw draw);
    static std::vector<const Sheet*>& All();

    std::string name;
    std::string description;
    Draw draw;
};

}  // namespace gallery
