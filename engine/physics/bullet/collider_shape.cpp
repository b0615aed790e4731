/*
 * Turns a collider's geometry and pose into a Bullet shape and casts rays against it. Follow
 * compares what the collider wants with what is cached, and rebuilds the form only when the
 * geometry differs. Hulls and triangle trees are costly, so meshForms holds them unscaled and
 * MakeForm applies the size; a change of scale alone reuses them. Follow also stores the world
 * bounds that Cast and BoundsMeet read, so both answer for the last pose followed.
 */
#include "engine/physics/bullet/collider_shape.h"

#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/bullet/convert.h"

namespace engine::detail {
namespace {

constexpr float kSmallestSize = 1e-4f;
// Bullet rounds corners by a margin, whose default of 4 cm would swallow small props.
constexpr float kMargin = 0.004f;

float Smallest(const Vec3& size) {
    return std::min({size.x, size.y, size.z});
}

// Contacts test every corner of a hull many times a step, so a hull keeps at most the corners that reach
// furthest towards the faces, edges and corners of a cube around it.
std::vector<Vec3> FewestCorners(const std::vector<Vec3>& corners) {
    constexpr std::size_t kMostCorners = 26;
    if (corners.size() <= kMostCorners) return corners;
    Vec3 low = corners.front();
    Vec3 high = corners.front();
    for (const Vec3& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    // Measured against the hull's bounds, so that a long, flat ware keeps its tips as well as its sides.
    const Vec3 middle = (low + high) / 2.0f;
    // The lower bound keeps a flat mesh from dividing by zero.
    const Vec3 half = glm::max((high - low) / 2.0f, Vec3(kSmallestSize));
    std::vector<Vec3> kept;
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            for (int z = -1; z <= 1; ++z) {
                if (x == 0 && y == 0 && z == 0) continue;
                const Vec3 way{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
                const auto reach = [&](const Vec3& corner) {
                    return glm::dot((corner - middle) / half, way);
                };
                const Vec3 furthest = *std::max_element(
                    corners.begin(), corners.end(),
                    [&](const Vec3& first, const Vec3& second) { return reach(first) < reach(second); });
                // One corner can win several of the 26 directions, so fewer may be kept.
                if (std::find(kept.begin(), kept.end(), furthest) == kept.end()) kept.push_back(furthest);
            }
        }
    }
    return kept;
}

}  // namespace

// What is worked out once for a mesh, whatever its scale.
struct ColliderShape::MeshForms {
    explicit MeshForms(const Geometry& geometry) {
        const MeshData& data = geometry.mesh.Data();
        const auto corner = [&data](std::size_t index) {
            return ToBullet(data.vertices[data.indices[index]].position);
        };
        if (geometry.kind == Geometry::Kind::Triangles) {
            // Written as index + 2 so that a trailing incomplete triangle is left out and an empty
            // list does not wrap below zero.
            for (std::size_t index = 0; index + 2 < data.indices.size(); index += 3) {
                triangles.addTriangle(corner(index), corner(index + 1), corner(index + 2));
            }
            tree = std::make_unique<btBvhTriangleMeshShape>(&triangles, true);
            return;
        }
        btConvexHullShape whole;
        // btShapeHull samples support points, which include the margin; any margin here would be
        // baked into the corners, and MakeForm sets its own.
        whole.setMargin(0);
        for (const Vertex& vertex : data.vertices) whole.addPoint(ToBullet(vertex.position), false);
        btShapeHull reduced(&whole);
        reduced.buildHull(0);
        std::vector<Vec3> corners;
        for (int index = 0; index < reduced.numVertices(); ++index) {
            corners.push_back(FromBullet(reduced.getVertexPointer()[index]));
        }
        hull = FewestCorners(corners);
    }

