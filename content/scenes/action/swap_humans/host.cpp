#include "content/scenes/action/swap_humans/host.h"

#include "engine/platform/pointer.h"
#include "engine/platform/screen.h"
#include "game/minigames/action/swaphumans/level_controller.h"
#include "game/minigames/action/swaphumans/man_controller.h"
#include "game/minigames/action/swaphumans/swap_controller.h"

namespace content::swap_humans {

namespace {

using namespace MiniGames::SwapHumans;

// A drag over this share of the screen's width was meant as a swipe.
constexpr float kMeantAsSwipe = 0.12f;

constexpr Vec3 kCentreStage{-0.05f, 0, 0.75f};
// Behind her, so that every face shows.
constexpr Vec3 kPartySpots[ManController::kVariants] = {{0.5f, 0, 1.7f}, {-0.42f, 0, 1.9f}, {1.15f, 0, 1.9f},
                                                        {0.2f, 0, 3},    {0.95f, 0, 3.2f},  {-0.4f, 0, 3.6f}};

void Flash(Object& banner) {
    TweenScale(banner, 1, 0.25f).Ease(Ease::OutBack);
    TweenScale(banner, 0, 0.2f).Delay(0.85f);
}

}  // namespace

// The rules pass over a slow drag in silence, which would leave the player guessing.
void Host::Update() {
    if (Pointer::WentDown()) {
        couldSwipe = !ManController::instance->IsEveryoneSwiped();
        pressedAtX = Pointer::Position().x;
    }
    if (!SwapController::instance->check) couldSwipe = false;
    if (!couldSwipe || !Pointer::WentUp()) return;
    hint->SetActive(true);
    if (std::abs(Pointer::Position().x - pressedAtX) > kMeantAsSwipe * Screen::Size().x) Flash(*faster);
}

Routine Host::Run() {
    const ManController& queue = *ManController::instance;
    for (int place = 0; place < queue.howManyMann; ++place) {
        auto& suitor = queue.mans[place]->GetObject().Get<Suitor>();
        suitor.place = place;
        suitor.isLast = place == queue.howManyMann - 1;
        Introduce(suitor, queue.howManyMann);
        co_await Until([place] { return LevelController::instance->isWin > place; });
        co_await Seconds(0.1f);
        Judge(suitor);
        // The next card is up just as the next swipe is accepted.
        if (!suitor.isLast) co_await Seconds(1.7f);
    }
    co_await Celebrate();
}

void Host::Introduce(const Suitor& suitor, int queueLength) {
    name->text = suitor.name;
    boast->text = suitor.boast;
    count->text = std::to_string(suitor.place + 1) + "/" + std::to_string(queueLength);
    TweenScale(*card, 1, 0.3f).Ease(Ease::OutBack);
}

void Host::Judge(Suitor& suitor) {
    for (const auto& sign : {hint, you}) sign->SetActive(false);
    for (const auto& sign : {task, card}) TweenScale(*sign, 0, 0.2f).Ease(Ease::InBack);
    Tweens::KillTarget(*faster);
    faster->SetLocalScale(0);
    Flash(suitor.IsChosen() ? *yes : *no);
    hostess->animator->Play(suitor.IsChosen() ? "Welcome" : "Dismiss");
    if (suitor.IsChosen()) matches.emplace_back(suitor);
}

// The level ends 2.4 s after the last swipe, so the party gathers while the last man is still leaving.
Routine Host::Celebrate() {
    constexpr float kWalkSeconds = 0.8f;
    for (const auto& sign : signs) TweenScale(*sign, 0, 0.2f).Ease(Ease::InBack);
    for (std::size_t match = 0; match < matches.size(); ++match) {
        if (!matches[match]->isLast) matches[match]->Gather(kPartySpots[match]);
    }
    co_await Seconds(0.3f);
    cameras->ChangeCamera(1);
    Object& her = *hostess->root;
    hostess->animator->Play("Strut");
    TweenRotateTo(her, LookRotation(kCentreStage - her.Position()), 0.2f);
    TweenMove(her, kCentreStage, kWalkSeconds).Ease(Ease::Linear);
    co_await Seconds(kWalkSeconds);
    TweenRotate(her, {0, 180, 0}, 0.25f);
    hostess->animator->Play("Cheer");
    confetti->Play();
    TweenScale(matches.empty() ? *soaked : *party, 1, 0.3f).Ease(Ease::OutBack);
}

}  // namespace content::swap_humans
