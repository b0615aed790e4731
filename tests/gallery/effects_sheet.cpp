/*
 * Plays each listed effect on the head of a newly made woman and films it at two moments.
 * DrawEffects walks the table of makers, opens a scene for each, waits for a time that suits the
 * kind of effect, and adds the pictures to one sheet under the name of the effect's object. A new
 * effect gets its pictures by being added to the table.
 */
#include "content/art/effects/effects.h"
#include "content/art/people/person.h"
#include "tests/gallery/studio.h"

namespace gallery {
namespace {

using namespace engine;
namespace fx = art::fx;

using Maker = fx::Effect& (*)(Object& head);

// Lambdas without captures convert to the plain function pointers of Maker, which lets makers with
// differing extra arguments share one table. The auto& return type matters: plain auto would
// return by value and no longer match Maker.
const Maker kEffects[] = {[](Object & head) -> auto& {return fx::Hearts(head);
}  // namespace
, [](Object& head) -> auto& {
    return fx::BrokenHearts(head);
}
, [](Object& head) -> auto& {
    return fx::Anger(head);
}
, [](Object& head) -> auto& {
    return fx::Tears(head);
}
, [](Object& head) -> auto& {
    return fx::Sweat(head);
}
, [](Object& head) -> auto& {
    return fx::Drool(head);
}
, [](Object& head) -> auto& {
    return fx::Sleep(head);
}
, [](Object& head) -> auto& {
    return fx::Dizzy(head);
}
, [](Object& head) -> auto& {
    return fx::BlownKisses(head);
}
, [](Object& head) -> auto& {
    return fx::Danger(head);
}
, [](Object& head) -> auto& {
    return fx::Reaction(head, "😱");
}
, [](Object& head) -> auto& {
    return fx::Confetti(head, {.at = {0, -0.8f, 0.4f}});
}
, [](Object& head) -> auto& {
    return fx::HeartBurst(head);
}
, [](Object& head) -> auto& {
    return fx::Stars(head);
}
, [](Object& head) -> auto& {
    return fx::Smoke(head, {.at = {0, -0.5f, 0}});
}
, [](Object& head) -> auto& {
    return fx::Splash(head, {.at = {0, -0.3f, 0.4f}});
}
, [](Object& head) -> auto& {
    return fx::SparkleBurst(head);
}
, [](Object& head) -> auto& {
    return fx::MoneyBurst(head);
}
, [](Object& head) -> auto& {
    return fx::EmojiBurst(head, {"😂", "🎉"});
}
, [](Object& head) -> auto& {
    return fx::Sparkle(head);
}
, [](Object& head) -> auto& {
    return fx::ConfettiRain(head, {.at = {0, 1.2f, 0}});
}
, [](Object& head) -> auto& {
    return fx::MoneyStream(head, {.at = {0, -0.4f, 0}});
}
, [](Object& head) -> auto& {
    return fx::SpeedLines(head, {.at = {0, -1.6f, 0}});
}
, [](Object& head) -> auto& {
    return fx::Dust(head, {.at = {0, -0.6f, 0.3f}});
}
,
};  // namespace gallery

void DrawEffects(Studio& studio) {
    ContactSheet sheet(8);
    for (const Maker make : kEffects) {
        // Set while the scene is built, then needed after Open to choose the waiting time and the
        // caption.
        Ref<fx::Effect> effect;
        const auto stage = [&](Scene& scene) {
            AddCamera(scene, {0, 1.9f, -3.8f}, {0, 1.75f, 0});
            AddFloor(scene);
            effect = fx::Playing(make(*art::Woman(scene, {.facing = 150}).head));
        };
        studio.Open(stage, 220, 250);
        // A looping effect gets 1.2 s to build up, while a burst is caught after 0.15 s, before it
        // has spent itself.
        studio.Step(effect->looping ? 1.2f : 0.15f);
        studio.Film(sheet, effect->GetObject().name, 2, 0.3f);
    }
    studio.Save("effects", sheet.Compose());
}

const Sheet kSheet("effects", "Every particle effect, at two moments", &DrawEffects);

}  // namespace
}  // namespace gallery
