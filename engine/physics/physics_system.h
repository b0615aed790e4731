#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"

namespace engine::detail {

class Dynamics;
class OverlapTester;

// Steps the rigid bodies, and tells the listeners of overlaps, contacts and the pointer.
// It comes into being with the run's first collider or body.
class PhysicsSystem : public Trackable {
public:
    static PhysicsSystem& Get();

    PhysicsSystem();
    ~PhysicsSystem() override;

    // Ends a collider's overlaps without a word.
    void Forget(const Collider& collider);

private:
    using Pair = std::pair<Ref<Collider>, Ref<Collider>>;
    // Keyed by creation order, so that events come in the same order in every run.
    using Overlaps = std::map<std::pair<std::uint64_t, std::uint64_t>, Pair>;

    void Step();
    Overlaps FindOverlaps();
    void ReportOverlaps();
    void RoutePointer();

    std::unique_ptr<Dynamics> dynamics;
    std::unique_ptr<OverlapTester> overlapTester;
    Overlaps overlaps;
    Ref<Collider> pressed;
};

}  // namespace engine::detail
