/*
 * Keeps a start function beside each tween, in a list held with the run's state, so that a tween
 * killed by a general stop can be made anew. Keep drops the target's old entry before it adds one,
 * which leaves at most one per target.
 */
#include "game/shell/ui/shell_tweens.h"

#include <algorithm>
#include <vector>

#include "engine/core/run_state.h"
#include "engine/core/trackable.h"

using namespace engine;

namespace {

struct KeptTween {
    Handle target;
    std::function<Tween()> start;
    Tween tween;
};

std::vector<KeptTween>& Kept() {
    return RunState<std::vector<KeptTween>>();
}

std::vector<KeptTween>::iterator Find(const Trackable& target) {
    return std::ranges::find(Kept(), target.GetHandle(), &KeptTween::target);
}

}  // namespace

void ShellTweens::Keep(const Trackable& target, std::function<Tween()> start) {
    Drop(target);
    const Tween tween = start();
    Kept().push_back({target.GetHandle(), std::move(start), tween});
}

void ShellTweens::Drop(const Trackable& target) {
    const auto kept = Find(target);
    if (kept == Kept().end()) return;
    kept->tween.Kill();
    Kept().erase(kept);
}

bool ShellTweens::IsRunning(const Trackable& target) {
    const auto kept = Find(target);
    return kept != Kept().end() && kept->tween.IsRunning();
}

void ShellTweens::StopEveryTween() {
    // One that has ended, or whose target has gone, is done with.
    std::erase_if(Kept(), [](const KeptTween& kept) { return !kept.tween.IsRunning(); });
    // Must follow the pruning, which could not tell running tweens from ended ones after this.
    Tweens::KillAll();
    // A start function must not call Keep or Drop, as either may change the list during this loop.
    for (KeptTween& kept : Kept()) kept.tween = kept.start();
}
