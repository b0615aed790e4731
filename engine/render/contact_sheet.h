#pragma once

#include <string>
#include <vector>

#include "engine/render/bitmap.h"

namespace engine {

// Lays pictures out in rows, each under a caption: for looking at many frames at once.
class ContactSheet {
public:
    // Pictures are shrunk to `cellWidth` pixels across; at 0 they keep their size.
    explicit ContactSheet(int columns, int cellWidth = 0) : columns(columns), cellWidth(cellWidth) {}

    void Add(const Bitmap& picture, std::string caption = "");
    Bitmap Compose() const;

private:
    struct Cell {
        Bitmap picture;
        std::string caption;
    };

    int columns;
    int cellWidth;
    std::vector<Cell> cells;
};

}  // namespace engine
