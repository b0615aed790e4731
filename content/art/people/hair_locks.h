#pragma once

#include <vector>

#include "content/art/people/look.h"
#include "content/art/shapes/curves.h"

namespace art {

// A hair style as a distance field: a cap that follows the skull, with locks blended onto it.
// Points are in head space (see ToHeadSpace).
class HairLocks {
public:
    explicit HairLocks(Hair style);

    float Distance(Vec3 point) const;
    Vec3 Low() const { return low; }
    Vec3 High() const { return high; }

private:
    // A chain of spheres (centre and radius) and the box that holds them.
    struct Lock {
        float Distance(Vec3 point) const;

        std::vector<Vec4> beads;
        Vec3 low{1e9f};
        Vec3 high{-1e9f};
    };

    float Cap(Vec3 point) const;
    void Add(const std::vector<Vec4>& keys);
    void AddQuiff();
    void AddParting();
    void AddCrop();
    void AddCurls(float volume, float lowestElevation);
    void AddFringe(float parting);
    void AddLongHair();
    void AddBob();
    void AddGatheredBack();
    void AddBun();
    void AddPonytail();
    void AddBraid();

    Hair style;
    std::vector<Lock> locks;
    Vec3 low{-0.17f, -0.14f, -0.18f};
    Vec3 high{0.17f, 0.18f, 0.17f};
};

// A sphere resting on the scalp: `azimuth` degrees round from the nose, `elevation` degrees up, and
// `lift` metres clear of the skin.
Vec4 OnScalp(float azimuth, float elevation, float lift, float radius);

}  // namespace art
