#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/maths.h"
#include "engine/render/gl/handle.h"
#include "engine/render/sprite.h"

namespace engine::gl {

// Where a sprite's pixels are. Their colours are already multiplied by alpha.
struct TextureRegion {
    GLuint texture = 0;
    Vec2 uvMin{0};  // The picture's bottom left corner.
    Vec2 uvMax{1};

    Vec2 Map(Vec2 uv) const { return glm::mix(uvMin, uvMax, uv); }
};

// Makes sprites' textures when they are first asked for, and drops those that have long gone unused.
// Emoji share atlas pages, which also hold plain white, so that a run of them takes one draw call.
class SpriteTextures {
public:
    // The region holds until `EndFrame`. An unset sprite gives white. May change the bound texture.
    TextureRegion Find(const Sprite& sprite);
    void EndFrame();

private:
    struct Single {
        Texture texture;
        int lastUsedFrame = 0;
    };

    TextureRegion FindInAtlas(const Sprite& sprite);
    TextureRegion FindSingle(const Sprite& sprite);

    std::vector<Texture> pages;
    std::unordered_map<std::string, TextureRegion> cells;
    std::unordered_map<std::string, Single> singles;
    int frame = 0;
};

}  // namespace engine::gl
