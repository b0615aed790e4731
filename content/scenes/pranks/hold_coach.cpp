/*
 * Shows one of two banners in the same place during play: green for what the finger may do, red
 * while the partner watches. AddHoldCoach builds both under a holder of scale zero, and the
 * behaviour on that holder polls the lesson's callbacks each frame. Leaving play resets its clock,
 * which hides both banners and makes the entry run again next time.
 */
#include "content/scenes/pranks/hold_coach.h"

#include "engine/platform/pointer.h"

namespace content {

namespace {

constexpr Placement kPlace{.anchor = anchor::kBottom, .at = {0, 92}, .size = {440, 68}};
// The task banner has this long to leave.
constexpr float kEntryDelay = 0.45f;
constexpr float kEntrySeconds = 0.2f;
// How long a press may do nothing before it is taken for the one that started the level.
constexpr float kPatienceSeconds = 0.6f;

class HoldCoach : public Behaviour {
public:
    HoldCoach(HoldLesson lesson, const art::Caption& go, const art::Caption& stop)
        : lesson(std::move(lesson)),
          go(go.label),
          stop(stop.label),
          goBanner(go.root),
          stopBanner(stop.root) {}

private:
    // After the rules.
    int ExecutionOrder() const override { return 100; }

    void Update() override {
        // With the clock at 0 the holder has no size; it starts to grow at 0.45 s and is full at
        // 0.65 s.
        secondsInPlay = lesson.isInPlay() ? secondsInPlay + Time::Delta() : 0;
        GetObject().SetLocalScale(art::Ramp(kEntryDelay, kEntryDelay + kEntrySeconds, secondsInPlay));
        const bool isWatched = secondsInPlay > 0 && lesson.isWatched();
        goBanner->SetActive(secondsInPlay > 0 && !isWatched);
        stopBanner->SetActive(isWatched);
        if (secondsInPlay > 0) Advise();
    }

    void Advise() {
        const bool isHeld = Pointer::IsHeld();
        // Lifting the finger or starting the prank clears the count. After 0.7 s of fruitless
        // holding the advice is to lift; after 0.3 s it is still the invitation.
        secondsInVain = isHeld && !lesson.isPranking() ? secondsInVain + Time::Delta() : 0;
        stop->text = isHeld ? "Let go! She's looking!" : "Wait! She's looking!";
        if (secondsInVain > kPatienceSeconds) {
            go->text = "Lift, then hold again!";
        } else {
            go->text = isHeld && lesson.isPranking() ? "Keep holding!" : lesson.invitation;
        }
    }

    HoldLesson lesson;
    Ref<Text> go;
    Ref<Text> stop;
    Ref<Object> goBanner;
    Ref<Object> stopBanner;
    float secondsInPlay = 0;
    float secondsInVain = 0;
};

}  // namespace

void AddHoldCoach(Object& hud, HoldLesson lesson) {
    Object& holder = AddRect(hud, "Coach", kPlace);
    holder.SetLocalScale(0);
    const art::Caption go =
        art::TaskBanner(holder, lesson.emoji, "", {.size = kPlace.size}, art::Tone::Green);
    const art::Caption stop = art::TaskBanner(holder, "👀", "", {.size = kPlace.size}, art::Tone::Red);
    holder.Add<HoldCoach>(std::move(lesson), go, stop);
}

}  // namespace content
