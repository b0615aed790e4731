/*
 * Draws a windowless playthrough, saves numbered pictures of it at intervals and finally lays a
 * selection of them on one sheet. The work hangs on a hook around each frame, which runs the frame
 * first and then draws whatever it left behind. Captions and paths stay in memory while the images
 * go to disk, and SaveSheet reads the chosen ones back.
 */
#include "tests/playtest/photographer.h"

#include <algorithm>

#include "engine/core/roster.h"
#include "engine/render/camera.h"
#include "engine/render/contact_sheet.h"

namespace playtest {
namespace {

bool IsFilmingIntoTexture() {
    return std::ranges::any_of(Roster<Camera>::All(),
                               [](const Camera* camera) { return camera->targetTexture.IsRenderTexture(); });
}

constexpr int kSheetColumns = 6;
// The sheet's last row shows the ending closely; the rows before it are spread over the rest.
constexpr std::size_t kSpreadPictures = 12;
constexpr std::size_t kEndingPictures = 6;
constexpr std::size_t kEndingStride = 2;
constexpr int kSheetPictureWidth = 270;

// Answers indices in rising order, ending with the last picture. For 100 pictures the stride is 2
// and `early` is 88, which gives 0, 7, 14 and so on to 80, then 89, 91 up to 99. With 4 pictures
// `early` is 0 and each is chosen once.
std::vector<std::size_t> ChooseForSheet(std::size_t count) {
    const std::size_t stride = count >= kSpreadPictures + kEndingPictures * kEndingStride ? kEndingStride : 1;
    const std::size_t early = count - std::min(count, kEndingPictures * stride);
    const std::size_t spread = std::min(early, kSpreadPictures);
    std::vector<std::size_t> chosen;
    for (std::size_t place = 0; place < spread; ++place) chosen.push_back(place * early / spread);
    for (std::size_t index = early + stride - 1; index < count; index += stride) chosen.push_back(index);
    return chosen;
}

}  // namespace

Renderer& Darkroom::GetRenderer() {
    // The context is made before the renderer, and Close ends them in the opposite order. A call
    // after Close makes both anew.
    if (!renderer) {
        context = std::make_unique<OffscreenContext>();
        renderer = std::make_unique<Renderer>(quality);
    }
    return *renderer;
}

void Darkroom::Close() {
    renderer.reset();
    context.reset();
}

FilmedPlaythrough::FilmedPlaythrough(std::vector<LevelAsset> levels, const CommonOptions& given)
    : options(given), darkroom(given.quality.value_or(Quality::Full)) {
    if (!options.shots.empty()) {
        std::filesystem::create_directories(options.shots);
        // The hook must be set before `options.play` is copied into the Playthrough below.
        options.play.aroundFrame = [this](const std::function<void()>& runFrame) {
            runFrame();
            // A picture that a level takes of itself exists only if its frames are drawn.
            if (IsFilmingIntoTexture()) darkroom.GetRenderer().Draw();
            // The constructor of Playthrough already runs frames through this hook while `game` is
            // still null, so loading takes no numbered pictures.
            if (game) ShootIfDue();
        };
    }
    game = std::make_unique<Playthrough>(std::move(levels), options.play);
}

FilmedPlaythrough::~FilmedPlaythrough() {
    // Members are destroyed in reverse order, which would end `game` before `darkroom`, so the
    // renderer is closed by hand first.
    darkroom.Close();
}

Bitmap FilmedPlaythrough::Shoot() {
    Renderer& renderer = darkroom.GetRenderer();
    renderer.Draw();
    return renderer.Capture();
}

void FilmedPlaythrough::ShootIfDue() {
    const double now = Time::Now(Clock::Real);
    if (now < nextShotAt) return;
    // Counted from this picture and not from when it was due, so a slow frame is not followed by a
    // burst of pictures.
    nextShotAt = now + options.secondsBetweenShots;

    const std::string number = fmt::format("{:03}", pictures.size());
    const std::filesystem::path file = options.shots / (number + ".png");
    Shoot().SavePng(file);
    pictures.push_back({file, fmt::format("{} {:.1f}s {}", number, now, ToString(Playthrough::State()))});
}

void FilmedPlaythrough::SaveSheet() {
    if (pictures.empty()) return;
    // The sheet is large: it takes the memory that the renderer gives back.
    darkroom.Close();
    ContactSheet sheet(kSheetColumns, kSheetPictureWidth);
    for (const std::size_t index : ChooseForSheet(pictures.size())) {
        sheet.Add(Bitmap::LoadPng(pictures[index].file), pictures[index].caption);
    }
    sheet.Compose().SavePng(options.shots / "sheet.png");
}

}  // namespace playtest
