#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {

// Calls the behaviours' hooks in the right order and frees what was destroyed. For the core's own use.
class Lifecycle {
public:
    using Behaviours = std::vector<Ref<Behaviour>>;

    static Lifecycle& Get();

    std::uint64_t NextCreationIndex() { return ++createdCount; }
    void HoldWakes() { ++wakeHolds; }
    void ReleaseWakes();

    // Wakes and enables those of the behaviours that are due for it.
    void Activate(Behaviours behaviours);
    static void Deactivate(const Behaviours& behaviours);
    static void Disable(Behaviour& behaviour);

    void RunStarts();
    void RunFixedUpdates() { Run(fixedUpdates, Behaviour::kFixedUpdate, &Behaviour::FixedUpdate); }
    void RunUpdates() { Run(updates, Behaviour::kUpdate, &Behaviour::Update); }
    void RunLateUpdates() { Run(lateUpdates, Behaviour::kLateUpdate, &Behaviour::LateUpdate); }
    static void AnnouncePause(Object& root, bool isPaused);
    static void AnnounceQuit(Object& root);

    void DestroyAtFrameEnd(Object& object) { doomedObjects.emplace_back(object); }
    void DestroyAtFrameEnd(Behaviour& behaviour) { doomedBehaviours.emplace_back(behaviour); }
    // Takes the object out of its tree and keeps its memory until the frame's end.
    void DestroyNow(Object& object);
    void DestroyNow(Behaviour& behaviour);
    void FinishDestruction();

private:
    static bool RunsBefore(const Behaviour& first, const Behaviour& second);
    static void Sort(Behaviours& behaviours);
    static void Merge(Behaviours& list, const Behaviours& newcomers);
    static void Run(Behaviours& list, Behaviour::Hook hook, void (Behaviour::*call)());
    static Behaviours WokenInTree(Object& root);
    static void TakeLeave(Behaviour& behaviour);

    std::uint64_t createdCount = 0;
    int wakeHolds = 0;
    Behaviours heldWakes;
    Behaviours pendingStarts;
    Behaviours fixedUpdates;
    Behaviours updates;
    Behaviours lateUpdates;

    std::vector<Ref<Object>> doomedObjects;
    Behaviours doomedBehaviours;
    std::vector<std::unique_ptr<Object>> deadObjects;
    std::vector<std::unique_ptr<Behaviour>> deadBehaviours;
};

}  // namespace engine
