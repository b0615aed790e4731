/*
 * Draws a launcher button and, on its click, a window built with ImGui from the options of the
 * registered pages. The panel gathers its rows once, when it wakes, so a page registered later
 * appears only when the panel is next opened. Each Update lays out all rows, where a control that
 * was used leaves a callback in `chosen`; the callback runs once the layout is done.
 */
#include "sdk/debug_panel.h"

#include <imgui.h>

#include <array>
#include <utility>

#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "sdk/debug_page.h"
#include "sdk/local/imgui_surface.h"

namespace sdk {
namespace {

using namespace engine;

constexpr float kMargin = 16;
constexpr float kFieldWidth = 250;
constexpr size_t kLongestText = 64;

// ImGui keeps its style in the current context, so one must exist by the time this runs.
void SetStyle() {
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = {20, 16};
    style.FramePadding = {14, 8};
    style.ItemSpacing = {12, 8};
    style.ItemInnerSpacing = {10, 8};
    style.WindowRounding = 18;
    style.FrameRounding = 10;
    style.ScrollbarSize = 24;
    style.WindowTitleAlign = {0.5f, 0.5f};
    style.Colors[ImGuiCol_WindowBg].w = 1;
    style.Colors[ImGuiCol_PopupBg].w = 1;
    style.Colors[ImGuiCol_TextDisabled] = {1, 0.8f, 0.3f, 1};
}

// An open panel. What a tester does is carried out after the frame's layout, which it cannot then upset.
class DebugPanel : public Behaviour {
private:
    // Callbacks in `chosen` point into rows, and ImGui ids are made from their addresses. Both
    // hold because `rows` grows only in Awake.
    struct Row {
        Ref<DebugPage> page;
        DebugOption option;
        // A text is read only on request: reading one may change it.
        std::array<char, kLongestText> text{};
    };

    void Awake() override {
        SetStyle();
        for (DebugPage* page : RegisteredDebugPages()) {
            for (DebugOption& option : page->Options())
                ReadText(rows.emplace_back(Row{page, std::move(option)}));
            // Flags, numbers and choices are read anew on each frame, so this signal matters for
            // texts alone.
            page->PropertyChanged.Add(*this, [this](const std::string& name) {
                for (Row& row : rows) {
                    if (row.page && row.option.name == name) ReadText(row);
                }
            });
        }
    }

    void Update() override {
        surface.Frame([this] { LayOutWindow(); }, GetObject().Get<TriangleList>());
        if (!isOpen) GetObject().Destroy();
        // Emptying `chosen` before the call makes each action run once. The member is still read
        // after Destroy, so this order relies on Destroy not freeing the panel on the spot.
        if (const auto action = std::exchange(chosen, nullptr)) action();
    }

    static void ReadText(Row& row) {
        const auto* property = std::get_if<DebugOption::Text>(&row.option.control);
        if (!property) return;
        // `copy` adds no terminator. Clearing the buffer and leaving its last byte alone provides
        // one: of a text of 70 bytes, the first 63 are kept.
        row.text = {};
        property->get().copy(row.text.data(), row.text.size() - 1);
    }

    void LayOutWindow() {
        const Vec2 screen = ScreenCanvasSize();
        const float width = kReferenceSize.x - 2 * kMargin;
        // The last argument is the pivot, which puts the window's middle, not its corner, at the
        // middle of the screen.
        ImGui::SetNextWindowPos({screen.x / 2, screen.y / 2}, ImGuiCond_Always, {0.5f, 0.5f});
        // The width is fixed, while the height follows the rows up to the screen's less both
        // margins; beyond that the window scrolls.
        ImGui::SetNextWindowSizeConstraints({width, 0}, {width, screen.y - 2 * kMargin});
        ImGui::Begin(
            "Debug options", &isOpen,
            ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse);
        ImGui::PushItemWidth(kFieldWidth);
        std::string category;
        for (Row& row : rows) {
            // A page may die while the panel is open, and its callbacks must not be called after
            // that.
            if (!row.page) continue;
            // A heading appears where the category differs from the row before: A, A, B gives two
            // headings, but A, B, A gives three. Options of one category should therefore stand
            // together.
            if (std::exchange(category, row.option.category) != row.option.category) {
                ImGui::TextDisabled("%s", category.c_str());
                ImGui::Separator();
            }
            // ImGui derives a control's identity from its label, so two options of the same name
            // would clash without an id for each row.
            ImGui::PushID(&row);
            std::visit([&](const auto& control) { LayOut(row, row.option.name.c_str(), control); },
                       row.option.control);
            ImGui::PopID();
        }
        ImGui::PopItemWidth();
        ImGui::End();
    }

    void LayOut(Row&, const char* name, const DebugOption::Action& action) {
        if (!ImGui::Button(name, {ImGui::GetContentRegionAvail().x, 0})) return;
        chosen = action;
        // So that the tester sees what comes of it.
        isOpen = false;
    }

    void LayOut(Row&, const char* name, const DebugOption::Flag& flag) {
        bool value = flag.get();
        // ImGui changes the local copy only. The setter gets the new value later, through a
        // reference into the row, which is still there as the callback runs within the same
        // Update.
        if (ImGui::Checkbox(name, &value)) chosen = [&flag, value] { flag.set(value); };
    }

    void LayOut(Row&, const char* name, const DebugOption::Number& number) {
        int value = number.get();
        if (ImGui::InputInt(name, &value)) chosen = [&number, value] { number.set(value); };
    }

    void LayOut(Row& row, const char* name, const DebugOption::Text& text) {
        // ImGui edits the row's own buffer and reports each change, so the setter runs while the
        // tester types and not just at the end.
        if (ImGui::InputText(name, row.text.data(), row.text.size()))
            chosen = [&] { text.set(row.text.data()); };
    }

    void LayOut(Row&, const char* name, const DebugOption::Choice& choice) {
        // These pointers borrow from `choice.names` and are needed only during the Combo call.
        std::vector<const char*> names;
        for (const std::string& each : choice.names) names.push_back(each.c_str());
        int value = choice.get();
        if (ImGui::Combo(name, &value, names.data(), static_cast<int>(names.size()))) {
            chosen = [&choice, value] { choice.set(value); };
        }
    }

    ImGuiSurface surface;
    std::vector<Row> rows;
    std::function<void()> chosen;
    bool isOpen = true;
};

void OpenPanel() {
    Object& panel =
        MakeScreenCanvas(Scenes::Persistent().Create("DebugPanel"), sort_order::kDebug, CanvasPointer::Modal);
    // The panel's Update looks up this TriangleList on its own object to draw into.
    panel.Add<TriangleList>();
    panel.Add<DebugPanel>();
}

}  // namespace

void EnableDebugPanel() {
    const WakeLater wakeLater;
    // One below the panel's order, so that an open panel lies over the launcher.
    Object& canvas = MakeScreenCanvas(Scenes::Persistent().Create("DebugLauncher"), sort_order::kDebug - 1,
                                      CanvasPointer::SwallowOnGraphics);
    const Placement edge{.anchor = anchor::kLeft, .at = {30, 0}, .size = {68, 36}};
    Object& button = AddPanel(canvas, "DebugOpen", edge, {.radius = 10, .top = {0, 0, 0, 0.55f}}).GetObject();
    AddText(button, "Label", Stretched(8, 0), "Debug", 16);
    button.Add<Button>().onClick.Add(canvas, OpenPanel);
}

}  // namespace sdk
