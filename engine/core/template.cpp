/*
 * Makes objects from a recipe or by copying a living tree, and delays waking until what was made
 * is complete. The recipe path holds a WakeLater while it builds. The copying path hands all
 * copied behaviours to Lifecycle in one batch once the tree stands.
 */
#include "engine/core/template.h"

#include <stdexcept>

#include "engine/core/lifecycle.h"

namespace engine {

WakeLater::WakeLater() {
    Lifecycle::Get().HoldWakes();
}

WakeLater::~WakeLater() {
    Lifecycle::Get().ReleaseWakes();
}

Object& Instantiate(const Template& recipe, Object& parent) {
    if (!recipe) throw std::invalid_argument("A template is empty: fill it in the scene.");
    const WakeLater wakeLater;
    Object& made = parent.Create(recipe.name);
    recipe.build(made);
    return made;
}

Object& Instantiate(const Template& recipe, Object& parent, const Vec3& position, const Quat& rotation) {
    // Outlasts the hold taken by the inner call, so the behaviours wake with the pose already set.
    const WakeLater wakeLater;
    Object& made = Instantiate(recipe, parent);
    made.SetPosition(position);
    made.SetRotation(rotation);
    return made;
}

Object& Instantiate(const Object& original, Object& newParent) {
    if (newParent.IsWithin(original))
        throw std::logic_error(original.Describe() + " cannot be copied into itself.");

    // Must list every object and behaviour of the tree: a handle left out would not be redirected
    // and would still point at the original.
    std::vector<const Trackable*> originals;
    const auto collect = [&originals](const auto& recurse, const Object& object) -> void {
        originals.push_back(&object);
        for (const auto& behaviour : object.Behaviours()) originals.push_back(behaviour.get());
        for (const Object* child : object.Children()) recurse(recurse, *child);
    };
    collect(collect, original);

    Object* copy = nullptr;
    {
        // Closes before Activate, so that nothing copied by waking code is redirected into this
        // copy.
        const CopyScope scope(originals);
        copy = &original.CopyTreeInto(newParent);
    }
    const std::vector<Behaviour*> copied = copy->BehavioursInTree(false);
    Lifecycle::Get().Activate({copied.begin(), copied.end()});
    return *copy;
}

}  // namespace engine
