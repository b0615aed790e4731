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

// Makes sprites' textures when they are first asked for. Of those that go unused, it keeps the latest up to a
// budget, for the next level, and none for long.
// Emoji share atlas pages, which also hold plain white, so that a run of them takes one draw call.
class SpriteTextures {
public:
    // The region holds until `EndFrame`. An unset sprite gives white. May change the bound texture.
    TextureRegion Find(const Sprite& sprite);
    void EndFrame();
    // Between levels: lets the emoji of the next one gather on one atlas page.
    void ReleaseUnused();

private:
    struct Single {
        Texture texture;
        std::size_t bytes = 0;
        int lastUsedFrame = 0;
    };

    TextureRegion FindInAtlas(const Sprite& sprite);
    TextureRegion FindSingle(const Sprite& sprite);
    void ReleaseUnusedSingles();
    void ClearAtlas();

    std::vector<Texture> pages;
    std::unordered_map<std::string, TextureRegion> cells;
    std::unordered_map<std::string, Single> singles;
    int frame = 0;
};

}  // namespace engine::gl
