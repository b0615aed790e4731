#pragma once

// The buttons of the result panels, and the operations that testers press as if they were such buttons. Each
// reaches its operation through LevelManager::PressResultButton.
enum class ResultButton {
    // The fail panel's free retry.
    Retry,
    // The fail panel's rewarded retry, also the debug page's restart.
    Restart,
    // The fail panel's rewarded skip, which pays.
    VipNext,
    // The fail panel's skip.
    Skip,
    // The win panel's Next: on to the coming level. A win that ended its level has begun that level's load; a
    // win that ended nothing (its level had ended already, or an offer stood) leaves the same level to come
    // again, free, as Retry brings it.
    Next,
    // A skip that pays as a win does; no panel shows it.
    SkipWin,
    // A reload after an unload; no panel shows it either.
    RestartAll,
};
