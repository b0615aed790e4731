/*
 * Packs new meshes on the CPU, uploads them and decides at the end of each frame which ones to
 * drop. Load makes an entry per mesh identity and stamps it with the frame number, which
 * ReleaseUnused later sorts by. Meshes for a single frame go through a pool of streams that
 * EndFrame hands back for reuse. Every few frames a background thread also builds meshes that are
 * still unbuilt.
 */
#include "engine/render/gl/mesh_store.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/parallel.h"

namespace engine::gl {
namespace {

constexpr std::size_t kUnusedBudgetBytes = 12 << 20;
constexpr std::size_t kIndexCopies = 4;
constexpr int kFramesBetweenSweeps = 10;

struct Arrival {
    Mesh mesh;
    PackedMesh packed;
    std::string failure;
};

// Touches nothing but its own arrival, so that several can run side by side. An exception is kept
// as text for Load to log afterwards.
void Pack(Arrival& arrival, Quality quality) {
    try {
        arrival.packed = PackedMesh(arrival.mesh.Data());
        if (quality == Quality::Fast) arrival.packed.SimplifyShadow();
        arrival.packed.MeasureRuns();
    } catch (const std::exception& error) {
        arrival.failure = error.what();
    }
}

// Counts the mesh's own data as well, which lives for as long as the store holds its handle.
std::size_t BytesHeld(const PackedMesh& mesh) {
    return mesh.corners.size() * (sizeof(PackedMesh::Corner) + sizeof(Vertex)) +
           mesh.body.indices.size() * kIndexCopies * sizeof(std::uint32_t);
}

}  // namespace

void MeshStore::Load(std::span<const Mesh> meshes) {
    std::vector<Arrival> arrivals;
    for (const Mesh& mesh : meshes) {
        // A mesh listed twice is packed once, as the second try finds the entry. A failed mesh
        // keeps its entry too, so it is not tried again while that lasts.
        const auto [entry, isNew] = entries.try_emplace(mesh.Identity());
        entry->second.lastUsedFrame = frame;
        if (isNew) arrivals.push_back({mesh});
    }
    ParallelFor(arrivals.size(), [&](std::size_t index) { Pack(arrivals[index], quality); });

    // Uploading waits until the parallel part is over, because GL calls belong on the thread that
    // has the context.
    for (Arrival& arrival : arrivals) {
        if (!arrival.failure.empty()) {
            Log::Error("The mesh \"{}\" cannot be built: {}", arrival.mesh.Key(), arrival.failure);
        }
        Entry& entry = entries.at(arrival.mesh.Identity());
        entry.mesh = arrival.mesh;
        entry.bytes = BytesHeld(arrival.packed);
        entry.gpu.Upload(std::move(arrival.packed), GL_STATIC_DRAW);
    }
}

GpuMesh& MeshStore::Stream(const MeshData& mesh) {
    // A deque does not move its elements when it grows at the end, so streams handed out earlier
    // in the frame stay valid.
    if (streamsInUse == streams.size()) streams.emplace_back();
    GpuMesh& stream = streams[streamsInUse++];
    stream.Upload(PackedMesh(mesh), GL_STREAM_DRAW);
    return stream;
}

void MeshStore::EndFrame() {
    // Must come before the count is reset, or all streams would go. After a frame with 5 streams,
    // one with 2 frees the other 3.
    streams.resize(streamsInUse);
    streamsInUse = 0;
    ReleaseUnused();
    if (++frame % kFramesBetweenSweeps == 0) BuildHiddenMeshes();
}

void MeshStore::ReleaseUnused() {
    std::vector<const Entry*> unused;
    for (const auto& [identity, entry] : entries) {
        if (entry.mesh.IsOnlyHandle()) unused.push_back(&entry);
    }
    // Most recently used first, so the budget goes to those. With 5, 6 and 4 MiB in that order,
    // the first two stay at 11 MiB and the third brings the sum to 15, over 12, and goes. The sum
    // is never lowered, so any later ones go as well.
    std::ranges::sort(unused, std::greater(), &Entry::lastUsedFrame);

    std::size_t keptBytes = 0;
    for (const Entry* entry : unused) {
        const bool canBeAskedForAgain = !entry->mesh.Key().empty();
        if (canBeAskedForAgain) keptBytes += entry->bytes;
        if (!canBeAskedForAgain || keptBytes > kUnusedBudgetBytes) entries.erase(entry->mesh.Identity());
    }
}

void MeshStore::BuildHiddenMeshes() {
    if (backgroundBusy) return;
    std::vector<Mesh> hidden = Mesh::Unbuilt();
    if (hidden.empty()) return;

    backgroundBusy = true;
    // Assigning joins the previous thread, which is quick because it has already cleared
    // backgroundBusy. Meshes are built one by one so that a stop request is noticed between them,
    // and one whose other handles have gone is skipped.
    background = std::jthread([this, hidden = std::move(hidden)](const std::stop_token& stop) mutable {
        for (; !hidden.empty() && !stop.stop_requested(); hidden.pop_back()) {
            if (!hidden.back().IsOnlyHandle()) Mesh::BuildAll({&hidden.back(), 1});
        }
        backgroundBusy = false;
    });
}

}  // namespace engine::gl
