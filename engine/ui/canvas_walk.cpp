/*
 * Works out where each object of a canvas lands on the screen and in what state, for drawing and
 * for hit tests. A root state is made from the canvas and the camera's view, and each child's
 * state is derived from its parent's on the way down. Graphics are gathered from that walk into
 * flat lists in drawing order. StateOf reaches the same result for a single object by climbing to
 * its canvas first.
 */
#include "engine/ui/canvas_walk.h"

#include <algorithm>

#include "engine/core/roster.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"

namespace engine {
namespace {

// Smallest clip-space w that counts as in front of the camera. It also keeps the divisions by w
// away from zero.
constexpr float kNearestDepth = 1e-4f;
// Compared with the determinant of the map from local units to device coordinates. At 540 by 960
// units that is 7.7e-6 times the scale squared, so an object counts as collapsed below a scale of
// about 0.00004.
constexpr float kSmallestArea = 1e-14f;
constexpr float kFaintestAlpha = 0.004f;

using Visitor = std::function<bool(Object&, const CanvasState&)>;

// Flattens z, so that nothing on a screen canvas is ever cut off by depth.
Mat4 UnitsToClip() {
    // On a canvas 540 units wide, x = 270 becomes 270 * 2 / 540 = 1, the right edge.
    return glm::scale(Mat4(1), Vec3(2.0f / ScreenCanvasSize(), 0));
}

std::optional<Mat4> RootToClip(const Canvas& canvas, const std::optional<CanvasView>& view) {
    const Object& object = canvas.GetObject();
    // Only the root's scale counts here; its position and rotation are ignored.
    if (canvas.space == CanvasSpace::Screen) return glm::scale(UnitsToClip(), object.LocalScale());
    if (!view) return std::nullopt;

    if (canvas.space == CanvasSpace::Pinned) {
        const Vec4 pin = view->viewProjection * Vec4(object.Position() + canvas.pinOffset, 1);
        if (pin.w < kNearestDepth) return std::nullopt;
        // The pin is already divided by w, so the canvas keeps its size at any distance.
        return glm::translate(Mat4(1), Vec3(Vec2(pin) / pin.w, 0)) *
               glm::scale(UnitsToClip(), object.LocalScale());
    }
    if (!canvas.faceCamera) return view->viewProjection * object.WorldMatrix();
    // The camera's rotation replaces the object's own. The absolute scale keeps a mirrored parent
    // from turning the canvas back to front.
    return glm::translate(view->viewProjection, object.Position()) *
           glm::scale(glm::mat4_cast(view->rotation), glm::abs(object.WorldScale()));
}

// Adds the effects of the object's behaviours to a state that is already in the object's space.
CanvasState WithEffects(CanvasState state, const Object& object) {
    // Effects only ever tighten on the way down: alpha 0.5 inside alpha 0.5 gives 0.25, and a
    // group cannot switch back on what one above it switched off. The walks rely on this when they
    // skip whole subtrees.
    if (const auto* group = object.Find<CanvasGroup>(); group && group->IsEnabled()) {
        state.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
        state.interactable &= group->interactable;
        state.blocksRaycasts &= group->blocksRaycasts;
    }
    if (const auto* clip = object.Find<ClipRect>(); clip && clip->IsEnabled()) {
        state.clip = state.clip.Intersection(state.DeviceBounds(BoundsOf(object)));
    }
    return state;
}

// `squeezed` includes the shrinking of pressed controls, which is for the eye only.
CanvasState ChildState(CanvasState state, const Object& child, bool squeezed) {
    const Mat4 moved = glm::translate(state.toClip, child.LocalPosition());
    state.toClip = glm::scale(moved * glm::mat4_cast(child.LocalRotation()), child.LocalScale());
    if (const auto* control = squeezed ? child.Find<Control>() : nullptr) {
        // Applied last, so it shrinks about the object's own origin and takes the children along.
        state.toClip = glm::scale(state.toClip, Vec3(control->DrawnScale()));
    }
    return WithEffects(state, child);
}

void WalkTree(Object& object, const CanvasState& state, bool squeezed, const Visitor& visit) {
    if (!visit(object, state)) return;
    for (Object* child : object.Children()) {
        // A nested canvas is left out because it is in the roster itself and gets a walk of its
        // own, with none of the effects gathered here.
        if (!child->IsActive() || child->Find<Canvas>()) continue;
        WalkTree(*child, ChildState(state, *child, squeezed), squeezed, visit);
    }
}

std::optional<CanvasState> RootState(const Canvas& canvas, const std::optional<CanvasView>& view) {
    const std::optional<Mat4> toClip = RootToClip(canvas, view);
    if (!toClip) return std::nullopt;
    return WithEffects({.toClip = *toClip}, canvas.GetObject());
}

void GatherGraphics(Canvas& canvas, const std::optional<CanvasView>& view, std::vector<PlacedGraphic>& into) {
    const std::optional<CanvasState> root = RootState(canvas, view);
    if (!root) return;
    WalkTree(canvas.GetObject(), *root, true, [&](Object& object, const CanvasState& state) {
        // Nothing below can be seen either, as alpha and clip never grow again. The graphic's own
        // colour is tested apart, since it does not fade the children: a fully transparent image
        // still shows what is inside it.
        if (state.alpha < kFaintestAlpha || state.clip.IsEmpty() || !state.ToLocal({})) return false;
        const auto* graphic = object.Find<Graphic>();
        if (graphic && graphic->IsEnabled() && graphic->color.a >= kFaintestAlpha) {
            into.push_back({&canvas, graphic, BoundsOf(object), state});
        }
        return true;
    });
}

// The rectangle is convex, so holding the four corners of the screen means holding all of it. The
// corners are taken back into local units, which also works for a turned or tilted graphic; the
// slack of 0.01 units absorbs rounding.
bool CoversScreen(const PlacedGraphic& placed) {
    if (placed.state.alpha < 1 || !placed.graphic->IsOpaque()) return false;
    const Box slack = placed.bounds.Grown(0.01f);
    return std::ranges::all_of(
        std::array{Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}, [&](Vec2 corner) {
            const std::optional<Vec2> local = placed.state.ToLocal(corner);
            return local && slack.Contains(*local) && placed.state.clip.Contains(corner);
        });
}

}  // namespace

std::optional<CanvasView> MainCanvasView() {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    return CanvasView{camera->ProjectionMatrix() * camera->ViewMatrix(), camera->GetObject().Rotation()};
}

std::optional<Vec2> CanvasState::ToDevice(Vec2 local) const {
    const Vec4 point = toClip * Vec4(local, 0, 1);
    if (point.w < kNearestDepth) return std::nullopt;
    return Vec2(point) / point.w;
}

std::optional<Vec2> CanvasState::ToLocal(Vec2 device) const {
    // Solves toClip * (x, y, 0, 1) = w * device for x and y.
    const auto column = [&](int i) { return Vec2(toClip[i]) - device * toClip[i].w; };
    // Multiplying out w leaves x * column(0) + y * column(1) = -column(3), two equations for two
    // unknowns. On an unscaled screen canvas 540 units wide, device x = 0.5 gives x = 0.5 / (2 /
    // 540) = 135. The point found may lie behind the camera, which callers have to check with
    // ToDevice.
    const glm::mat2 axes(column(0), column(1));
    if (std::abs(glm::determinant(axes)) < kSmallestArea) return std::nullopt;
    return glm::inverse(axes) * -column(3);
}

Box CanvasState::DeviceBounds(const Box& local) const {
    // Starts inside out, so that the first corner sets both ends.
    Box bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec2& corner :
         {anchor::kBottomLeft, anchor::kBottomRight, anchor::kTopLeft, anchor::kTopRight}) {
        const std::optional<Vec2> point = ToDevice(local.At(corner));
        // A corner behind the camera has no place on the screen. The whole screen as bounds makes
        // a clip there cut nothing, rather than hide what should show.
        if (!point) return kWholeScreen;
        bounds = {glm::min(bounds.min, *point), glm::max(bounds.max, *point)};
    }
    return bounds;
}

