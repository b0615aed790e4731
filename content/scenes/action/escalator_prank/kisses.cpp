#include <algorithm>

#include "content/scenes/action/escalator_prank/cast.h"
#include "game/minigames/action/escalatorprank/effects.h"

namespace content::escalator_prank {
namespace {

constexpr Framing kCloseUp{
    .from = {1.55f, 2.1f, -3.9f}, .towards = {0.4f, 1.2f, 0}, .fieldOfView = 42, .blendSeconds = 0.8f};
// When it is the husband, the wide view stays this long for the sake of his weeping wife.
constexpr float kWifeSeconds = 1.7f;

constexpr float kOverTheRail = 0.15f;
constexpr float kVaultHeight = 0.75f;
constexpr float kDropSpeed = 3.2f;

}  // namespace

void VaultTheRail(const art::Person& man) {
    Lift(man, [&man, lift = 0.0f]() mutable {
        const float clearance = art::Ramp(kLandingLane, kOverTheRail, std::abs(man.root->Position().x));
        lift = std::max(kVaultHeight * clearance, lift - kDropSpeed * Time::Delta());
        return lift;
    });
}

void AddKissCloseUp(Object& ride, const rules::HumanController& humans) {
    VirtualCamera& camera = AddCamera(ride, kCloseUp);
    camera.SetEnabled(false);
    EachFrame(camera.GetObject(), [&, wifeSeen = 0.0f]() mutable {
        if (humans.kissingRig->IsEnabled()) wifeSeen += Time::Delta();
        if (wifeSeen > kWifeSeconds || humans.kissingRigT->weight > 0 || humans.kissingRigV->weight > 0)
            camera.SetEnabled(true);
        // The VIP's routine is the only one that brings no hearts of its own.
        if (humans.kissingRigV->weight >= 1) rules::ParticleEffectController::current->PlayFlirtHeartsFx();
    });
}

}  // namespace content::escalator_prank
