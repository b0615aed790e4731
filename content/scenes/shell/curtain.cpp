/*
 * Covers the stage whenever no level scene is loaded. In each layout phase the curtain compares
 * the open scenes with what it saw the frame before: when the last level goes, it shows a still
 * over the cloth for a moment, and when one is there, it fades the whole canvas out.
 */
#include "content/scenes/shell/curtain.h"

#include <algorithm>

#include "content/scenes/shell/backdrops.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/render/freeze_frame.h"
#include "game/shell/ui/group_fader.h"

namespace content::screens {

using namespace engine;

namespace {

constexpr float kLiftSeconds = 0.25f;
// By then the result's backdrop has covered it.
constexpr float kStillSeconds = GroupFader::fadeTime + 0.1f;

class Curtain : public Behaviour {
public:
    Ref<CanvasGroup> group;
    Ref<Image> still;

private:
    // Unloads happen after the updates, so only the layout phase sees the frame as it will be drawn.
    void Awake() override { Application::OnPhase(FramePhase::Layout).Add(*this, &Curtain::FollowStage); }

    void FollowStage() {
        // The curtain's own scene does not count as a level, nor does one that is still loading.
        const bool hasLevel = std::ranges::any_of(
            Scenes::Open(), [this](const Scene* scene) { return scene != &GetScene() && scene->IsLoaded(); });
        if (hadLevel && !hasLevel) ShowLastFrame();
        // Closing is instant, opening gradual: at 60 frames a second alpha falls by about 0.067 a
        // frame and reaches 0 in 15. Unscaled time keeps it moving while the game's time is
        // stopped.
        group->alpha = hasLevel ? MoveTowards(group->alpha, 0, Time::UnscaledDelta() / kLiftSeconds) : 1;
        hadLevel = hasLevel;
    }

    void ShowLastFrame() {
        still->sprite = FreezeFrame::Take();
        still->SetEnabled(true);
        After(kStillSeconds, [this] { still->SetEnabled(false); });
    }

    bool hadLevel = false;
};

}  // namespace

void AddCurtain(Scene& gameScene, int sortOrder) {
    Object& canvas = MakeScreenCanvas(gameScene.Create("Curtain"), sortOrder);
    const BackdropLook look = LoadingLook();
    AddPanel(canvas, "Cloth", Stretched(), {.top = look.top, .bottom = look.bottom});

    // FollowStage uses both references unchecked, so they must be set before the next layout
    // phase.
    auto& curtain = canvas.Add<Curtain>();
    curtain.group = canvas.Add<CanvasGroup>();
    curtain.still = AddImage(canvas, "LastFrame", Stretched(), Sprite());
    curtain.still->preserveAspect = false;
    curtain.still->SetEnabled(false);
}

}  // namespace content::screens
