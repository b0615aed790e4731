/*
 * Keeps the list of open scenes and fills them with objects by running registered builders.
 * LoadNow opens and builds a scene in one call; LoadAdditive opens it empty and queues it for
 * FinishLoads, as Unload queues one for FinishUnloads. The persistent scene sits outside the open
 * list, so unloading by name never reaches it.
 */
#include "engine/core/scene.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "engine/core/lifecycle.h"
#include "engine/core/run_state.h"
#include "engine/core/template.h"

namespace engine {
namespace {

// A scene is built in one go, so until then it reports what a load that only awaits activation would.
constexpr float kProgressBeforeBuilding = 0.9f;

// The queues hold Refs because a scene may be closed while it waits, and its entry then reads as
// null. Scenes are held by pointer, so references to them survive growth of the list.
struct SceneList {
    std::map<std::string, Scenes::Builder, std::less<>> builders;
    std::vector<std::unique_ptr<Scene>> open;
    std::unique_ptr<Scene> persistent;
    std::vector<Ref<Scene>> loading;
    std::vector<Ref<Scene>> unloading;
    Event<Scene&> onLoaded;
};

SceneList& List() {
    return RunState<SceneList>();
}

const Scenes::Builder& BuilderOf(std::string_view name) {
    const auto found = List().builders.find(name);
    if (found == List().builders.end()) {
        throw std::invalid_argument(fmt::format("There is no scene \"{}\": register it first.", name));
    }
    return found->second;
}

Scene& AddOpenScene(std::string name) {
    return *List().open.emplace_back(std::make_unique<Scene>(std::move(name)));
}

// The scene must be on the open list, since the place found is used unchecked.
void Close(const Scene& scene) {
    auto& open = List().open;
    const auto place =
        std::find_if(open.begin(), open.end(), [&](const auto& other) { return other.get() == &scene; });
    // Off the list first: the objects' last hooks may look at it.
    const std::unique_ptr<Scene> closing = std::move(*place);
    open.erase(place);
}

std::vector<Object*> FindActive(const std::function<bool(const Object&)>& matches) {
    std::vector<Object*> found;
    for (Object* root : Scenes::Roots()) {
        root->ForEachInTree([&](Object& object) {
            // A root stands for its scene and is never itself a result.
            if (&object != root && object.IsActiveInHierarchy() && matches(object)) found.push_back(&object);
        });
    }
    return found;
}

}  // namespace

// The plain `name` is the parameter, which has already been moved from; `this->name` is the
// member.
Scene::Scene(std::string name) : name(std::move(name)), root(new Object(this->name, *this)) {}

Scene::~Scene() {
    Lifecycle::Get().DestroyNow(*root);
}

float Scene::LoadProgress() const {
    return isLoaded ? 1.0f : kProgressBeforeBuilding;
}

Object& Scene::Create(std::string objectName, const Vec3& position) {
    return root->Create(std::move(objectName), position);
}

std::string Scene::Describe() const {
    return fmt::format("scene \"{}\"", name);
}

void Scenes::Register(std::string name, Builder build) {
    List().builders[std::move(name)] = std::move(build);
}

Scene& Scenes::LoadAdditive(std::string_view name) {
    // Called for its exception alone: an unknown name throws before a scene is opened for it.
    BuilderOf(name);
    Scene& scene = AddOpenScene(std::string(name));
    List().loading.emplace_back(scene);
    return scene;
}

Scene& Scenes::LoadNow(std::string_view name) {
    return LoadNow(std::string(name), BuilderOf(name));
}

Scene& Scenes::LoadNow(std::string name, const Builder& build) {
    Scene& scene = AddOpenScene(std::move(name));
    Build(scene, build);
    return scene;
}

bool Scenes::Unload(std::string_view name) {
    Scene* scene = Find(name);
    // Asking twice queues the scene twice, but the second Ref is null once the first has closed
    // it.
    if (scene) List().unloading.emplace_back(scene);
    return scene != nullptr;
}

std::vector<Scene*> Scenes::Open() {
    std::vector<Scene*> scenes;
    for (const auto& scene : List().open) scenes.push_back(scene.get());
    return scenes;
}

Scene* Scenes::Find(std::string_view name) {
    for (const auto& scene : List().open) {
        if (scene->Name() == name) return scene.get();
    }
    return nullptr;
}

Scene& Scenes::Persistent() {
    auto& persistent = List().persistent;
    if (!persistent) {
        persistent = std::make_unique<Scene>("Persistent");
        // Set by hand, because Build never runs for this scene.
        persistent->isLoaded = true;
    }
    return *persistent;
}

void Scenes::KeepAcrossLoads(Object& object) {
    object.SetParent(Persistent());
}

Object* Scenes::FindObject(std::string_view name) {
    const auto found = FindActive([name](const Object& object) { return object.name == name; });
    return found.empty() ? nullptr : found.front();
}

std::vector<Object*> Scenes::Roots() {
    std::vector<Object*> roots;
    for (const auto& scene : List().open) roots.push_back(scene->root);
    // The persistent root comes last, so FindObject prefers a match in an open scene.
    if (List().persistent) roots.push_back(List().persistent->root);
    return roots;
}

Event<Scene&>& Scenes::OnLoaded() {
    return List().onLoaded;
}

void Scenes::Build(Scene& scene, const Builder& build) {
    {
        // Holds back waking while the builder runs. The braces end it before the scene counts as
        // loaded and OnLoaded is raised.
        const WakeLater wakeLater;
        Guarded(scene, [&] { build(scene); });
    }
    scene.isLoaded = true;
    OnLoaded().Raise(scene);
}

void Scenes::FinishLoads() {
    // The queue is emptied before the loop, so a load that a builder asks for waits for the next
    // call instead of changing the list underfoot.
    for (const Ref<Scene>& scene : std::exchange(List().loading, {})) {
        if (scene) Build(*scene, BuilderOf(scene->Name()));
    }
}

void Scenes::FinishUnloads() {
    for (const Ref<Scene>& scene : std::exchange(List().unloading, {})) {
        if (scene) Close(*scene);
    }
}

void Scenes::UnloadAll() {
    // Tested anew after each scene, because the last hooks of a closing one may open another. Open
    // scenes go first, the latest ahead of the rest, and the persistent one only when none is
    // left.
    while (!List().open.empty() || List().persistent) {
        if (List().open.empty()) {
            // The slot is cleared before the scene is destroyed, so hooks that run meanwhile do
            // not find the dying scene there.
            std::exchange(List().persistent, nullptr);
        } else {
            Close(*List().open.back());
        }
    }
}

}  // namespace engine
