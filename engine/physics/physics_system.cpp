/*
 * Runs physics from three phases of the frame: one routes the pointer, one steps the bodies and
 * reports contacts and overlaps, and one shows the poses. Overlaps are sought afresh in each step
 * and compared with those of the step before, which yields the enter, stay and exit calls.
 * Listeners may switch colliders off in the middle of this, so pairs are held as Refs and looked
 * up again before enter and stay are told.
 */
#include "engine/physics/physics_system.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/roster.h"
#include "engine/physics/bullet/collider_shape.h"
#include "engine/physics/bullet/dynamics.h"
#include "engine/physics/bullet/overlap_tester.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/pointer.h"

namespace engine::detail {
namespace {

template <class Listener, class Call>
void Tell(const Ref<Collider>& collider, Call call) {
    if (!collider) return;
    // Gathered in full before the first call, because a listener may change the very lists of
    // behaviours that are being walked. The Ref is checked before the plain pointer beside it is
    // used.
    std::vector<std::pair<Ref<Behaviour>, Listener*>> listeners;
    const auto collectFrom = [&listeners](const Object& object) {
        for (const auto& behaviour : object.Behaviours()) {
            // A sideways cast: the listener types do not derive from Behaviour, so only the
            // behaviour's run-time type can tell.
            if (auto* listener = dynamic_cast<Listener*>(behaviour.get()))
                listeners.emplace_back(*behaviour, listener);
        }
    };
    collectFrom(collider->GetObject());
    const Rigidbody* body = collider->AttachedBody();
    // If the body is on the collider's own object, a second pass would tell the same listeners
    // twice.
    if (body && &body->GetObject() != &collider->GetObject()) collectFrom(body->GetObject());

    for (const auto& entry : listeners) {
        if (entry.first && entry.first->IsLive()) Guarded(entry.first, [&] { call(*entry.second); });
    }
}

// Both hear of it, even if the first answers by switching a collider off.
template <class Listener>
void TellBoth(const Ref<Collider>& first, const Ref<Collider>& second, void (Listener::*hook)(Collider&)) {
    if (second) Tell<Listener>(first, [&](Listener& listener) { (listener.*hook)(*second); });
    if (first) Tell<Listener>(second, [&](Listener& listener) { (listener.*hook)(*first); });
}

// Colliders on one object or under one rigid body do not count as meeting each other. Two without
// a body are separate as long as their objects differ.
bool AreSeparateThings(const Collider& first, const Collider& second) {
    const Rigidbody* body = first.AttachedBody();
    return &first.GetObject() != &second.GetObject() && (!body || body != second.AttachedBody());
}

}  // namespace

PhysicsSystem& PhysicsSystem::Get() {
    return RunState<PhysicsSystem>();
}

PhysicsSystem::PhysicsSystem()
    : dynamics(std::make_unique<Dynamics>()), overlapTester(std::make_unique<OverlapTester>()) {
    Application::OnPhase(FramePhase::ColliderEvents).Add(*this, &PhysicsSystem::RoutePointer);
    Application::OnPhase(FramePhase::Physics).Add(*this, &PhysicsSystem::Step);
    Application::OnPhase(FramePhase::AfterPhysics).Add(*this, [this] { dynamics->ShowPoses(); });
}

// Defined here because the unique_ptr members need the complete types to delete them, and the
// header only declares those.
PhysicsSystem::~PhysicsSystem() = default;

// The collider may be either half of a key, so the whole map is searched. ReportOverlaps counts on
// this taking effect while its loops run.
void PhysicsSystem::Forget(const Collider& collider) {
    const std::uint64_t index = collider.CreationIndex();
    std::erase_if(overlaps, [index](const auto& entry) {
        return entry.first.first == index || entry.first.second == index;
    });
}

void PhysicsSystem::Step() {
    // Contacts are told before overlaps are sought, so a collider that a contact listener switches
    // off is not in the search.
    for (const auto& [first, second] : dynamics->Step())
        TellBoth(first, second, &CollisionListener::OnCollisionEnter);
    ReportOverlaps();
}

PhysicsSystem::Overlaps PhysicsSystem::FindOverlaps() {
    const std::vector<Collider*>& colliders = Roster<Collider>::All();
    if (std::none_of(colliders.begin(), colliders.end(),
                     [](const Collider* each) { return each->isTrigger; }))
        return {};

    // Brought up to date once each, not once per pair. The indices match those of `colliders`.
    std::vector<ColliderShape*> shapes;
    shapes.reserve(colliders.size());
    for (Collider* collider : colliders) shapes.push_back(&collider->Shape());

    Overlaps found;
    for (std::size_t a = 0; a < colliders.size(); ++a) {
        if (!colliders[a]->isTrigger) continue;
        // Starts at 0 and not past `a`, since the outer loop skips solid colliders: a solid one at
        // 0 and a trigger at 2 are met only as (2, 0).
        for (std::size_t b = 0; b < colliders.size(); ++b) {
            if (!shapes[a]->BoundsMeet(*shapes[b])) continue;
            Collider& trigger = *colliders[a];
            Collider& other = *colliders[b];
            // Two triggers come up in both orders, and only the one with a < b counts: of (1, 3)
            // and (3, 1), the first. It also keeps a trigger from meeting itself.
            const bool isCountedAlready = other.isTrigger && b <= a;
            if (isCountedAlready || trigger.Is2D() != other.Is2D() || !AreSeparateThings(trigger, other))
                continue;
            if (!overlapTester->Overlap(*shapes[a], *shapes[b])) continue;
            // The smaller index goes first, so creation numbers 7 and 4 give the key (4, 7)
            // whichever is the trigger, and the next step finds the same key. The braces make
            // minmax return values rather than references to temporaries.
            found[std::minmax({trigger.CreationIndex(), other.CreationIndex()})] = {trigger, other};
        }
    }
    return found;
}

void PhysicsSystem::ReportOverlaps() {
    const Overlaps present = FindOverlaps();
    // Stored before any listener runs, so that Forget works on the new pairs. The loops walk
    // `present` and `earlier`, which stay whole while `overlaps` shrinks.
    const Overlaps earlier = std::exchange(overlaps, present);
    for (const auto& [key, pair] : earlier) {
        if (!present.contains(key)) TellBoth(pair.first, pair.second, &TriggerListener::OnTriggerExit);
    }
    // A listener that switches a collider off takes its pairs out of `overlaps`.
    for (const auto& [key, pair] : present) {
        if (overlaps.contains(key) && !earlier.contains(key)) {
            TellBoth(pair.first, pair.second, &TriggerListener::OnTriggerEnter);
        }
        if (overlaps.contains(key)) TellBoth(pair.first, pair.second, &TriggerListener::OnTriggerStay);
    }
}

void PhysicsSystem::RoutePointer() {
    if (Pointer::WentDown()) {
        const std::optional<RayHit> hit = Physics::RaycastFromScreen(Pointer::Position());
        // A press on nothing clears the target, so the drags and the release that follow reach
        // nobody.
        pressed = hit ? hit->collider : nullptr;
        Tell<PointerListener>(pressed, [](PointerListener& listener) { listener.OnPointerDown(); });
    } else if (Pointer::IsHeld()) {
        Tell<PointerListener>(pressed, [](PointerListener& listener) { listener.OnPointerDrag(); });
    }
    // Not part of the chain above, so a press and a release within one frame are both told. The
    // target is cleared before the listeners hear of the release.
    if (Pointer::WentUp()) {
        Tell<PointerListener>(std::exchange(pressed, nullptr),
                              [](PointerListener& listener) { listener.OnPointerUp(); });
    }
}

}  // namespace engine::detail
