/*
 * Records chained calls as a list of parts, settings plus optional points, and makes no triangles
 * until `Build` runs. Makers such as `Box` end in `AddPart`, which sets `firstAdjusted`; adjusters
 * rewrite the settings from that index to the end, and copiers append posed duplicates to the same
 * range. `ToMesh` pairs a name hashed from the recipe's bytes with a function that builds the mesh
 * later.
 */
#include "content/art/shapes/shape.h"

#include <fmt/format.h>

#include "content/art/shapes/geometry.h"

namespace art {
namespace {

std::vector<Vec4> Widened(const std::vector<Vec2>& points) {
    std::vector<Vec4> wide;
    for (const Vec2& point : points) wide.emplace_back(point, 0, 0);
    return wide;
}

}  // namespace

Shape& Shape::Box(Vec3 size, Paint color, float rounding) {
    return AddPart(Kind::Box, {size, rounding}, color);
}

Shape& Shape::Ball(Vec3 radii, Paint color) {
    return AddPart(Kind::Ball, {radii, 0}, color);
}

Shape& Shape::Ring(float radius, float thickness, Paint color) {
    return AddPart(Kind::Ring, {radius, thickness, 0, 0}, color);
}

Shape& Shape::Panel(Vec2 size, Paint color) {
    return Loft(
        1, 1, [&](float u, float v) { return Vec3((Vec2(u, v) - .5f) * size, 0); }, color);
}

Shape& Shape::Flat(Vec2 size, Paint color) {
    return Panel(size, color).Turned(-90, 0, 0).Glossy(0);
}

Shape& Shape::Extrusion(const std::vector<Vec2>& outline, float depth, Paint color) {
    return AddPart(Kind::Extrusion, {depth, 0, 0, 0}, color, Widened(outline));
}

Shape& Shape::Heart(float width, Paint color) {
    // A ball whose sides are lifted into lobes, which leaves a dip above and a point below.
    const auto surface = [&](float u, float v) {
        // The ball's poles point along the heart's z, front and back, so its equator draws the
        // outline.
        const Vec3 ball = OnCircle(-u * kFullTurn, std::sin(v * kHalfTurn), -std::cos(v * kHalfTurn));
        const float side = std::abs(ball.x);
        // `side` is at most 1, so the root stays real. At the top, side 0 gives y = .76 and side
        // .5 about 1.04, the lobe; at the bottom they give -.76, the point, and about -.27.
        const float y = .76f * ball.z + side * std::sqrt((1.33f - side) / 1.4f);
        return Vec3(ball.x, y - .15f, ball.y * (.42f + .08f * ball.z)) * (width / 2);
    };
    return Loft(24, 10, surface, color).Glossy(.5f);
}

Shape& Shape::Block(Vec3 size, Paint color, float rounding) {
    return Box(size, color, rounding).At(0, size.y / 2, 0);
}

Shape& Shape::Cylinder(float radius, float height, Paint color, float rounding) {
    return AddPart(Kind::Cylinder, {radius, radius, height, rounding}, color);
}

Shape& Shape::Cone(float bottomRadius, float topRadius, float height, Paint color) {
    return AddPart(Kind::Cylinder, {bottomRadius, topRadius, height, height / 50}, color);
}

Shape& Shape::Lathe(const std::vector<Vec2>& profile, Paint color) {
    return AddPart(Kind::Lathe, Vec4(0), color, Widened(profile));
}

Shape& Shape::Rod(Vec3 from, Vec3 to, float radius, Paint color) {
    // A cylinder grows from the origin along y, so it is turned first and moved to `from` last;
    // moved first, it would swing about the origin.
    const Quat tilt = engine::RotationBetween(engine::kUp, to - from);
    return Cylinder(radius, glm::distance(from, to), color, radius / 2)
        .Transform(glm::mat4_cast(tilt))
        .At(from);
}

Shape& Shape::Tube(const std::vector<Vec4>& path, Paint color) {
    return AddPart(Kind::Tube, Vec4(0), color, path);
}

Shape& Shape::Loft(int columns, int rows, const std::function<Vec3(float, float)>& surface, Paint color) {
    std::vector<Vec4> points;
    // Sampled here, so the surface may capture the caller's locals by reference, as `Panel` does
    // with `size`. The column count is stored, and the rows follow from the number of points.
    for (const Vec3& point : geometry::Sample(columns, rows, surface)) points.emplace_back(point, 0);
    return AddPart(Kind::Loft, {columns, 0, 0, 0}, color, std::move(points));
}

Shape& Shape::Add(const Shape& other) {
    const std::vector<Part> added = other.parts;  // `other` may be this very shape.
    // Set before the insertion, so that later adjustments reach the whole added shape and not just
    // its last part.
    firstAdjusted = parts.size();
    parts.insert(parts.end(), added.begin(), added.end());
    return *this;
}

Shape& Shape::At(Vec3 offset) {
    return Transform(glm::translate(Mat4(1), offset));
}
Shape& Shape::Turned(float x, float y, float z) {
    return Transform(geometry::Pose(Vec3(0), {x, y, z}));
}
Shape& Shape::Scaled(Vec3 factors) {
    return Transform(glm::scale(Mat4(1), factors));
}

Shape& Shape::Glossy(float gloss) {
    return Adjust([&](Settings& part) { part.gloss = gloss; });
}

Shape& Shape::Glowing(float emission) {
    return Adjust([&](Settings& part) { part.emission = emission; });
}

Shape& Shape::FadingTo(Paint topColor) {
    return Adjust([&](Settings& part) { part.topColor = topColor; });
}

Shape& Shape::Sides(int count) {
    return Adjust([&](Settings& part) { part.sides = count; });
}

Shape& Shape::TwoSided() {
    return Adjust([](Settings& part) { part.faces = 2; });
}

Shape& Shape::InSlot(int paletteSlot) {
    return Adjust([&](Settings& part) { part.slot = paletteSlot; });
}

Shape& Shape::MirrorX() {
    return Copy(2, glm::scale(Mat4(1), {-1, 1, 1}));
}
Shape& Shape::MirrorZ() {
    return Copy(2, glm::scale(Mat4(1), {1, 1, -1}));
}
Shape& Shape::Around(int count) {
    return Copy(count, geometry::Pose(Vec3(0), {0, 360.0f / count, 0}));
}
Shape& Shape::Repeat(int count, Vec3 step) {
    return Copy(count, glm::translate(Mat4(1), step));
}

engine::Mesh Shape::ToMesh() const {
    std::string recipe;
    // The raw bytes serve as identity: equal recipes give equal names, while two that look alike
    // but differ in one bit, such as 0 against -0, are hashed as different.
    for (const Part& part : parts) {
        recipe.append(reinterpret_cast<const char*>(&part.settings), sizeof(Settings));
        for (const Vec4& point : part.points)
            recipe.append(reinterpret_cast<const char*>(&point), sizeof(point));
    }
    // The lambda holds its own copy of the shape, so the mesh can be built after this one has
    // changed or gone.
    return {fmt::format("shape/{}/{:x}", recipe.size(), std::hash<std::string>{}(recipe)),
            [shape = *this] { return shape.Build(); }};
}

engine::MeshData Shape::Build() const {
    engine::MeshData mesh;
    for (const Part& part : parts) mesh.Append(part.Painted());
    return mesh;
}

Shape& Shape::AddPart(Kind kind, Vec4 size, Paint color, std::vector<Vec4> points) {
    firstAdjusted = parts.size();
    // Both colours start equal, so the blend in `Painted` shows one plain colour until `FadingTo`
    // changes the upper one.
    parts.push_back({{.kind = kind, .size = size, .color = color, .topColor = color}, std::move(points)});
    return *this;
}

Shape& Shape::Adjust(const std::function<void(Settings&)>& change) {
    for (size_t i = firstAdjusted; i < parts.size(); ++i) change(parts[i].settings);
    return *this;
}

Shape& Shape::Transform(const Mat4& matrix) {
    // Multiplying on the left applies the new step after the earlier ones: turning and then moving
    // spins a part in place, moving and then turning swings it round the origin.
    return Adjust([&](Settings& part) { part.pose = matrix * part.pose; });
}

Shape& Shape::Copy(int count, const Mat4& step) {
    // Fixed before the loop, so that copies are not copied again. `firstAdjusted` stays put, so
    // further calls take in originals and copies: one part after `Repeat(3, step).MirrorX()` has
    // become 6.
    const size_t end = parts.size();
    Mat4 matrix(1);
    for (int copy = 1; copy < count; ++copy) {
        matrix = step * matrix;
        for (size_t i = firstAdjusted; i < end; ++i) {
            Part part = parts[i];
            part.settings.pose = matrix * part.settings.pose;
            parts.push_back(std::move(part));
        }
    }
    return *this;
}

}  // namespace art
