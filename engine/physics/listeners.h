#pragma once

namespace engine {

class Collider;

// A behaviour hears of its object's colliders by also deriving from one of these. The behaviours on the
// collider's object are told, and those on the object of its rigid body.

// Overlaps in which either collider is a trigger; neither needs a rigid body. A collider that is switched
// off or destroyed ends its overlaps without an exit, and enters anew when it is switched on again.
class TriggerListener {
public:
    virtual ~TriggerListener() = default;

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    // On every physics step of an overlap, the first included.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

// A moving rigid body has begun to touch something solid.
class CollisionListener {
public:
    virtual ~CollisionListener() = default;

    virtual void OnCollisionEnter(Collider& other) = 0;
};

// The nearest collider under the finger, as the main camera sees it, takes a press. The drags and the
// release go to the same one, wherever the finger is by then.
class PointerListener {
public:
    virtual ~PointerListener() = default;

    virtual void OnPointerDown() {}
    // On every later frame in which the finger is held.
    virtual void OnPointerDrag() {}
    virtual void OnPointerUp() {}
};

}  // namespace engine
