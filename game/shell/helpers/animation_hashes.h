/*
 * Hashes animation names into integer constants at compile time, so that their users need no
 * string at run time. The string is what counts, not the constant's name, so it must be spelled
 * just as the state machines spell it.
 */
#pragma once

#include "engine/animation/animation_id.h"

// Names that several mini-games' state machines share.
namespace AnimationHashes {

inline constexpr int idleHash = engine::AnimationHash("idle");
// A name of its own beside "idle": neither constant can stand in for the other.
inline constexpr int iddleHash = engine::AnimationHash("iddle");
inline constexpr int offsetHash = engine::AnimationHash("offset");
inline constexpr int walkHash = engine::AnimationHash("walk");
inline constexpr int fallHash = engine::AnimationHash("fall");
inline constexpr int reactHash = engine::AnimationHash("Reacting");
inline constexpr int sadHash = engine::AnimationHash("sad");
inline constexpr int playerTurnHash = engine::AnimationHash("playerTurn");
inline constexpr int victoryHash = engine::AnimationHash("victory");
inline constexpr int fartHash = engine::AnimationHash("fart");
inline constexpr int wingiveHash = engine::AnimationHash("wingive");
inline constexpr int pointHash = engine::AnimationHash("point");
inline constexpr int winpHash = engine::AnimationHash("winp");
inline constexpr int searchHash = engine::AnimationHash("Search");
// Stands for "wwalk"; plain "walk" has walkHash.
inline constexpr int npcwalkHash = engine::AnimationHash("wwalk");
inline constexpr int standkHash = engine::AnimationHash("stand");
inline constexpr int scareHash = engine::AnimationHash("scare");
inline constexpr int helpHash = engine::AnimationHash("help");

}  // namespace AnimationHashes
