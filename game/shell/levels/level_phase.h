#pragma once

// Where the level that the shell opened last stands in its life. The shell moves it on; whether a result ends
// the level, and what a result button may do, are read from it.
enum class LevelPhase {
    // The run's first level is on its way: none has opened yet, so no result can end one.
    Loading,
    // Open, in Vip, Ready or GamePlay, and neither ended by a result nor left.
    Standing,
    // Ended by a win, which paid for it and moved the counter on; the coming level is on its way.
    Won,
    // Ended by a fail, until a button of the fail panel begins a reload.
    Lost,
    // Left for the coming level without a win: by a skip, a video Next, the offer's no-thanks, or any reload
    // begun while it stood or after it was lost. The coming level may be the same one again.
    Left,
};
