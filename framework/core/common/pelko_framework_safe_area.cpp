#include "framework/core/common/pelko_framework_safe_area.h"

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/platform/device.h"
#include "engine/ui/rect_transform.h"

namespace framework {
namespace {

using engine::ScreenArea;
using engine::Vec2;
using SimDevice = PelkoFrameworkSafeArea::SimDevice;

// As fractions of the screen.
struct SimulatedAreas {
    ScreenArea portrait;
    ScreenArea landscape;
};

const SimulatedAreas NSA_iPhoneX{{{0, 0.04187192f}, {1, 0.9039409f}},
                                 {{0.054187194f, 0.056f}, {0.89162564f, 0.944f}}};
const SimulatedAreas NSA_iPhoneXsMax{{{0, 0.03794643f}, {1, 0.9129464f}},
                                     {{0.04910714f, 0.050724637f}, {0.90178573f, 0.9492754f}}};
const SimulatedAreas NSA_Pixel3XL_LSL{{{0, 0}, {1, 0.94222975f}}, {{0, 0}, {0.94222975f, 1}}};
const SimulatedAreas NSA_Pixel3XL_LSR{{{0, 0}, {1, 0.94222975f}}, {{0.05777027f, 0}, {0.94222975f, 1}}};

const SimulatedAreas* AreasOf(SimDevice device) {
    switch (device) {
        case SimDevice::iPhoneX: return &NSA_iPhoneX;
        case SimDevice::iPhoneXsMax: return &NSA_iPhoneXsMax;
        case SimDevice::Pixel3XL_LSL: return &NSA_Pixel3XL_LSL;
        case SimDevice::Pixel3XL_LSR: return &NSA_Pixel3XL_LSR;
        case SimDevice::None: break;
    }
    return nullptr;
}

}  // namespace

SimDevice& PelkoFrameworkSafeArea::Sim() {
    return engine::RunState<SimDevice>();
}

// A window has no other orientation than its shape.
PelkoFrameworkSafeArea::Orientation PelkoFrameworkSafeArea::ScreenOrientation() {
    return engine::Screen::Width() < engine::Screen::Height() ? Orientation::Portrait
                                                              : Orientation::Landscape;
}

void PelkoFrameworkSafeArea::Awake() {
    Panel = GetObject().Find<engine::RectTransform>();
    if (!Panel) {
        engine::Log::Error("Cannot apply the safe area: there is no RectTransform on {}", GetObject().name);
        GetObject().Destroy();
        SetEnabled(false);
        return;
    }
    Refresh();
}

void PelkoFrameworkSafeArea::Refresh() {
    const ScreenArea safe = GetSafeArea();
    const Vec2 size = engine::Screen::Size();
    const Orientation orientation = ScreenOrientation();
    if (safe == LastSafeArea && size == LastScreenSize && orientation == LastOrientation) return;
    LastScreenSize = size;
    LastOrientation = orientation;
    ApplySafeArea(safe);
}

ScreenArea PelkoFrameworkSafeArea::GetSafeArea() const {
    const SimulatedAreas* simulated = AreasOf(Sim());
    if (!simulated || engine::Device::Info().platform != engine::Platform::Editor)
        return engine::Screen::SafeArea();
    const Vec2 screen = engine::Screen::Size();
    const bool isPortrait = ScreenOrientation() == Orientation::Portrait;
    const ScreenArea& share = isPortrait ? simulated->portrait : simulated->landscape;
    return {share.origin * screen, share.size * screen};
}

void PelkoFrameworkSafeArea::ApplySafeArea(ScreenArea area) {
    LastSafeArea = area;
    const Vec2 screen = engine::Screen::Size();
    if (!ConformX) {
        area.origin.x = 0;
        area.size.x = screen.x;
    }
    if (!ConformY) {
        area.origin.y = 0;
        area.size.y = screen.y;
    }
    Panel->SetAnchors(area.origin / screen, (area.origin + area.size) / screen);
    if (Logging) {
        engine::Log::Info("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}",
                          GetObject().name, area.origin.x, area.origin.y, area.size.x, area.size.y, screen.x,
                          screen.y);
    }
}

}  // namespace framework
