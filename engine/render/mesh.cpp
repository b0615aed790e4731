/*
 * Shares one mesh among all handles with the same key and builds it when its data or bounds are
 * first needed. The handles own the mesh, while the library holds weak pointers, so a mesh goes
 * with its last handle and takes its entry along. One mutex guards the library's map, and another
 * in each mesh lets a single thread build it while others wait.
 */
#include "engine/render/mesh.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/parallel.h"

namespace engine {

// Finds the living mesh of a key. It owns none of them.
struct Mesh::Library {
    // Meshes hold on to the library, so that it outlasts even those in static storage.
    static std::shared_ptr<Library> Get() {
        static const auto library = std::make_shared<Library>();
        return library;
    }

    std::mutex mutex;
    std::unordered_map<std::string, std::weak_ptr<Shared>> byKey;
};

struct Mesh::Shared {
    ~Shared() {
        if (!library) return;
        const std::scoped_lock lock(library->mutex);
        const auto found = library->byKey.find(key);
        // Another thread may have stored a new mesh under this key since the last handle went.
        // That entry has not expired and must stay.
        if (found != library->byKey.end() && found->second.expired()) library->byKey.erase(found);
    }

    void Build() {
        if (built) return;
        const std::scoped_lock lock(building);
        // A thread that waited for the lock finds the work done.
        if (built) return;
        try {
            data = builder();
            bounds = data.Bounds();
        } catch (...) {
            // A failed build is not tried again: `Data` throws this same exception at each call,
            // while `Bounds` answers without throwing.
            failure = std::current_exception();
        }
        builder = nullptr;
        // Set last, because whoever sees it true reads the data without the lock.
        built = true;
    }

    std::shared_ptr<Library> library;
    std::string key;
    Builder builder;
    std::mutex building;
    std::atomic<bool> built = false;
    std::exception_ptr failure;
    MeshData data;
    MeshBounds bounds;
};

Mesh::Mesh(std::string key, Builder builder) {
    const std::shared_ptr<Library> library = Library::Get();
    const std::scoped_lock lock(library->mutex);
    // A mesh found here wins, and the new builder is dropped unused. Otherwise the empty entry
    // that the lookup made is filled below, under the same lock.
    if (!key.empty()) shared = library->byKey[key].lock();
    if (shared) return;

    shared = std::make_shared<Shared>();
    shared->builder = std::move(builder);
    if (key.empty()) return;
    library->byKey[key] = shared;
    shared->library = library;
    shared->key = std::move(key);
}

Mesh::Mesh(MeshData data) : shared(std::make_shared<Shared>()) {
    // Measured before the data is moved away.
    shared->bounds = data.Bounds();
    shared->data = std::move(data);
    shared->built = true;
}

const MeshData& Mesh::Data() const {
    static const MeshData kNothing;
    if (!shared) return kNothing;
    shared->Build();
    if (shared->failure) std::rethrow_exception(shared->failure);
    return shared->data;
}

const MeshBounds& Mesh::Bounds() const {
    static const MeshBounds kNothing;
    if (!shared) return kNothing;
    shared->Build();
    return shared->bounds;
}

bool Mesh::IsBuilt() const {
    // An unset handle and a failed build both count as built.
    return !shared || shared->built;
}

const std::string& Mesh::Key() const {
    static const std::string kNone;
    return shared ? shared->key : kNone;
}

void Mesh::BuildAll(std::span<const Mesh> meshes) {
    std::vector<Shared*> waiting;
    std::unordered_set<Shared*> seen;
    for (const Mesh& mesh : meshes) {
        // Handles may share a mesh, so each is listed once; otherwise workers would wait for one
        // another.
        if (!mesh.IsBuilt() && seen.insert(mesh.shared.get()).second) waiting.push_back(mesh.shared.get());
    }
    ParallelFor(waiting.size(), [&](std::size_t index) { waiting[index]->Build(); });
}

std::vector<Mesh> Mesh::Unbuilt() {
    std::vector<Mesh> meshes;
    {
        const std::shared_ptr<Library> library = Library::Get();
        const std::scoped_lock lock(library->mutex);
        // A mesh whose last handle has just gone gives an unset handle, which the filter below
        // removes as built.
        for (const auto& [key, mesh] : library->byKey) meshes.emplace_back().shared = mesh.lock();
    }
    // Outside the lock, which dropping a last handle takes.
    std::erase_if(meshes, [](const Mesh& mesh) { return mesh.IsBuilt(); });
    return meshes;
}

}  // namespace engine