    // The tree reads its triangles from here, so this member has to be declared before it and thus
    // destroyed after it.
    btTriangleMesh triangles;
    std::unique_ptr<btBvhTriangleMeshShape> tree;
    std::vector<Vec3> hull;
};

void ColliderShape::Follow(const Collider& collider) {
    const Object& object = collider.GetObject();
    Geometry wanted = collider.GeometryAt(glm::abs(object.WorldScale()));
    Vec3 position = collider.WorldCenter();
    Quat rotation = object.Rotation() * collider.rotation;
    if (collider.Is2D()) {
        const Vec3 right = rotation * kRight;
        position.z = 0;
        // Only the turn within the plane is left: a right axis that points along +y gives atan2(1,
        // 0), a quarter turn.
        rotation = glm::angleAxis(std::atan2(right.y, right.x), kForward);
    }
    const btTransform wantedPose = ToBullet(position, rotation);
    if (wanted == geometry && wantedPose == pose) return;

    if (wanted != geometry) {
        // Has to be checked before geometry is overwritten. Another size alone keeps the mesh
        // forms; another kind does not, since MeshForms fills either the tree or the hull.
        if (geometry && (wanted.mesh != geometry->mesh || wanted.kind != geometry->kind)) meshForms.reset();
        geometry = std::move(wanted);
        form = MakeForm();
    }
    pose = wantedPose;
    // Without a form the bounds stay as they were, so whoever reads them must check form as well.
    if (!form) return;
    btVector3 least;
    btVector3 most;
    form->getAabb(pose, least, most);
    low = FromBullet(least);
    high = FromBullet(most);
}

std::shared_ptr<btCollisionShape> ColliderShape::MakeForm() {
    const Vec3 size = geometry->size;
    // Negated so that a NaN from Smallest also ends up without a form.
    if (!(Smallest(size) >= kSmallestSize)) return nullptr;
    switch (geometry->kind) {
        case Geometry::Kind::Box: {
            auto box = std::make_shared<btBoxShape>(ToBullet(size / 2.0f));
            // A box 8 mm thin gets a margin of 2 mm, not 4 mm, which would be its whole half
            // thickness.
            box->setMargin(std::min(kMargin, Smallest(size) / 4));
            return box;
        }
        case Geometry::Kind::Sphere: return std::make_shared<btSphereShape>(size.x / 2);
        // Bullet's height runs between the centres of the two caps: 1 wide and 2 high gives a
        // radius of 0.5 and a height of 1.
        case Geometry::Kind::Capsule: return std::make_shared<btCapsuleShape>(size.x / 2, size.y - size.x);
        case Geometry::Kind::Hull:
        case Geometry::Kind::Triangles: break;
    }

    if (geometry->mesh.Data().TriangleCount() == 0) return nullptr;
    if (!meshForms) meshForms = std::make_shared<MeshForms>(*geometry);
    if (meshForms->tree) {
        // The scaled shape only points at the tree, so it keeps the tree alive until it goes itself.
        return {new btScaledBvhTriangleMeshShape(meshForms->tree.get(), ToBullet(size)),
                [keptAlive = meshForms](btCollisionShape* scaled) { delete scaled; }};
    }
    auto hull = std::make_shared<btConvexHullShape>();
    hull->setMargin(kMargin);
    for (const Vec3& point : meshForms->hull) hull->addPoint(ToBullet(point * size), false);
    hull->recalcLocalAabb();
    return hull;
}

std::optional<ColliderShape::Hit> ColliderShape::Cast(const Ray& ray, float maxDistance) const {
    if (!form) return std::nullopt;

    // Bullet's casts lose precision with length, so only the stretch around the bounds is cast.
    const Vec3 centre = (low + high) / 2.0f;
    const float radius = glm::distance(centre, high) * 1.1f;
    const float closest = glm::dot(centre - ray.origin, ray.direction);
    // With the centre 100 along the ray and a radius of 1.1, only 98.9 to 101.1 is cast, and a hit
    // halfway answers 98.9 + 2.2 * 0.5 = 100. A shape wholly behind the origin gives to <= from.
    // All of this takes ray.direction to have a length of one.
    const float from = std::max(0.0f, closest - radius);
    const float to = std::min(maxDistance, closest + radius);
    if (to <= from || glm::distance(ray.At(closest), centre) > radius) return std::nullopt;

    const btTransform start = ToBullet(ray.At(from), kNoRotation);
    const btTransform end = ToBullet(ray.At(to), kNoRotation);
    btCollisionObject target;
    target.setWorldTransform(pose);
    btCollisionWorld::ClosestRayResultCallback result(start.getOrigin(), end.getOrigin());
    btCollisionWorld::rayTestSingle(start, end, &target, form.get(), pose, result);
    if (!result.hasHit()) return std::nullopt;
    return Hit{.distance = from + (to - from) * result.m_closestHitFraction,
               .normal = Normalized(FromBullet(result.m_hitNormalWorld), -ray.direction)};
}

}  // namespace engine::detail
