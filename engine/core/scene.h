#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {

// A tree of objects that is loaded and unloaded as one.
class Scene final : public Trackable {
public:
    explicit Scene(std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    // Destroys its objects.
    ~Scene() override;

    const std::string& Name() const { return name; }
    // False from the start of its load until it has been built.
    bool IsLoaded() const { return isLoaded; }
    float LoadProgress() const;

    // Makes an object at the top of the scene.
    Object& Create(std::string objectName, const Vec3& position = Vec3{0});
    // The unseen parent of its top objects. A scene stands for it wherever a parent is asked for.
    Object& Root() const { return *root; }
    operator Object&() const { return *root; }

    std::string Describe() const override;

private:
    friend class Scenes;

    std::string name;
    Object* root;
    bool isLoaded = false;
};

// The run's scenes.
class Scenes {
public:
    // Builds objects and fills their behaviours' fields; nothing wakes before it returns.
    using Builder = std::function<void(Scene&)>;

    static void Register(std::string name, Builder build);

    // Opens a scene beside the others; it is built and woken early in the next frame.
    // Throws if no scene of that name is registered.
    static Scene& LoadAdditive(std::string_view name);
    // Builds and wakes a scene at once: for the first scene of a run, and for tests.
    static Scene& LoadNow(std::string_view name);
    static Scene& LoadNow(std::string name, const Builder& build);
    // Takes effect at the frame's end. Answers whether such a scene is open.
    static bool Unload(std::string_view name);

    // In the order they were opened, those still loading included.
    static std::vector<Scene*> Open();
    static Scene* Find(std::string_view name);

    // Where objects that survive loads live. It does not count as an open scene.
    static Scene& Persistent();
    static void KeepAcrossLoads(Object& object);

    // The behaviours of that type on active objects, in every scene.
    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> matches;
        for (const Object* root : Roots()) {
            for (T* match : root->FindAllInChildren<T>()) matches.push_back(match);
        }
        return matches;
    }

    template <class T>
    static T* FindFirst() {
        const std::vector<T*> matches = FindAll<T>();
        return matches.empty() ? nullptr : matches.front();
    }

    // The first active object of that name; null if there is none.
    static Object* FindObject(std::string_view name);
    // Of the open scenes and of the persistent one.
    static std::vector<Object*> Roots();

    // Raised after a scene's wakes and before its starts.
    static Event<Scene&>& OnLoaded();

private:
    friend class Application;

    static void Build(Scene& scene, const Builder& build);
    static void FinishLoads();
    static void FinishUnloads();
    static void UnloadAll();
};

}  // namespace engine
