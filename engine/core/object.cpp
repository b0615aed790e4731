/*
 * Keeps the tree of objects: raw Transform pointers link it, and each object owns its children and
 * behaviours. Creating, copying and reparenting all go through Link. An object's activity in the
 * hierarchy is a cached flag, worked out from its own flag and its parent's. A change spreads down
 * the tree first, and only then do the affected behaviours go to Lifecycle in one batch.
 */
#include "engine/core/object.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/core/lifecycle.h"
#include "engine/core/type_name.h"

namespace engine {
namespace {

int livingCount = 0;

// The cast is unchecked, so each Transform linked into a tree must be an Object.
Object& AsObject(Transform* transform) {
    return *static_cast<Object*>(transform);
}

}  // namespace

Object::Object(std::string name, Scene& scene) : name(std::move(name)), scene(&scene) {
    ++livingCount;
}

// Behaviours are left out, since each needs its own copier and a link to the new object;
// CopyTreeInto adds them.
Object::Object(const Object& original)
    : Trackable(original),
      Transform(original),
      name(original.name),
      tag(original.tag),
      layer(original.layer),
      scene(original.scene),
      isActive(original.isActive) {
    ++livingCount;
}

Object::~Object() {
    // Left to member destruction, the behaviours would outlive the children, which the next line
    // deletes.
    behaviours.clear();
    for (Transform* child : children) delete &AsObject(child);
    --livingCount;
}

int Object::LivingCount() {
    return livingCount;
}

Object& Object::Create(std::string childName, const Vec3& localPosition) {
    auto* child = new Object(std::move(childName), *scene);
    child->Link(this);
    child->layer = layer;
    child->isStatic = isStatic;
    // A new child is active itself, so its parent's state is its own. It has no behaviours yet, so
    // Lifecycle need not hear of it.
    child->isActiveInHierarchy = isActiveInHierarchy;
    child->SetLocalPosition(localPosition);
    return *child;
}

Object& Object::CopyTreeInto(Object& newParent) const {
    // Listed before the copy is linked: if `newParent` is this object, the copy joins its children
    // and would otherwise be copied too.
    const std::vector<Object*> originals = Children();
    auto* copy = new Object(*this);
    copy->Link(&newParent);
    copy->scene = newParent.scene;
    copy->isActiveInHierarchy = isActive && newParent.isActiveInHierarchy;
    for (const auto& behaviour : behaviours) {
        // Add sets a copier only for copy-constructible types.
        if (!behaviour->copier)
            throw std::logic_error(behaviour->Describe() + " cannot be copied: use a Template.");
        auto twin = behaviour->copier(*behaviour);
        twin->copier = behaviour->copier;
        // Adopt does not activate as Attach does, so waking the copies is left to the caller.
        copy->Adopt(std::move(twin));
    }
    for (const Object* child : originals) child->CopyTreeInto(*copy);
    return *copy;
}

void Object::Attach(std::unique_ptr<Behaviour> behaviour) {
    // Taken before the move, which leaves `behaviour` null.
    const Ref<Behaviour> attached = behaviour.get();
    Adopt(std::move(behaviour));
    Lifecycle::Get().Activate({attached});
}

void Object::Adopt(std::unique_ptr<Behaviour> behaviour) {
    behaviour->attachedTo = this;
    behaviour->creationIndex = Lifecycle::Get().NextCreationIndex();
    behaviours.push_back(std::move(behaviour));
}

void Object::SetActive(bool active) {
    isActive = active;
    RefreshActivity();
}

// Every affected behaviour changes in the same direction as this object, so its new flag alone
// picks the call. The list is also empty if the flag changed but no behaviour lies below.
void Object::RefreshActivity() {
    std::vector<Ref<Behaviour>> affected;
    SpreadActivity(affected);
    if (affected.empty()) return;
    if (isActiveInHierarchy) {
        Lifecycle::Get().Activate(std::move(affected));
    } else {
        Lifecycle::Deactivate(affected);
    }
}

// Relies on the parent's flag being up to date, hence the order from the top down. A child that is
// switched off itself stays inactive when its parent turns active, so the walk stops there and
// leaves its descendants alone.
void Object::SpreadActivity(std::vector<Ref<Behaviour>>& affected) {
    const bool active = isActive && !isBeingDestroyed && (!parent || AsObject(parent).isActiveInHierarchy);
    if (active == isActiveInHierarchy) return;
    isActiveInHierarchy = active;
    for (const auto& behaviour : behaviours) affected.emplace_back(*behaviour);
    for (Transform* child : children) AsObject(child).SpreadActivity(affected);
}

// The scene's root is hidden: objects directly below it get null, as does the root itself.
Object* Object::Parent() const {
    const bool isAtTop = !parent || !AsObject(parent).parent;
    return isAtTop ? nullptr : &AsObject(parent);
}

void Object::SetParent(Object& newParent, bool keepWorldPose) {
    if (newParent.IsWithin(*this)) throw std::logic_error(Describe() + " cannot become its own descendant.");
    if (isBeingDestroyed || newParent.isBeingDestroyed) return;

    // The world pose must be read before Link, as it depends on the parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    Link(&newParent);
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        SetWorldScale(scale);
    }
    // The scene is set throughout the tree before RefreshActivity, so behaviours that wake there
    // already see the new one.
    if (scene != newParent.scene) ForEachInTree([&](Object& object) { object.scene = newParent.scene; });
    RefreshActivity();
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && AsObject(parent).IsWithin(ancestor));
}

Object& Object::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw std::out_of_range(fmt::format("{} has no child {}, only {}.", Describe(), index, ChildCount()));
    }
    return AsObject(children[static_cast<std::size_t>(index)]);
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> objects;
    objects.reserve(children.size());
    for (Transform* child : children) objects.push_back(&AsObject(child));
    return objects;
}

Object* Object::FindChild(std::string_view childName) const {
    for (Transform* transform : children) {
        Object& child = AsObject(transform);
        if (child.name == childName) return &child;
        // A whole subtree is searched before the next sibling, so a match below the first child
        // beats the second child itself.
        if (Object* match = child.FindChild(childName)) return match;
    }
    return nullptr;
}

int Object::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = AsObject(parent).children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = AsObject(parent).children;
    // The index counts without this object: among four siblings, 9 is clamped to 3, which is the
    // end.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Object::ForEachInTree(const std::function<void(Object&)>& visit) {
    visit(*this);
    // The count is read anew at each step, so children that the visitor appends are visited too.
    for (int index = 0; index < ChildCount(); ++index) Child(index).ForEachInTree(visit);
}

// Only descendants are tested for activity, by their own flag; the starting object's behaviours
// are included even if it is inactive.
std::vector<Behaviour*> Object::BehavioursInTree(bool includeInactive) const {
    std::vector<Behaviour*> found;
    const auto collect = [&](const auto& recurse, const Object& object) -> void {
        for (const auto& behaviour : object.behaviours) found.push_back(behaviour.get());
        for (Transform* child : object.children) {
            if (includeInactive || AsObject(child).isActive) recurse(recurse, AsObject(child));
        }
    };
    collect(collect, *this);
    return found;
}

void Object::Destroy() {
    Lifecycle::Get().DestroyAtFrameEnd(*this);
}

void Object::DestroyNow() {
    // A scene's root has no parent and is left alone; the Scene's destructor destroys it.
    if (parent) Lifecycle::Get().DestroyNow(*this);
}

std::string Object::Describe() const {
    return fmt::format("\"{}\"", name);
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("{} has no {}: add one in its scene.", Describe(), TypeName(type)));
}

}  // namespace engine
