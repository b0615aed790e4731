/*
 * Makes the meshes of the basic solids. Round ones map two parameters, or rings of points, onto a
 * grid, and some then overwrite the normals with exact ones. Boxes and extrusions are put together
 * from separate faces with `Append`. An extrusion's caps come from `CutEars`, which needs an
 * anticlockwise outline, so `Extrusion` settles the direction first.
 */
#include "content/art/shapes/geometry.h"

namespace art::geometry {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// One face of a rounded box, with half of each rounded edge. `axis` and `sign` say which way it looks.
MeshData BoxFace(Vec3 core, float rounding, int axis, float sign) {
    const int perCorner = rounding <= 0 ? 1 : rounding > .024f ? 3 : 2;
    const int count = perCorner * 2;
    const auto side = [&](int index) { return index < perCorner ? -1.0f : 1.0f; };
    // Three points per corner lean -1, -.5, 0, 0, .5, 1: the two zeros bound the flat middle, and
    // a lean of 1 is the 45 degrees at which the neighbouring face takes over. With one point per
    // corner both leans are 0, and the divisor is held at 1.
    const auto lean = [&](int index) {
        const int fromFlat = index < perCorner ? index - (perCorner - 1) : index - perCorner;
        return static_cast<float>(fromFlat) / std::max(perCorner - 1, 1);
    };
    // Flipping `across` along with `sign` gives opposite faces the same winding as seen from
    // outside.
    const auto oriented = [&](float across, float along) {
        Vec3 vector;
        vector[axis] = sign;
        vector[(axis + 1) % 3] = across * sign;
        vector[(axis + 2) % 3] = along;
        return vector;
    };
    std::vector<Vec3> points;
    std::vector<Vec3> normals;
    for (int row = 0; row < count; ++row) {
        for (int column = 0; column < count; ++column) {
            normals.push_back(glm::normalize(oriented(lean(column), lean(row))));
            // The core is half the size less `rounding`, so a side of 1 rounded by .1 reaches .4 +
            // .1 = .5.
            points.push_back(oriented(side(column), side(row)) * core + normals.back() * rounding);
        }
    }
    MeshData face = Grid(count - 1, points);
    for (size_t i = 0; i < normals.size(); ++i) face.vertices[i].normal = normals[i];
    return face;
}

// Triangulates an anticlockwise outline by cutting off one corner after another.
std::vector<uint32_t> CutEars(const std::vector<Vec2>& outline) {
    std::vector<uint32_t> left(outline.size());
    for (uint32_t i = 0; i < left.size(); ++i) left[i] = i;
    std::vector<uint32_t> triangles;
    // `misses` counts refusals in a row. A full round without a cut ends the loop, so an outline
    // that crosses itself may come out incomplete but cannot hang.
    for (size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size();) {
        at %= left.size();
        const uint32_t ear[] = {left[(at + left.size() - 1) % left.size()], left[at],
                                left[(at + 1) % left.size()]};
        const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
        const auto inside = [&](uint32_t index) {
            const Vec2& point = outline[index];
            return point != a && point != b && point != c && Cross(b - a, point - a) >= 0 &&
                   Cross(c - b, point - b) >= 0 && Cross(a - c, point - c) >= 0;
        };
        // A hollow corner turns clockwise and is refused; a straight one gives 0 and may be cut as
        // a triangle without area.
        if (Cross(b - a, c - b) < 0 || std::any_of(left.begin(), left.end(), inside)) {
            ++at;
            ++misses;
            continue;
        }
        triangles.insert(triangles.end(), std::begin(ear), std::end(ear));
        left.erase(left.begin() + static_cast<ptrdiff_t>(at));
        misses = 0;
    }
    return triangles;
}

}  // namespace

MeshData Ellipsoid(Vec3 radii, int sides) {
    MeshData mesh = Surface(sides, sides * 2 / 3, [](float u, float v) {
        return OnCircle(u * kFullTurn, std::sin(v * kHalfTurn), -std::cos(v * kHalfTurn));
    });
    for (Vertex& vertex : mesh.vertices) {
        // The position still lies on the unit ball here, and dividing it by the radii gives the
        // direction of the ellipsoid's normal. So this must come before the scaling, and no radius
        // may be 0.
        vertex.normal = glm::normalize(vertex.position / radii);
        vertex.position *= radii;
    }
    return mesh;
}

MeshData RoundedBox(Vec3 size, float rounding) {
    // Keeps the core from turning negative: a box .02 thick with rounding .015 gets .01.
    rounding = std::min(rounding, std::min({size.x, size.y, size.z}) / 2);
    MeshData mesh;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float sign : {-1.0f, 1.0f})
            mesh.Append(BoxFace(size / 2.0f - rounding, rounding, axis, sign));
    }
    return mesh;
}