Vec2 ScreenToDevice(Vec2 pixels) {
    return pixels / Screen::Size() * 2.0f - 1.0f;
}

Vec2 DeviceToScreen(Vec2 device) {
    return (device + 1.0f) / 2.0f * Screen::Size();
}

std::vector<Canvas*> CanvasesInOrder(const std::optional<CanvasView>& view) {
    // Compared from left to right: world canvases first, as false sorts before true, then
    // sortOrder, and depth only among equals. World canvases of order 0 at depths 3 and 8 and one
    // of order 1 at depth 20 are drawn as 8, 3, 20. The creation index settles ties, because the
    // sort is not stable.
    const auto rank = [&](const Canvas* canvas) {
        const bool onScreen = canvas->space != CanvasSpace::World;
        const bool hasDepth = view && canvas->space != CanvasSpace::Screen;
        const float depth = hasDepth ? (view->viewProjection * Vec4(canvas->GetObject().Position(), 1)).z : 0;
        return std::tuple(onScreen, canvas->sortOrder, -depth, canvas->CreationIndex());
    };
    std::vector<Canvas*> canvases = Roster<Canvas>::All();
    std::ranges::sort(canvases, {}, rank);
    return canvases;
}

void WalkCanvas(Canvas& canvas, const std::optional<CanvasView>& view, const Visitor& visit) {
    // Unsqueezed, so a finger at the edge of a button does not slip off it when the button
    // shrinks.
    if (const auto root = RootState(canvas, view)) WalkTree(canvas.GetObject(), *root, false, visit);
}

// Climbs to the nearest canvas, then applies each object's transform and effects on the way back
// down. It does not ask whether the objects are active.
std::optional<CanvasState> StateOf(const Object& object) {
    if (const auto* canvas = object.Find<Canvas>()) return RootState(*canvas, MainCanvasView());
    const std::optional<CanvasState> parent = object.Parent() ? StateOf(*object.Parent()) : std::nullopt;
    if (!parent) return std::nullopt;
    return ChildState(*parent, object, false);
}

ScreenGraphics VisibleScreenGraphics() {
    const std::optional<CanvasView> view = MainCanvasView();
    ScreenGraphics screen;
    for (Canvas* canvas : CanvasesInOrder(view)) {
        if (canvas->space != CanvasSpace::World) GatherGraphics(*canvas, view, screen.graphics);
    }
    // Searches from the top down for the last graphic that hides everything. With A, B, C, D where
    // C covers, cover.base() points at D and the one before it is C, so A and B are erased and C
    // comes first.
    const auto cover = std::find_if(screen.graphics.rbegin(), screen.graphics.rend(), CoversScreen);
    screen.coversScreen = cover != screen.graphics.rend();
    if (screen.coversScreen) screen.graphics.erase(screen.graphics.begin(), std::prev(cover.base()));
    return screen;
}

std::vector<PlacedGraphic> VisibleWorldGraphics(const CanvasView& view) {
    std::vector<PlacedGraphic> graphics;
    for (Canvas* canvas : CanvasesInOrder(view)) {
        if (canvas->space == CanvasSpace::World) GatherGraphics(*canvas, view, graphics);
    }
    return graphics;
}

}  // namespace engine
