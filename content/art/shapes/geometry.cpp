/*
 * Turns grids of points into indexed triangle meshes and makes edited copies of meshes. A surface
 * function is sampled row by row into points, and Grid then reads them through PointGrid, which
 * finds out whether opposite edges meet and derives the normals from neighbouring points. The
 * sampling order and the reader's indexing have to agree.
 */
#include "content/art/shapes/geometry.h"

namespace art::geometry {
namespace {

// Reads a grid of points, wrapping round where its opposite edges meet.
class PointGrid {
public:
    // Holds a view of the points, not a copy, so they must outlive the grid. `rows` counts the
    // rows of quads: with 4 columns, 15 points make 3 rows of points and so 2 of quads.
    PointGrid(int columns, std::span<const Vec3> points)
        : points(points), columns(columns), rows(static_cast<int>(points.size()) / (columns + 1) - 1) {
        const auto meet = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-5f; };
        // One pair of ends that fails to meet leaves the whole direction open.
        for (int row = 0; row <= rows; ++row) closedAcross &= meet(At(0, row), At(columns, row));
        for (int column = 0; column <= columns; ++column)
            closedAlong &= meet(At(column, 0), At(column, rows));
    }

    int Rows() const { return rows; }
    Vec3 At(int column, int row) const { return points[row * (columns + 1) + column]; }

    Vec3 Normal(int column, int row) const {
        Vec3 across = Across(column, row);
        // A row that has shrunk to a point, such as a pole, takes its direction from the next one.
        if (glm::length(across) < 1e-6f) across = Across(column, row > 0 ? row - 1 : 1);
        const Vec3 along =
            At(column, Step(row, 1, rows, closedAlong)) - At(column, Step(row, -1, rows, closedAlong));
        const Vec3 normal = glm::cross(across, along);
        // Where the neighbours give no usable direction, up stands in, as normalising a zero
        // vector would give NaN.
        return glm::length(normal) > 1e-14f ? glm::normalize(normal) : Vec3(0, 1, 0);
    }

private:
    static int Step(int index, int step, int last, bool closed) {
        // On a closed edge the last point repeats the first, so the wrap skips the duplicate: with
        // last = 8, stepping back from 0 gives 7 and stepping on from 8 gives 1. Both copies of
        // the seam thus get the same normal. An open edge clamps and uses a one-sided difference.
        return closed ? (index + step + last) % last : std::clamp(index + step, 0, last);
    }

    Vec3 Across(int column, int row) const {
        return At(Step(column, 1, columns, closedAcross), row) -
               At(Step(column, -1, columns, closedAcross), row);
    }

    std::span<const Vec3> points;
    int columns;
    int rows;
    bool closedAcross = true;
    bool closedAlong = true;
};

}  // namespace

Mat4 Pose(Vec3 position, Vec3 degrees, Vec3 scale) {
    return glm::translate(Mat4(1), position) * glm::mat4_cast(engine::FromEuler(degrees)) *
           glm::scale(Mat4(1), scale);
}

MeshData Posed(const MeshData& mesh, const Mat4& pose) {
    MeshData posed;
    posed.Append(mesh, pose);
    return posed;
}

MeshData Inverted(MeshData mesh) {
    for (Vertex& vertex : mesh.vertices) vertex.normal = -vertex.normal;
    // Swapping two corners reverses the winding, which has to flip along with the normals, or
    // culling and lighting would disagree.
    for (size_t i = 0; i < mesh.indices.size(); i += 3) std::swap(mesh.indices[i], mesh.indices[i + 1]);
    return mesh;
}

MeshData TwoSided(MeshData mesh) {
    // Inverted works on its own copy, so the mesh isn't read while it grows.
    mesh.Append(Inverted(mesh));
    return mesh;
}

MeshData BothSides(MeshData mesh) {
    mesh.Append(Posed(mesh, glm::scale(Mat4(1), {-1, 1, 1})));
    return mesh;
}

MeshData Grid(int columns, std::span<const Vec3> points) {
    const PointGrid grid(columns, points);
    MeshData mesh;
    for (int row = 0; row <= grid.Rows(); ++row) {
        for (int column = 0; column <= columns; ++column) {
            const auto corner = static_cast<uint32_t>(mesh.vertices.size());
            mesh.vertices.push_back({.position = grid.At(column, row), .normal = grid.Normal(column, row)});
            // The last row and column only close the quads before them, so they add a vertex but
            // no triangles.
            if (row == grid.Rows() || column == columns) continue;
            const uint32_t above = corner + columns + 1;
            // With 4 columns, corner 0 has 5 above it and yields the triangles 0, 1, 6 and 0, 6,
            // 5.
            mesh.indices.insert(mesh.indices.end(),
                                {corner, corner + 1, above + 1, corner, above + 1, above});
        }
    }
    return mesh;
}

std::vector<Vec3> Sample(int columns, int rows, const std::function<Vec3(float, float)>& surface) {
    std::vector<Vec3> points;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            // Both counts must be at least 1, as they are divisors. Rows form the outer loop
            // because PointGrid finds a point at row * (columns + 1) + column.
            points.push_back(surface(static_cast<float>(column) / columns, static_cast<float>(row) / rows));
        }
    }
    return points;
}

MeshData Surface(int columns, int rows, const std::function<Vec3(float, float)>& surface) {
    return Grid(columns, Sample(columns, rows, surface));
}

}  // namespace art::geometry
