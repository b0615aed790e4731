/*
 * Sorts the graphics of a test canvas into batches and compares their shadings, in drawing order,
 * with what overlap allows.
 */
#include "engine/render/canvas/canvas_mesh.h"

#include "engine/ui/text.h"
#include "tests/engine/ui/canvas_fixture.h"

namespace engine {
namespace {

class CanvasBatching : public CanvasTest {
protected:
    void AddCard(Vec2 at) {
        Object& card =
            AddPanel(canvas, "Card", {.at = at, .size = {60, 60}}, {.radius = 8, .border = 2}).GetObject();
        AddText(card, "Text", Stretched(), "A", 30);
    }

    std::vector<CanvasShading> DrawCalls() {
        CanvasMesh mesh([](const Sprite&) { return CanvasMesh::SpriteRegion(); });
        for (const PlacedGraphic& placed : VisibleScreenGraphics().graphics) mesh.Add(placed);
        std::vector<CanvasShading> calls;
        for (const CanvasMesh::Batch& batch : mesh.Batches()) calls.push_back(batch.style.shading);
        return calls;
    }
};

TEST_F(CanvasBatching, GraphicsShareDrawCallsUnlessThatWouldChangeWhatIsOnTop) {
    using enum CanvasShading;
    // Cards are 60 wide and 75 apart, so none overlap and the boxes can all go before the letters.
    for (int i = -3; i <= 3; ++i) AddCard({i * 75, 0});
    EXPECT_EQ(DrawCalls(), std::vector({Box, Glyph}));

    // This card spans -20 to 40 and overlaps the one at the origin, whose letter must stay below
    // the new box.
    AddCard({10, 10});
    EXPECT_EQ(DrawCalls(), std::vector({Box, Glyph, Box, Glyph}));

    // A stretched opaque image hides what came before it, which leaves one batch.
    AddImage(canvas, "Backdrop", Stretched(), Color());
    EXPECT_EQ(DrawCalls(), std::vector({Opaque}));
}

}  // namespace
}  // namespace engine
