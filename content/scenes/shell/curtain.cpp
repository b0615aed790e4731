#include "content/scenes/shell/curtain.h"

#include <algorithm>

#include "content/scenes/shell/backdrops.h"
#include "engine/core/application.h"
#include "engine/core/time.h"

namespace content::screens {

using namespace engine;

namespace {

constexpr float kLiftSeconds = 0.25f;
constexpr float kFlashSeconds = 0.35f;

class Curtain : public Behaviour {
public:
    Ref<CanvasGroup> group;
    Ref<Image> flash;

private:
    // Unloads happen after the updates, so only the layout phase sees the frame as it will be drawn.
    void Awake() override { Application::OnPhase(FramePhase::Layout).Add(*this, &Curtain::FollowStage); }

    void FollowStage() {
        const bool hasLevel = std::ranges::any_of(
            Scenes::Open(), [this](const Scene* scene) { return scene != &GetScene() && scene->IsLoaded(); });
        const float step = Time::UnscaledDelta();
        flash->color.a = hadLevel && !hasLevel ? 1 : MoveTowards(flash->color.a, 0, step / kFlashSeconds);
        group->alpha = hasLevel ? MoveTowards(group->alpha, 0, step / kLiftSeconds) : 1;
        hadLevel = hasLevel;
    }

    bool hadLevel = false;
};

}  // namespace

void AddCurtain(Scene& gameScene, int sortOrder) {
    Object& canvas = MakeScreenCanvas(gameScene.Create("Curtain"), sortOrder);
    const BackdropLook look = LoadingLook();
    AddPanel(canvas, "Cloth", Stretched(), {.top = look.top, .bottom = look.bottom});

    auto& curtain = canvas.Add<Curtain>();
    curtain.group = canvas.Add<CanvasGroup>();
    curtain.flash = AddImage(canvas, "Flash", Stretched(), art::palette::kLilac.WithAlpha(0));
}

}  // namespace content::screens
