#pragma once

#include "content/scenes/action/escalator_prank/mall.h"
#include "game/minigames/action/escalatorprank/human_controller.h"

namespace content::escalator_prank {

namespace rules = MiniGames::EscalatorPrank;

// Where the player's ride begins, and how far from the middle rail she and the men stand.
inline constexpr float kPlayerStep = 2;
inline constexpr float kLane = 0.42f;

art::Look HusbandLook(int variant);
art::Look TargetLook();
art::Look VipLook();

// Each puts people on a flight and fills their fields in `humans`. The player comes first.
void CastPlayer(Object& ride, rules::HumanController& humans);
void CastPassersBy(Scene& scene, Escalator& down, rules::HumanController& humans);

// Gives the effect hubs their effects, once everybody is cast.
void AddEffects(Scene& scene, rules::HumanController& humans);
// The pictures, texts and banners. Answers the tap hint.
TutorialOnce& AddHud(Scene& scene, rules::HumanController& humans);

}  // namespace content::escalator_prank
