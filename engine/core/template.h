#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"

namespace engine {

// A recipe for an object: `build` fills a new, empty object of that name.
struct Template {
    std::string name;
    std::function<void(Object&)> build;

    explicit operator bool() const { return build != nullptr; }
};

// While one exists, new behaviours do not wake, so that their fields can be filled and their objects
// placed first. They wake together when the last one ends.
class WakeLater {
public:
    WakeLater();
    WakeLater(const WakeLater&) = delete;
    WakeLater& operator=(const WakeLater&) = delete;
    ~WakeLater();
};

// Builds the template as the last child of `parent`, which may be a scene, and wakes it.
// Throws if the template is empty.
Object& Instantiate(const Template& recipe, Object& parent);
// The same, standing at a pose in the world before it wakes.
Object& Instantiate(const Template& recipe, Object& parent, const Vec3& position, const Quat& rotation);

// Copies an object with its local pose, children, active flags and behaviours, and wakes the copy.
// References into the original come out pointing into the copy; routines, tweens and event handlers
// stay with the original. Throws if one of the behaviours has no copy constructor.
Object& Instantiate(const Object& original, Object& newParent);

}  // namespace engine
