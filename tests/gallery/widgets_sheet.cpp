/*
 * Lays out the interface widgets in two scenes and saves a picture of each: controls on a HUD,
 * then markers in the world together with the hints for touch gestures. Both builders start from
 * the same camera and floor. DrawWidgets opens one scene after the other and lets a little time
 * pass before each shot, so that the widgets are caught in motion or settled. The values are fixed
 * samples, chosen to show partial fills, wrapped text and the different tones.
 */
#include "content/art/widgets/bars.h"
#include "content/art/widgets/buttons.h"
#include "content/art/widgets/hints.h"
#include "content/art/widgets/markers.h"
#include "content/art/widgets/tutorials.h"
#include "tests/gallery/studio.h"

namespace gallery {
namespace {

using namespace engine;
using art::Tone;

void AddStage(Scene& scene) {
    AddCamera(scene, {0, 2, -6}, {0, 1.2f, 0});
    AddFloor(scene);
}

void BuildControls(Scene& scene) {
    AddStage(scene);
    Object& hud = art::Hud(scene);
    art::Label(hud, "Level 1", {.at = {0, 432}}, 42);
    art::CounterPill(hud, "", "250", {.at = {194, 430}});
    art::CounterPill(hud, "💋", "2/3", {.at = {-184, 430}});
    // The fill of 0.6 stays below the goal of 0.8, so the picture shows a bar that has not reached
    // its mark.
    art::ProgressBar(hud, {.emoji = "🎁", .goal = 0.8f}).fill.SetFillAmount(0.6f);
    art::SliderBar(hud, {.placement = {.at = {0, 305}, .size = {300, 26}}, .tone = Tone::Pink, .emoji = "😍"})
        .SetValue(0.4f);
    art::ProgressBar(
        hud,
        {.placement = {.at = {230, 230}, .size = {26, 200}}, .tone = Tone::Red, .emoji = "😡", .fullAt = 0.5f})
        .fill.SetFillAmount(0.25f);
    // Sets the full scale by hand, so that the banner's size in the picture does not wait for a
    // pop-in to play.
    art::PopInBanner(hud, "Busted! 😱", Tone::Pink, {.at = {0, 220}}).root.SetLocalScale(1);

    art::ChoiceButton(hud, "A", {"🍦", "Ice cream"}, {.at = {-170, 50}});
    art::ChoiceButton(hud, "B", {"🌹", "", Tone::Purple}, {.at = {0, 50}});
    art::ChoiceButton(hud, "C", {"💎", "VIP", Tone::Gold, true}, {.at = {170, 50}});
    art::TextButton(hud, "D", "Play", {.at = {-160, -90}, .size = {180, 76}});
    art::VideoButton(hud, "E", "Double it", {.at = {105, -90}, .size = {290, 76}});

    Object& card = art::Card(hud, {.at = {-45, -230}, .size = {410, 140}}).GetObject();
    // The text area is 300 wide on a card of 410, which forces the sentence to wrap and leaves
    // room beside it. The link tag tests markup inside wrapped text.
    art::BodyText(card,
                  "I have read the <link=terms>terms of use</link> and I am fine with small, wrapped text 👍",
                  {.at = {35, 0}, .size = {300, 120}}, 21)
        .format.align = TextAlign::Left;
    art::IconButton(hud, "G", "📳", {.at = {215, -230}});
    art::TaskBanner(hud, "😈", "Ruin their date!");
}

void BuildMarkers(Scene& scene) {
    AddStage(scene);
    // Takes the height of the spot above the head, not of the head itself: the object goes lower
    // by kOverHead.y, so a marker that sits at that offset ends up at y. The same y therefore
    // lines up different markers.
    const auto head = [&](float x, float y) -> Object& {
        return scene.Create("Head", {x, y - art::kOverHead.y, 0});
    };
    art::SpeechBalloon(head(-0.7f, 2.35f), "Who is she? And why is she wearing my dress?");
    art::ThoughtBalloon(head(0.6f, 2.35f), "😍");
    art::YouMarker(head(-0.7f, 2));
    art::NameTag(head(-0.2f, 2), "Wife");
    art::DangerMark(head(0.25f, 2));
    art::EmojiMark(head(0.7f, 2), "💢");
    Object& eyes = scene.Create("Eyes", {-0.8f, 1.6f, 0});
    // Looks to the right, slightly down and towards the camera, which stands at z = -6, so the
    // cone is not seen edge-on.
    eyes.LookAt({1, 1.5f, -0.5f});
    art::DangerCone(eyes, {.length = 1.1f});
    art::WorldLabel(scene, "Exit", {0.6f, 1.6f, 0}, {0.6f, 0.3f}).root.SetLocalEulerAngles({0, 35, 0});

    Object& hud = art::Hud(scene);
    art::TappingHint(hud, {.at = {-190, -80}}, "Tap");
    art::HoldHint(hud, {.at = {0, -80}});
    art::TutorialOnceHand(hud, {.at = {150, -80}}, "Now!");
    art::SwipeHint(hud, {.at = {-120, -310}}, {200, 0}, true, "Swipe");
    art::DragHint(hud, {.at = {90, -380}}, {110, 90});
}

void DrawWidgets(Studio& studio) {
    studio.Open(&BuildControls);
    studio.Step(0.2f);
    studio.SaveShot("widgets_controls");
    studio.Open(&BuildMarkers);
    // The loop is started by hand and has to be started after Open, because the object belongs to
    // the scene just built. The second that follows gives it time to play.
    Scenes::FindFirst<TutorialOnce>()->PlayTapLoop();
    studio.Step(1);
    studio.SaveShot("widgets_markers");
}

const Sheet kWidgets("widgets", "Buttons, bars, banners, balloons, markers and hints", &DrawWidgets);

}  // namespace
}  // namespace gallery
