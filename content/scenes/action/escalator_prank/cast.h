#pragma once

#include "content/scenes/action/escalator_prank/sets.h"
#include "game/minigames/action/escalatorprank/human_controller.h"

namespace content::escalator_prank {

namespace rules = MiniGames::EscalatorPrank;

// Where the player's ride begins, and how far from the middle rail she and the men stand.
inline constexpr float kPlayerStep = 2;
inline constexpr float kLane = 0.42f;
// After a touch she draws back this far, which leaves room for a man to land on her step.
inline constexpr float kFlirtLane = 0.98f;
inline constexpr float kLandingLane = 0.36f;

art::Look HusbandLook(int variant);
art::Look TargetLook();
art::Look VipLook();

// Each puts people on a flight and fills their fields in `humans`. The player comes first.
void CastPlayer(Object& ride, rules::HumanController& humans);
void CastPassersBy(Scene& scene, Escalator& down, rules::HumanController& humans);

// Lifts a man over the middle rail whenever the rules carry him across it.
void VaultTheRail(const art::Person& man);
// Moves in on whichever kiss comes about.
void AddKissCloseUp(Object& ride, const rules::HumanController& humans);

// Gives the effect hubs their effects, once everybody is cast.
void AddEffects(Scene& scene, rules::HumanController& humans);
// The pictures, texts and banners. Answers the tap hint.
TutorialOnce& AddHud(Scene& scene, rules::HumanController& humans);

}  // namespace content::escalator_prank
