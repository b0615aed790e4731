/*
 * Takes behaviours from waking to destruction. Activate calls Awake and OnEnable and queues
 * first-timers, RunStarts calls Start and enters them in the three update lists, and Run walks one
 * of those lists. Destruction calls the farewell hooks at once but parks the memory in the dead
 * lists, which FinishDestruction frees. State flags are set before the hook they stand for, so a
 * hook that leads back here does not run twice.
 */
#include "engine/core/lifecycle.h"

#include <algorithm>
#include <utility>

#include "engine/core/guard.h"
#include "engine/core/run_state.h"

namespace engine {

Lifecycle& Lifecycle::Get() {
    return RunState<Lifecycle>();
}

bool Lifecycle::RunsBefore(const Behaviour& first, const Behaviour& second) {
    // Execution order decides first and creation order breaks ties, so the result doesn't depend
    // on how the list was gathered.
    return std::pair(first.ExecutionOrder(), first.creationIndex) <
           std::pair(second.ExecutionOrder(), second.creationIndex);
}

void Lifecycle::Sort(Behaviours& behaviours) {
    // Empty references must go first, since the comparison dereferences both sides.
    std::erase(behaviours, nullptr);
    std::sort(behaviours.begin(), behaviours.end(),
              [](const auto& first, const auto& second) { return RunsBefore(*first, *second); });
}

void Lifecycle::Merge(Behaviours& list, const Behaviours& newcomers) {
    list.insert(list.end(), newcomers.begin(), newcomers.end());
    Sort(list);
}

void Lifecycle::ReleaseWakes() {
    // Holds nest: only the release that brings the count to 0 wakes the held behaviours, sorted
    // together as one batch.
    if (--wakeHolds == 0) Activate(std::exchange(heldWakes, {}));
}

void Lifecycle::Activate(Behaviours behaviours) {
    if (wakeHolds > 0) {
        heldWakes.insert(heldWakes.end(), behaviours.begin(), behaviours.end());
        return;
    }
    Sort(behaviours);
    // Any hook may deactivate or destroy the others, so each step looks again.
    const auto isActive = [](const Ref<Behaviour>& behaviour) {
        return behaviour && !behaviour->isBeingDestroyed && behaviour->attachedTo->isActiveInHierarchy;
    };
    for (const Ref<Behaviour>& behaviour : behaviours) {
        if (isActive(behaviour) && !behaviour->hasWoken) {
            behaviour->hasWoken = true;
            Guarded(behaviour, [&] { behaviour->Awake(); });
        }
        // Checked afresh because Awake may have disabled the behaviour. One that is enabled again
        // after its Start is not queued, as it still stands in the update lists.
        if (isActive(behaviour) && behaviour->isEnabled && !behaviour->isLive) {
            behaviour->isLive = true;
            if (!behaviour->hasStarted) pendingStarts.push_back(behaviour);
            Guarded(behaviour, [&] { behaviour->OnEnable(); });
        }
    }
}

void Lifecycle::Deactivate(const Behaviours& behaviours) {
    for (const Ref<Behaviour>& behaviour : behaviours) {
        if (!behaviour || behaviour->attachedTo->isActiveInHierarchy) continue;
        Behaviour& inactive = *behaviour;
        inactive.StopAllRoutines();
        Disable(inactive);
    }
}

void Lifecycle::Disable(Behaviour& behaviour) {
    if (std::exchange(behaviour.isLive, false)) Guarded(behaviour, [&] { behaviour.OnDisable(); });
}

void Lifecycle::RunStarts() {
    // A Start may activate further behaviours, which land in the emptied queue and are started by
    // the next round of the same call.
    while (!pendingStarts.empty()) {
        Behaviours starting = std::exchange(pendingStarts, {});
        Sort(starting);
        Behaviours started;
        for (const Ref<Behaviour>& behaviour : starting) {
            // One disabled before its turn is dropped here and queued again when next enabled. One
            // that was disabled and enabled again in between may be queued twice, and hasStarted
            // stops the second Start.
            if (!behaviour || !behaviour->isLive || behaviour->hasStarted) continue;
            behaviour->hasStarted = true;
            started.push_back(behaviour);
            Guarded(behaviour, [&] { behaviour->Start(); });
        }
        for (Behaviours* list : {&fixedUpdates, &updates, &lateUpdates}) Merge(*list, started);
    }
}

void Lifecycle::Run(Behaviours& list, Behaviour::Hook hook, void (Behaviour::*call)()) {
    for (const Ref<Behaviour>& entry : list) {
        Behaviour* behaviour = entry.Get();
        if (behaviour && behaviour->isLive) Guarded(entry, [&] { (behaviour->*call)(); });
    }
    // Behaviours that are merely disabled stay in the list, because RunStarts enters each only
    // once. Those whose unusedHooks has this hook's bit are dropped for good.
    std::erase_if(list,
                  [hook](const Ref<Behaviour>& entry) { return !entry || (entry->unusedHooks & hook); });
}

Lifecycle::Behaviours Lifecycle::WokenInTree(Object& root) {
    Behaviours woken;
    for (Behaviour* behaviour : root.BehavioursInTree(false)) {
        if (behaviour->hasWoken) woken.emplace_back(behaviour);
    }
    Sort(woken);
    return woken;
}

void Lifecycle::AnnouncePause(Object& root, bool isPaused) {
    for (const Ref<Behaviour>& behaviour : WokenInTree(root)) {
        if (behaviour) Guarded(behaviour, [&] { behaviour->OnApplicationPause(isPaused); });
    }
}

void Lifecycle::AnnounceQuit(Object& root) {
    for (const Ref<Behaviour>& behaviour : WokenInTree(root)) {
        if (behaviour) Guarded(behaviour, [&] { behaviour->OnApplicationQuit(); });
    }
}

void Lifecycle::TakeLeave(Behaviour& behaviour) {
    // Makes a second call harmless, as when OnDisable or OnDestroy destroys the same behaviour
    // again.
    if (std::exchange(behaviour.isBeingDestroyed, true)) return;
    behaviour.StopAllRoutines();
    Disable(behaviour);
    if (behaviour.hasWoken) Guarded(behaviour, [&] { behaviour.OnDestroy(); });
}

void Lifecycle::DestroyNow(Object& object) {
    if (object.isBeingDestroyed) return;
    // The whole tree is marked before any hook runs, so that Activate refuses its members from
    // here on.
    object.ForEachInTree([](Object& member) { member.isBeingDestroyed = true; });
    object.RefreshActivity();
    // These are plain pointers, yet a hook may destroy a behaviour further on: its memory then
    // waits in deadBehaviours, and TakeLeave returns at once.
    for (Behaviour* behaviour : object.BehavioursInTree(true)) TakeLeave(*behaviour);

    object.ForEachInTree([](Object& member) {
        for (const auto& behaviour : member.behaviours) behaviour->Retire();
        member.Retire();
    });
    object.Link(nullptr);
    deadObjects.emplace_back(&object);
}

void Lifecycle::DestroyNow(Behaviour& behaviour) {
    if (behaviour.isBeingDestroyed) return;
    TakeLeave(behaviour);
    behaviour.Retire();
    auto& siblings = behaviour.attachedTo->behaviours;
    // Looked up only after the hooks have run, since they may have added or removed siblings and
    // moved the entries.
    const auto place = std::find_if(siblings.begin(), siblings.end(),
                                    [&](const auto& sibling) { return sibling.get() == &behaviour; });
    deadBehaviours.push_back(std::move(*place));
    siblings.erase(place);
}

void Lifecycle::FinishDestruction() {
    // Hooks called during destruction may doom more, so this repeats until both lists stay empty;
    // only then is memory freed.
    while (!doomedBehaviours.empty() || !doomedObjects.empty()) {
        for (const Ref<Behaviour>& behaviour : std::exchange(doomedBehaviours, {})) {
            if (behaviour) behaviour->DestroyNow();
        }
        for (const Ref<Object>& object : std::exchange(doomedObjects, {})) {
            if (object) object->DestroyNow();
        }
    }
    std::exchange(deadBehaviours, {});
    std::exchange(deadObjects, {});
}

}  // namespace engine
