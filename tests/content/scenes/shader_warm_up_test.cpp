#include "content/scenes/shader_warm_up.h"

#include <gtest/gtest.h>

#include "content/scenes/catalogue.h"
#include "engine/render/renderer.h"

namespace content {
namespace {

using engine::Quality;

// The lists are written by `playtest bench NAME --every-variant --list-shaders`, once at each quality.
TEST(ShaderWarmUp, EveryMiniGameListsItsShaderUsesAtEachQualityInWordsTheRendererReads) {
    const ShaderUseLists lists = ShaderUseLists::Load();
    for (const Quality quality : {Quality::Fast, Quality::Full}) {
        for (const MiniGameScene& scene : MiniGameScenes()) {
            const std::vector<std::string>& uses = lists.Of(std::string(scene.name), quality);
            EXPECT_FALSE(uses.empty()) << scene.name << " at quality " << static_cast<int>(quality);
            for (const std::string& use : uses) EXPECT_TRUE(engine::Renderer::CanPrepare(use)) << use;
        }
    }
}

}  // namespace
}  // namespace content