MeshData RoundedCylinder(float bottomRadius, float topRadius, float height, float rounding, int sides) {
    rounding = std::min(rounding, height / 2);
    const float bottomInner = std::max(bottomRadius - rounding, 0.0f);
    const float topInner = std::max(topRadius - rounding, 0.0f);
    // `out` is square to the slanted side; for equal radii it is (1, 0).
    const Vec2 down(0, -1), up(0, 1), out = glm::normalize(Vec2(height, bottomRadius - topRadius));
    const std::pair<Vec2, Vec2> profile[] = {{{0, 0}, down},
                                             {{bottomInner, 0}, down},
                                             {{bottomRadius, rounding}, out},
                                             {{topRadius, height - rounding}, out},
                                             {{topInner, height}, up},
                                             {{0, height}, up}};
    std::vector<Vec3> points;
    std::vector<Vec3> normals;
    for (const auto& [point, normal] : profile) {
        // The last point repeats the first to close the ring, so a row holds `sides + 1` points.
        for (int side = 0; side <= sides; ++side) {
            points.push_back(OnCircle(kFullTurn * side / sides, point.x, point.y));
            normals.push_back(OnCircle(kFullTurn * side / sides, normal.x, normal.y));
        }
    }
    MeshData mesh = Grid(sides, points);
    for (size_t i = 0; i < normals.size(); ++i) mesh.vertices[i].normal = normals[i];
    return mesh;
}

MeshData Lathe(std::span<const Vec2> profile, int sides) {
    return Surface(sides, (static_cast<int>(profile.size()) - 1) * 2, [&](float u, float v) {
        const Vec2 key = CurveAt(profile, v);
        return OnCircle(u * kFullTurn, key.x, key.y);
    });
}

MeshData Tube(std::span<const Vec4> path, int sides) {
    const int keys = static_cast<int>(path.size());
    // Two keys make a straight pipe with 1 row, 4 keys give 9 rows, and 10 keys, already dense,
    // give 9 too.
    const int rows = keys == 2 ? 1 : (keys - 1) * (keys > 8 ? 1 : 3);
    std::vector<Vec3> points;
    // An arbitrary start that must not run along the path's first stretch, or the projection below
    // would leave nothing to normalize.
    Vec3 across(.57f, .11f, .81f);
    for (int row = 0; row <= rows; ++row) {
        const float t = static_cast<float>(row) / rows;
        const Vec4 key = CurveAt(path, t);
        const Vec3 along = glm::normalize(Vec3(CurveAt(path, t + .01f) - CurveAt(path, t - .01f)));
        // Carrying the last ring's direction forward keeps the tube from twisting.
        across = glm::normalize(across - along * glm::dot(across, along));
        for (int side = 0; side <= sides; ++side) {
            const float angle = kFullTurn * side / sides;
            points.push_back(
                Vec3(key) + (across * std::cos(angle) + glm::cross(along, across) * std::sin(angle)) * key.w);
        }
    }
    return Grid(sides, points);
}

MeshData Torus(Vec2 radii, float thickness, int segments) {
    return Surface(segments, thickness > .03f ? 10 : 6, [&](float u, float v) {
        const Vec3 out = OnCircle(u * kFullTurn);
        return out * Vec3(radii.x, 0, radii.y) +
               (out * std::cos(v * kFullTurn) + Vec3(0, std::sin(v * kFullTurn), 0)) * thickness;
    });
}

MeshData Extrusion(std::span<const Vec2> outline, float depth) {
    std::vector<Vec2> corners(outline.begin(), outline.end());
    float area = 0;
    // Sums to twice the signed area: a clockwise unit square gives -2 and is reversed.
    for (size_t i = 0; i < corners.size(); ++i) area += Cross(corners[i], corners[(i + 1) % corners.size()]);
    if (area < 0) std::reverse(corners.begin(), corners.end());

    MeshData front;
    for (const Vec2& corner : corners)
        front.vertices.push_back({.position = {corner, depth / 2}, .normal = {0, 0, 1}});
    front.indices = CutEars(corners);
    MeshData mesh = Posed(front, glm::scale(Mat4(1), {1, 1, -1}));
    mesh.Append(front);
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = corners[i], to = corners[(i + 1) % corners.size()];
        // Each wall has its own four points, so its edges stay sharp instead of sharing the caps'
        // normals.
        const Vec3 wall[] = {{from, -depth / 2}, {to, -depth / 2}, {from, depth / 2}, {to, depth / 2}};
        mesh.Append(Grid(1, wall));
    }
    return mesh;
}

}  // namespace art::geometry
