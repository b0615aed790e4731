#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/layers.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;

// A named pose in a scene's tree. It owns its children and its behaviours; keep it by Ref.
class Object final : public Trackable, public Transform {
public:
    std::string name;
    std::string tag;
    // A new child starts on its parent's layer.
    int layer = kDefaultLayer;
    // Promises that it never moves, so that it can be drawn in a batch. A new child inherits it.
    bool isStatic = false;

    Object& operator=(const Object&) = delete;
    ~Object() override;

    // Makes a child, placed last.
    Object& Create(std::string childName, const Vec3& localPosition = Vec3{0});

    // Makes a behaviour. It wakes at once, unless its scene or template is still being built or a
    // WakeLater exists; or, on an inactive object, when that is first activated.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        T& behaviour = *made;
        if constexpr (std::is_copy_constructible_v<T>) {
            made->Behaviour::copier = [](const Behaviour& original) -> std::unique_ptr<Behaviour> {
                return std::make_unique<T>(static_cast<const T&>(original));
            };
        }
        Attach(std::move(made));
        return behaviour;
    }

    // The first behaviour that is a T, which may be an interface; null if there is none.
    template <class T>
    T* Find() const {
        for (const auto& behaviour : behaviours) {
            if (auto* match = dynamic_cast<T*>(behaviour.get())) return match;
        }
        return nullptr;
    }

    // As Find, but throws if there is none.
    template <class T>
    T& Get() const {
        T* match = Find<T>();
        if (!match) ThrowMissing(typeid(T));
        return *match;
    }

    template <class T>
    T* FindInParents() const {
        T* match = Find<T>();
        return match || !Parent() ? match : Parent()->FindInParents<T>();
    }

    // Searches this object and its descendants, depth first.
    template <class T>
    std::vector<T*> FindAllInChildren(bool includeInactive = false) const {
        std::vector<T*> matches;
        for (Behaviour* behaviour : BehavioursInTree(includeInactive)) {
            if (auto* match = dynamic_cast<T*>(behaviour)) matches.push_back(match);
        }
        return matches;
    }

    template <class T>
    T* FindInChildren(bool includeInactive = false) const {
        const std::vector<T*> matches = FindAllInChildren<T>(includeInactive);
        return matches.empty() ? nullptr : matches.front();
    }

    const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return behaviours; }

    bool IsActive() const { return isActive; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool active);

    Scene& GetScene() const { return *scene; }
    // Null at the top of a scene.
    Object* Parent() const;
    // Becomes the last child of `newParent`, at once. Pass a scene to move to the top of it.
    void SetParent(Object& newParent, bool keepWorldPose = true);
    // Whether it is `ancestor` or lies below it.
    bool IsWithin(const Object& ancestor) const;

    // Inactive children count too.
    int ChildCount() const { return static_cast<int>(children.size()); }
    // Throws if there is no such child.
    Object& Child(int index) const;
    // A snapshot, so that a loop over it may reparent.
    std::vector<Object*> Children() const;
    // The first descendant of that name, depth first, active or not; null if there is none.
    Object* FindChild(std::string_view childName) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // Visits this object and then its descendants, active or not. The visitor must not reparent.
    void ForEachInTree(const std::function<void(Object&)>& visit);

    // Destroys it with its children at the frame's end.
    void Destroy();
    // Destroys it at once: references read as null from here on, though the caller may safely run on.
    void DestroyNow();

    std::string Describe() const override;
    // How many objects exist in the process.
    static int LivingCount();

private:
    friend class Lifecycle;
    friend class Scene;
    friend Object& Instantiate(const Object& original, Object& newParent);

    Object(std::string name, Scene& scene);
    Object(const Object& original);

    Object& CopyTreeInto(Object& newParent) const;
    void Attach(std::unique_ptr<Behaviour> behaviour);
    void Adopt(std::unique_ptr<Behaviour> behaviour);
    void RefreshActivity();
    void SpreadActivity(std::vector<Ref<Behaviour>>& affected);
    std::vector<Behaviour*> BehavioursInTree(bool includeInactive) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    Scene* scene;
    std::vector<std::unique_ptr<Behaviour>> behaviours;
    bool isActive = true;
    bool isActiveInHierarchy = true;
    bool isBeingDestroyed = false;
};

}  // namespace engine
