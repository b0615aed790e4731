/*
 * Carries a Dear ImGui frame from input to triangles. The constructor makes a context and turns
 * the font into a sprite; Frame then feeds in the size, time, pointer and keys, runs the caller's
 * layout and converts the draw commands into batches. ImGui works on one global current context,
 * so Frame selects its own before anything else.
 */
#include "sdk/local/imgui_surface.h"

#include <imgui.h>

#include "engine/core/time.h"
#include "engine/platform/keyboard.h"
#include "engine/platform/pointer.h"
#include "engine/render/bitmap.h"
#include "engine/render/text/font.h"
#include "engine/ui/canvas.h"

namespace sdk {
namespace {

using engine::Vec2;

constexpr float kFontSize = 24;
// ImGui asserts that time moves on between frames, so a delta of zero is raised to this.
constexpr float kShortestFrame = 1e-4f;
constexpr char kBackspace = '\b';
constexpr char kEnter = '\r';

// ImGui counts from the top left, downwards; a canvas from its centre, upwards.
Vec2 ToCanvas(float x, float y) {
    // On a canvas of 800 by 600, ImGui's (0, 0) becomes (-400, 300) and (800, 600) becomes (400,
    // -300).
    const Vec2 half = engine::ScreenCanvasSize() / 2.0f;
    return {x - half.x, half.y - y};
}

void FeedInput(ImGuiIO& io) {
    const Vec2 size = engine::ScreenCanvasSize();
    io.DisplaySize = {size.x, size.y};
    io.DeltaTime = std::max(engine::Time::UnscaledDelta(), kShortestFrame);

    const engine::PointerState& pointer = engine::Pointer::Raw();
    const Vec2 point = engine::ScreenToCanvas(pointer.position);
    // The inverse of ToCanvas: on the same canvas of 800 by 600, the centre (0, 0) becomes (400,
    // 300).
    io.MousePos = {point.x + size.x / 2, size.y / 2 - point.y};
    // A press counts in the frame in which it begins, even if it is no longer held, so a very
    // short tap still reaches ImGui.
    io.MouseDown[0] = pointer.wentDown || pointer.isHeld;

    for (char key = ' '; key <= '~'; ++key) {
        if (engine::Keyboard::WentDown(key)) io.AddInputCharacter(key);
    }
    // These codes index KeysDown, and the constructor puts the same ones in KeyMap; the two places
    // must change together.
    for (const int key : {kBackspace, kEnter})
        io.KeysDown[key] = engine::Keyboard::WentDown(static_cast<char>(key));
}

engine::TriangleList::Batch ToBatch(const ImDrawList& list, const ImDrawCmd& command,
                                    const engine::Sprite& texture) {
    // ClipRect holds left, top, right and bottom. Turning the vertical axis round makes the bottom
    // the smaller value, so `w` goes into the first corner and `y` into the second.
    const ImVec4& clip = command.ClipRect;
    engine::TriangleList::Batch batch{
        .texture = texture, .clip = engine::Box{ToCanvas(clip.x, clip.w), ToCanvas(clip.z, clip.y)}};
    for (unsigned index = 0; index < command.ElemCount; ++index) {
        // Each index gets a vertex of its own: a rectangle of 4 corners and 6 indices becomes 6
        // vertices, indexed 0 to 5. The batch then needs nothing from ImGui's buffers.
        const ImDrawVert& vertex =
            list.VtxBuffer[list.IdxBuffer[static_cast<int>(command.IdxOffset + index)]];
        const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
        batch.vertices.push_back({ToCanvas(vertex.pos.x, vertex.pos.y),
                                  {vertex.uv.x, 1 - vertex.uv.y},
                                  {color.x, color.y, color.z, color.w}});
        batch.indices.push_back(index);
    }
    return batch;
}

}  // namespace

ImGuiSurface::ImGuiSurface() : context(ImGui::CreateContext(), ImGui::DestroyContext) {
    // CreateContext does not take over from a context that is already current, so the new one is
    // selected by hand before it is set up.
    ImGui::SetCurrentContext(context.get());
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name, ImGui neither reads nor writes its window settings on disk.
    io.IniFilename = nullptr;
    io.KeyMap[ImGuiKey_Backspace] = kBackspace;
    io.KeyMap[ImGuiKey_Enter] = kEnter;
    LoadFont();
}

void ImGuiSurface::LoadFont() {
    engine::font::Require();
    ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
    fonts.AddFontFromFileTTF(engine::font::kFontFile, kFontSize);
    unsigned char* coverage = nullptr;
    int width = 0;
    int height = 0;
    // This builds the atlas, at one byte a pixel. The atlas still owns the memory, so it is copied
    // below and not freed here.
    fonts.GetTexDataAsAlpha8(&coverage, &width, &height);

    engine::Bitmap bitmap(width, height);
    // White, multiplied by alpha: all four bytes of a pixel are its coverage.
    for (size_t byte = 0; byte < bitmap.bytes.size(); ++byte) bitmap.bytes[byte] = coverage[byte / 4];
    // The function holds its own copy of the bitmap, so it does not depend on this call's locals.
    fontAtlas = engine::Sprite::Composed("DebugPanelFont", width, height, [bitmap] { return bitmap; });
}

void ImGuiSurface::Frame(const std::function<void()>& layOut, engine::TriangleList& target) {
    ImGui::SetCurrentContext(context.get());
    FeedInput(ImGui::GetIO());
    ImGui::NewFrame();
    layOut();
    ImGui::Render();

    target.batches.clear();
    // ImGui owns the draw data and reuses it after the next NewFrame, so everything is copied out
    // now. Lists and commands keep their order, because later ones paint over earlier ones.
    const ImDrawData& drawing = *ImGui::GetDrawData();
    for (const ImDrawList* list : std::span(drawing.CmdLists, drawing.CmdListsCount)) {
        for (const ImDrawCmd& command : list->CmdBuffer)
            target.batches.push_back(ToBatch(*list, command, fontAtlas));
    }
}

}  // namespace sdk
