#pragma once

#include <list>
#include <unordered_map>
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace engine {

// Merges still scenery into a few large meshes. Each frame, every renderer is offered to it before
// `Settle`; a batch is merged again only when its members have changed.
class StaticBatches {
public:
    // What the members of one batch have in common. Their colours are baked into the merged mesh.
    struct Look {
        Material material;
        int layer = 0;
        bool castShadows = true;
        bool receiveShadows = true;
        glm::ivec2 district{0};  // Keeps batches small enough to be merged quickly.

        bool operator==(const Look&) const = default;
    };

    struct Batch {
        Look look;
        Mesh mesh;  // In world space.
        bool changed = false;
    };

    // Returns whether a batch draws the renderer. If not, the caller must.
    bool Offer(MeshRenderer& renderer);
    // Takes out the renderers that were not offered, and brings the batches up to date.
    void Settle();

    const std::list<Batch>& Batches() const { return batches; }

private:
    struct Piece {
        Mesh mesh;
        Material material;
        Mat4 matrix;
    };

    struct Member {
        Ref<MeshRenderer> renderer;
        Piece piece;
        Batch* batch = nullptr;  // Null while it is hidden, and once it has proved restless.
        int order = 0;
        int timesHidden = 0;
        bool offered = false;
        bool isRestless = false;
    };

    void Admit(MeshRenderer& renderer, Member& member);
    static bool IsUnchanged(const MeshRenderer& renderer, const Member& member);
    static void Dismiss(Member& member);
    static MeshData Merge(std::vector<Piece> pieces);
    std::vector<Piece> PiecesOf(const Batch& batch) const;

    std::unordered_map<const MeshRenderer*, Member> members;
    std::list<Batch> batches;
    int admitted = 0;
};

}  // namespace engine
