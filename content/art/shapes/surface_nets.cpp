/*
 * Turns a distance field into triangles. `Net` samples the field at grid corners, skips blocks far
 * from the surface, puts a vertex in each crossed cell it visits, and then links the vertices of
 * neighbouring cells. The mask test in `Build` is just a coarse saving; the clean edge comes from
 * `Clip`, which afterwards cuts the triangles where the mask crosses zero.
 */
#include "content/art/shapes/surface_nets.h"

#include <unordered_map>

namespace art::geometry {
namespace {

// Space is searched in blocks of this many cells a side; blocks far from the surface are skipped whole.
constexpr int kBlock = 4;
constexpr float kUnsampled = 1e9f;
constexpr int kNoVertex = -1;

// Puts one vertex in every cell that the surface crosses and joins neighbours into quads.
class Net {
public:
    // Rounds up to whole blocks with room to spare: 10 cells become 12, and so do 8. The field is
    // held by reference and must outlive the net.
    Net(const distance::Field& shape, Vec3 low, Vec3 high, float cell)
        : shape(shape), low(low), cell(cell), size((glm::ivec3((high - low) / cell) / kBlock + 1) * kBlock) {
        // There is one more corner than cells along an axis. Cells are numbered by their lowest
        // corner, so one index serves both arrays.
        stride = {1, size.x + 1, (size.x + 1) * (size.y + 1)};
        samples.assign(static_cast<size_t>(stride.z) * (size.z + 1), kUnsampled);
        vertexOfCell.assign(samples.size(), kNoVertex);
    }

    MeshData Build(const distance::Field& mask) {
        ForEach({0, 0, 0}, size, kBlock, [&](glm::ivec3 block) {
            // A block's corners lie 2 * sqrt(3), about 3.5 cells, from its centre, so with a true
            // distance a block more than 4.2 cells away cannot touch the surface.
            const Vec3 centre = Position(Vec3(block + kBlock / 2));
            if (mask && mask(centre) > 6 * cell) return;
            // Inside a flat ellipsoid the field overstates the depth, so the margin is wider there.
            if (const float away = shape(centre); away > 4.2f * cell || away < -7 * cell) return;
            ForEach(block, block + kBlock + 1, 1, [&](glm::ivec3 corner) {
                float& sample = samples[Index(corner)];
                if (sample == kUnsampled) sample = shape(Position(Vec3(corner)));
            });
            ForEach(block, block + kBlock, 1, [&](glm::ivec3 corner) { PlaceVertex(corner); });
        });
        for (const glm::ivec3& corner : crossedCells) {
            for (int axis = 0; axis < 3; ++axis) JoinAround(corner, axis);
        }
        // A member is not moved on return by itself. This empties the net, so `Build` works once.
        return std::move(mesh);
    }

private:
    template <class Visit>
    static void ForEach(glm::ivec3 from, glm::ivec3 to, int step, Visit visit) {
        for (int z = from.z; z < to.z; z += step) {
            for (int y = from.y; y < to.y; y += step) {
                for (int x = from.x; x < to.x; x += step) visit(glm::ivec3(x, y, z));
            }
        }
    }

    static glm::ivec3 CornerOffset(int corner) { return {corner & 1, corner >> 1 & 1, corner >> 2}; }
    int Index(glm::ivec3 corner) const { return corner.x + corner.y * stride.y + corner.z * stride.z; }
    Vec3 Position(Vec3 corner) const { return low + corner * cell; }

    void PlaceVertex(glm::ivec3 origin) {
        float values[8];
        int insideCount = 0;
        for (int corner = 0; corner < 8; ++corner) {
            values[corner] = samples[Index(origin + CornerOffset(corner))];
            insideCount += values[corner] < 0;
        }
        if (insideCount == 0 || insideCount == 8) return;

        Vec3 sum(0);
        float crossings = 0;
        for (int corner = 0; corner < 8; ++corner) {
            for (int axis = 0; axis < 3; ++axis) {
                // Setting the axis bit gives the other end of the edge. A corner that has the bit
                // already is compared with itself and skipped, so the 12 edges count once each.
                const float from = values[corner], to = values[corner | 1 << axis];
                if ((from < 0) == (to < 0)) continue;
                Vec3 crossing(CornerOffset(corner));
                // Where a straight line between the values meets 0: -.2 and .6 give -.2 / -.8 =
                // .25. The signs differ, so the divisor is not 0.
                crossing[axis] = from / (from - to);
                sum += crossing;
                ++crossings;
            }
        }
        const Vec3 guess = Position(Vec3(origin) + sum / crossings);
        const auto [value, gradient] = distance::SlopeAt(shape, guess, cell * .2f);
        const Vec3 normal = glm::normalize(gradient);
        // The average of the crossings can lie a little off a curved surface, so one step along
        // the slope corrects it, limited to half a cell where the slope misleads.
        const float miss = std::clamp(value / glm::length(gradient), -cell / 2, cell / 2);
        vertexOfCell[Index(origin)] = static_cast<int>(mesh.vertices.size());
        mesh.vertices.push_back({.position = guess - normal * miss, .normal = normal});
        crossedCells.push_back(origin);
    }

