#pragma once

#include <memory>
#include <vector>

#include "engine/render/offscreen_context.h"
#include "engine/render/renderer.h"
#include "tests/playtest/commands.h"

namespace playtest {

// A renderer without a window, made when first needed. It must end before the run that it draws.
class Darkroom {
public:
    explicit Darkroom(Quality quality) : quality(quality) {}

    Renderer& GetRenderer();
    void Close();

private:
    Quality quality;
    std::unique_ptr<OffscreenContext> context;
    std::unique_ptr<Renderer> renderer;
};

// A playthrough that takes pictures as it goes, if the options name a folder for them.
class FilmedPlaythrough {
public:
    FilmedPlaythrough(std::vector<LevelAsset> levels, const CommonOptions& options);
    ~FilmedPlaythrough();

    Playthrough& Game() { return *game; }
    Bitmap Shoot();
    // Writes sheet.png: a selection of the pictures, from the first to the last. Ends the renderer.
    void SaveSheet();

private:
    // The pictures themselves are on disk: a long run takes thousands.
    struct Picture {
        std::filesystem::path file;
        std::string caption;
    };

    void ShootIfDue();

    CommonOptions options;
    Darkroom darkroom;
    std::unique_ptr<Playthrough> game;
    std::vector<Picture> pictures;
    double nextShotAt = 0;
};

}  // namespace playtest
