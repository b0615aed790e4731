/*
 * Links a behaviour to its object and passes enabling, disabling and destruction on to Lifecycle.
 * The routines it starts are kept as handles so that they can be stopped together.
 */
#include "engine/core/behaviour.h"

#include <utility>

#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/type_name.h"

namespace engine {

Object& Behaviour::GetObject() const {
    if (!attachedTo) {
        throw std::logic_error(TypeName(typeid(*this)) + " has no object yet: reach it in Awake or later.");
    }
    return *attachedTo;
}

Scene& Behaviour::GetScene() const {
    return GetObject().GetScene();
}

std::string Behaviour::Describe() const {
    const std::string type = TypeName(typeid(*this));
    return attachedTo ? fmt::format("{} on {}", type, attachedTo->Describe()) : type;
}

void Behaviour::SetEnabled(bool enabled) {
    if (isEnabled == enabled) return;
    // Set before the test for an object, so that a behaviour switched off in its constructor keeps
    // that setting.
    isEnabled = enabled;
    if (!attachedTo) return;
    if (enabled) {
        Lifecycle::Get().Activate({this});
    } else {
        Lifecycle::Disable(*this);
    }
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!GetObject().IsActiveInHierarchy()) {
        Log::Warning("{}: a routine cannot start on an inactive object.", Describe());
        return {};
    }
    // Drops finished routines, or the list would grow with each start for as long as the behaviour
    // lives.
    std::erase_if(startedRoutines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    const RoutineHandle handle = std::move(routine).Start(*this);
    startedRoutines.push_back(handle);
    // Its first stretch may have deactivated the object, before the routine was on the list.
    if (!GetObject().IsActiveInHierarchy()) handle.Stop();
    return handle;
}

RoutineHandle Behaviour::After(float seconds, std::function<void()> action) {
    return StartRoutine(RunAfter(seconds, std::move(action)));
}

// The action is taken by value so that the coroutine holds its own copy across the wait; a
// reference could outlive what it refers to.
Routine Behaviour::RunAfter(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

void Behaviour::StopAllRoutines() {
    // The list is emptied before the first stop, so code that runs during a stop can change it
    // without disturbing this loop.
    for (const RoutineHandle& handle : std::exchange(startedRoutines, {})) handle.Stop();
}

void Behaviour::Destroy() {
    Lifecycle::Get().DestroyAtFrameEnd(*this);
}

void Behaviour::DestroyNow() {
    Lifecycle::Get().DestroyNow(*this);
}

}  // namespace engine