    // Joins the four cells around the edge that leaves `corner` along `axis`, if the surface crosses it.
    void JoinAround(glm::ivec3 corner, int axis) {
        const int second = (axis + 1) % 3, third = (axis + 2) % 3;
        const int index = Index(corner);
        const bool inside = samples[index] < 0;
        // An edge is handled from its lower end and looks back to lower cells, which do not exist
        // at coordinate 0.
        if (inside == (samples[index + stride[axis]] < 0) || corner[second] == 0 || corner[third] == 0)
            return;
        int quad[] = {vertexOfCell[index], vertexOfCell[index - stride[second]],
                      vertexOfCell[index - stride[second] - stride[third]],
                      vertexOfCell[index - stride[third]]};
        if (std::find(std::begin(quad), std::end(quad), kNoVertex) != std::end(quad)) return;
        if (!inside) std::swap(quad[1], quad[3]);
        for (const int slot : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(static_cast<uint32_t>(quad[slot]));
    }

    const distance::Field& shape;
    Vec3 low;
    float cell;
    glm::ivec3 size;
    glm::ivec3 stride;
    std::vector<float> samples;
    std::vector<int> vertexOfCell;
    std::vector<glm::ivec3> crossedCells;
    MeshData mesh;
};

void Clip(MeshData& mesh, const distance::Field& mask) {
    std::vector<float> outside;
    // Covers the original vertices alone. That is enough, as the triangles read below do not refer
    // to the cut points added later.
    for (const Vertex& vertex : mesh.vertices) outside.push_back(mask(vertex.position));

    std::unordered_map<uint64_t, uint32_t> cuts;
    const auto cut = [&](uint32_t a, uint32_t b) {
        // Sorted, so that two triangles sharing an edge find the same cut and leave no crack.
        if (a > b) std::swap(a, b);
        const auto [entry, isNew] = cuts.try_emplace(uint64_t{a} << 32 | b, mesh.vertices.size());
        if (isNew) {
            // Values -1 and 3 give .25; the clamp keeps cuts off the ends, where slivers would
            // arise.
            const float t = std::clamp(outside[a] / (outside[a] - outside[b]), .02f, .98f);
            const Vertex from = mesh.vertices[a], to = mesh.vertices[b];
            mesh.vertices.push_back({.position = glm::mix(from.position, to.position, t),
                                     .normal = glm::normalize(glm::mix(from.normal, to.normal, t))});
        }
        return entry->second;
    };

    std::vector<uint32_t> kept;
    for (size_t first = 0; first < mesh.indices.size(); first += 3) {
        // One corner inside leaves 3 points, two leave 4, and none leaves nothing for the fan to
        // emit.
        uint32_t polygon[4];
        int count = 0;
        for (size_t edge = 0; edge < 3; ++edge) {
            const uint32_t from = mesh.indices[first + edge], to = mesh.indices[first + (edge + 1) % 3];
            if (outside[from] < 0) polygon[count++] = from;
            if ((outside[from] < 0) != (outside[to] < 0)) polygon[count++] = cut(from, to);
        }
        for (int last = 2; last < count; ++last)
            kept.insert(kept.end(), {polygon[0], polygon[last - 1], polygon[last]});
    }
    mesh.indices = std::move(kept);
}

}  // namespace

MeshData SurfaceNets(const distance::Field& shape, const distance::Field& mask, Vec3 low, Vec3 high,
                     float cell) {
    MeshData mesh = Net(shape, low, high, cell).Build(mask);
    if (mask) Clip(mesh, mask);
    return mesh;
}

}  // namespace art::geometry
