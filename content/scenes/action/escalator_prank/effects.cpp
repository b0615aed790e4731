/*
 * Creates the effects that the rules set off, attaches them to heads or to the player's ride, and
 * stores them in two controllers on one hub. It also adds reactions of its own: heart eyes when
 * the husband's hand is touched, a tumble once he goes limp, and an end to the wife's anger when
 * her tears start.
 */
#include "game/minigames/action/escalatorprank/effects.h"
#include "content/scenes/action/escalator_prank/cast.h"
#include "engine/animation/humanoid.h"
#include "engine/physics/rigidbody.h"

namespace content::escalator_prank {
namespace {

// Two hearts that cover the eyes once they are scaled up.
rules::HeartEyes& AddHeartEyes(Object& eyes) {
    // Divided by the scale that the hearts grow to, so that at full size they measure 0.115.
    art::Shape heart;
    heart.Heart(0.115f / rules::HeartEyes::kLargeScale, 0xff2858).Glowing(0.5f);
    auto& hearts = eyes.Add<rules::HeartEyes>();
    hearts.enemyHeartEye1 = art::Place(eyes, "Heart", heart, {.at = {-0.065f, 0, 0.025f}, .scale = 0});
    hearts.enemyHeartEye2 = art::Place(eyes, "Heart", heart, {.at = {0.065f, 0, 0.025f}, .scale = 0});
    return hearts;
}

// The slap sends him down the steps, seeing stars.
void TumbleWhenLimp(Humanoid& man, rules::ParticleEffectController& effects, rules::Player& player) {
    // The flag lives inside the callback, so the fall is handled once, on the first limp frame.
    EachFrame(man.GetObject(), [&, hasFallen = false]() mutable {
        if (hasFallen || !man.isLimp) return;
        hasFallen = true;
        effects.PlayFailTouchFx();
        player.animator->SetTrigger("oops");
        fx::Playing(fx::Dizzy(man.Eyes()));
        for (Rigidbody* part : man.GetObject().FindAllInChildren<Rigidbody>()) {
            const float height = part->GetObject().Position().y - man.GetObject().Position().y;
            part->linearDamping = 0.6f;
            // The push grows with a part's height over his root, so he topples head first: at 1.5
            // m it is {-0.3, 0.3, -0.825}, at the feet almost nothing.
            part->velocity = Vec3{-0.2f, 0.2f, -0.55f} * height;
        }
    });
}

}  // namespace

void AddEffects(Scene& scene, rules::HumanController& humans) {
    Object& hub = scene.Create("Effects");
    auto& emoji = hub.Add<rules::EmojiController>();
    emoji.manFx = {fx::Reaction(*humans.enemyHead, "🤤"), fx::Sweat(*humans.enemyHead)};
    emoji.womanAngryFx = fx::Anger(*humans.womanHead);
    emoji.targetDrollFx = fx::Reaction(*humans.targetHead, "😍");

    // Her parent is the ride, so what is placed there travels up with her.
    Object& ride = *humans.player->GetObject().Parent();
    auto& effects = hub.Add<rules::ParticleEffectController>();
    effects.heartFx = fx::HeartBurst(ride, {.at = {0, 1.45f, 0.2f}, .scale = 0.6f});
    // Halfway between the landing spot and where she draws back to: (0.36 + 0.98) / 2 = 0.67.
    effects.flirtHeartsFx =
        fx::Hearts(ride, {.at = {(kLandingLane + kFlirtLane) / 2, 1.65f, 0}, .scale = 1.3f});
    effects.cryFx = fx::Tears(*humans.womanHead);
    effects.cry1 = fx::BrokenHearts(*humans.womanHead);
    effects.cr2 = fx::Reaction(*humans.womanHead, "😭");
    effects.manLoveFx = fx::Hearts(*humans.enemyHead);
    effects.failTouch = fx::Stars(*humans.enemyHead);

    auto& man = humans.man->GetObject().Get<Humanoid>();
    humans.enemyHand->onArrived.Add(AddHeartEyes(man.Eyes()), &rules::HeartEyes::PlayEnemyHeartEyes);
    TumbleWhenLimp(man, effects, *humans.player);
    EachFrame(hub, [&] {
        if (effects.cryFx->IsPlaying()) emoji.womanAngryFx->Stop();
    });
}

}  // namespace content::escalator_prank
