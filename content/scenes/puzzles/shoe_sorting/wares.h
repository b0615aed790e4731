#pragma once

#include <string>
#include <vector>

#include "content/art/shapes/shape.h"

// What the sorting puzzles sort. Each stands on its origin, is a little over a metre in its longest measure,
// and is best seen along z, from either side.
namespace content::wares {

struct Ware {
    std::string name;
    art::Shape shape;
    // Of the box round it.
    art::Vec3 size;

    // A light mesh for where there are many, centred on its origin.
    engine::Mesh PileMesh() const;
};

// No two share their outline or their main colour. Toes point along +x.
std::vector<Ware> Shoes();
std::vector<Ware> Perfumes();
Ware Lipstick();

}  // namespace content::wares
