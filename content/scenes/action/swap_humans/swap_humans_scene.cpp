/*
 * Assembles the level: the set, the rules' components, the men and their places, the cameras, the
 * hostess and the interface. BuildSwapHumans runs the helpers in turn and gives Host references to
 * the things it is to steer. The men's places start at the origin and run back along z, which is
 * the line that the set's carpet and the steps of Suitor follow too.
 */
#include "content/scenes/action/swap_humans/host.h"
#include "content/scenes/action/swap_humans/sets.h"
#include "content/scenes/action/swap_humans/suitor.h"
#include "game/minigames/action/swaphumans/level_controller.h"
#include "game/minigames/action/swaphumans/man_controller.h"
#include "game/minigames/action/swaphumans/random_spawner.h"
#include "game/minigames/action/swaphumans/swap_controller.h"

// A pool party. Suitors queue on a carpet: to the left is the water, and to the right the player's dance
// floor.
namespace content {

namespace {

using namespace MiniGames::SwapHumans;
using swap_humans::Host;
using swap_humans::Suitor;

constexpr Framing kView{.from = {0, 3.15f, -5.7f}, .towards = {0, 1.42f, 0}, .fieldOfView = 44};
constexpr Framing kPartyView{
    .from = {0, 2.6f, -5.5f}, .towards = {-0.15f, 1.3f, 0.8f}, .fieldOfView = 44, .blendSeconds = 1};
// The spawner finds places for just so many.
constexpr std::array<int, ManController::kVariants> kQueueLengths{2, 3, 4, 5, 6, 7};

// The spawner's two lists differ only in the case of a letter: Mans takes the men, and mans the
// places where they stand.
void CastSuitors(Scene& scene, RandomSpawner& spawner) {
    for (int number = 0; number < looks::kMenCount; ++number)
        spawner.Mans.emplace_back(Suitor::Cast(scene, number).GetObject());
    // Makes as many places as the longest queue needs, which holds only while the last entry of
    // kQueueLengths is the greatest.
    for (int place = 0; place < kQueueLengths.back(); ++place) {
        // In a zigzag, so that every face shows.
        const float aside = place == 0 ? 0 : place % 2 ? -0.3f : 0.3f;
        // Odd places go to the left and even ones to the right: place 3 is at (-0.3, 0, 3.75).
        // Suitor steps up by the same spacing, so both must keep using the one constant.
        spawner.mans.emplace_back(scene.Create("Place", {aside, 0, place * swap_humans::kQueueSpacing}));
    }
}

art::Person& CastHostess(Scene& scene) {
    art::Person& hostess =
        art::Woman(scene, {.at = {0.9f, 0, 1.3f}, .facing = 200, .look = looks::Heroine()});
    // Welcome and Dismiss fall back to Ponder when their 1.6 and 1.8 seconds are over. Strut and
    // Cheer are given no way back.
    hostess.animator->Start("Ponder", clips::HandOnHip())
        .State("Welcome", clips::FirstSeconds(1.6f, clips::Clap()))
        .Then("Ponder")
        .State("Dismiss", clips::FirstSeconds(1.8f, clips::Laugh()))
        .Then("Ponder")
        .State("Strut", clips::Strut(1.4f))
        .State("Cheer", clips::Cheer());
    return hostess;
}

// The front man's profile, between the signs of the two ways.
void AddProfile(Object& hud, Host& host) {
    Object& card =
        art::Card(hud, {.anchor = anchor::kBottom, .at = {0, 128}, .size = {330, 104}}).GetObject();
    host.card = card;
    host.name = art::Label(card, "", {.at = {0, 21}, .size = {290, 46}}, 38, art::palette::kPink);
    host.boast = art::BodyText(card, "", {.at = {0, -23}, .size = {310, 36}}, 24);
    Object& tab = art::Panel(card, {.anchor = anchor::kTopRight, .at = {-34, 4}, .size = {72, 38}},
                             art::Tone::Purple, 19)
                      .GetObject();
    host.count = art::Label(tab, "", Stretched(6, 2), 24);
    // The left sign goes into host.signs first, then the right. Each begins 216 - 42 = 174 from
    // the middle, clear of the card, which ends at 165.
    for (const float side : {-1.0f, 1.0f}) {
        const Placement placement{.anchor = anchor::kBottom, .at = {side * 216, 128}, .size = {84, 84}};
        Object& sign =
            art::Panel(hud, placement, side < 0 ? art::Tone::Blue : art::Tone::Pink, 42).GetObject();
        art::Icon(sign, side < 0 ? "👎" : "😍", {.at = {0, 2}, .size = {60, 60}});
        host.signs.emplace_back(sign);
    }
}

void AddInterface(Scene& scene, Host& host) {
    Object& hud = art::Hud(scene);
    AddProfile(hud, host);
    host.task =
        art::TaskBanner(hud, "💘", "Dunk him or date him!", {.anchor = anchor::kTop, .at = {0, -140}}).root;
    host.hint =
        art::SwipeHint(hud, {.anchor = anchor::kBottom, .at = {0, 275}}, {280, 0}, true, "Swipe fast!");
    // Reads the hostess out of host, so she must be set there before this function is called.
    host.you = art::YouMarker(*host.hostess->head);
    // Banners made with the same placement lie over each other, so no two of these three should
    // show at once. The same goes for the two higher ones.
    host.yes = art::PopInBanner(hud, "It's a match! 😍", art::Tone::Pink).root;
    host.no = art::PopInBanner(hud, "Nope! 💦", art::Tone::Blue).root;
    host.faster = art::PopInBanner(hud, "Faster! 💨", art::Tone::Purple).root;
    host.party = art::PopInBanner(hud, "Party time! 🎉", art::Tone::Green, art::kHighBanner).root;
    host.soaked = art::PopInBanner(hud, "All soaked! 😎", art::Tone::Green, art::kHighBanner).root;
}

}  // namespace

void BuildSwapHumans(Scene& scene) {
    swap_humans::PoolParty(scene, ManController::Variant());
    Object& level = scene.Create("Level");
    level.Add<LevelController>();
    level.Add<ManController>().howManyMan = kQueueLengths;
    CastSuitors(scene, level.Add<RandomSpawner>());
    CameraController& cameras = AddCameras(scene, {kView, kPartyView});
    // The swipes get the first camera, so kView must stay at the front of the list above.
    scene.Create("Swipes").Add<SwapController>().camera = cameras.virtualCameras.front()->GetObject();

    auto& host = scene.Create("Host").Add<Host>();
    host.hostess = CastHostess(scene);
    host.cameras = cameras;
    host.confetti = fx::Confetti(scene, {.at = {0, 1.2f, 2.4f}, .scale = 1.3f});
    AddInterface(scene, host);
}

}  // namespace content
