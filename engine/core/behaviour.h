#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class Object;
class Scene;

// A piece of an object's conduct, owned by that object. Made with Object::Add, so that a constructor
// cannot reach its object yet: do that in Awake. Override the hooks that you need; an exception from
// one is logged and the frame goes on.
class Behaviour : public Trackable {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& original) : Trackable(original), isEnabled(original.isEnabled) {}
    Behaviour& operator=(const Behaviour&) = delete;

    Object& GetObject() const;
    Scene& GetScene() const;
    std::string Describe() const override;

    // A disabled behaviour gets no Start and no updates; its routines go on.
    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    // Whether it is between its OnEnable and its OnDisable.
    bool IsLive() const { return isLive; }
    // Rises in the order in which behaviours are made.
    std::uint64_t CreationIndex() const { return creationIndex; }

    // Runs the routine up to its first wait. It ends when this behaviour is destroyed or its object is
    // deactivated, and does not start on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    // A routine that waits and then does one thing.
    RoutineHandle After(float seconds, std::function<void()> action);
    void StopAllRoutines();

    // Removes this behaviour from its object at the frame's end.
    void Destroy();
    // Removes it at once: references read as null from here on, though the caller may safely run on.
    void DestroyNow();

private:
    friend class Lifecycle;
    friend class Object;

    enum Hook : std::uint8_t { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4 };

    // Lower orders wake, start and update first; within one order, creation order holds.
    virtual int ExecutionOrder() const { return 0; }

    // Once, when its object is first active and its fields are filled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before its first update and after every wake of its scene.
    virtual void Start() {}
    // The defaults take the behaviour off the per-frame lists, so that scenery costs nothing.
    virtual void FixedUpdate() { unusedHooks |= kFixedUpdate; }
    virtual void Update() { unusedHooks |= kUpdate; }
    // After tweens, animation and inverse kinematics.
    virtual void LateUpdate() { unusedHooks |= kLateUpdate; }
    virtual void OnDisable() {}
    // Only for a behaviour that has woken. All that is destroyed together can still be reached.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

    Routine RunAfter(float seconds, std::function<void()> action);

    Object* attachedTo = nullptr;
    std::unique_ptr<Behaviour> (*copier)(const Behaviour&) = nullptr;
    std::vector<RoutineHandle> startedRoutines;
    std::uint64_t creationIndex = 0;
    std::uint8_t unusedHooks = 0;
    bool isEnabled = true;
    bool isLive = false;
    bool hasWoken = false;
    bool hasStarted = false;
    bool isBeingDestroyed = false;
};

}  // namespace engine
