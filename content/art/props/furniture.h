#pragma once

#include "content/art/shapes/place.h"

// Furniture stands on its origin with its front towards +z, and is one draw call.
namespace art {

// The sitting clips fit these: give a sitter the position and facing of the chair.
inline constexpr float kSeatHeight = .48f;
inline constexpr float kTableHeight = .75f;
inline constexpr float kCounterHeight = 1;
inline constexpr float kBedHeight = .55f;
// The distance along x between neighbours on a sofa or a bench.
inline constexpr float kSeatSpacing = .62f;

engine::Object& Chair(engine::Object& parent, const Placement& placement = {}, Paint cushion = 0xff9a3c);
engine::Object& Stool(engine::Object& parent, const Placement& placement = {}, Paint cushion = 0xff5c7a);
// One seat makes an armchair. The seats are centred on the origin.
engine::Object& Sofa(engine::Object& parent, const Placement& placement = {}, Paint color = 0x5f8ff0,
                     int seats = 3);
// 1.6 by 2.1 m, with its head at -z.
engine::Object& Bed(engine::Object& parent, const Placement& placement = {}, Paint blanket = 0xff7f9f);

// On one foot, under a short cloth that leaves knees in view.
engine::Object& RoundTable(engine::Object& parent, const Placement& placement = {}, float radius = .42f,
                           Paint cloth = 0xfbf3f2);
engine::Object& Table(engine::Object& parent, const Placement& placement = {}, Vec2 size = {1.4f, .8f},
                      Paint top = paint::kPaleWood);
// 1 by 0.55 m; its top is at 0.4 m.
engine::Object& CoffeeTable(engine::Object& parent, const Placement& placement = {},
                            Paint top = paint::kPaleWood);
// 1.2 by 0.6 m. The sitter is at -z and faces +z.
engine::Object& Desk(engine::Object& parent, const Placement& placement = {}, Paint color = 0x4fb8d8);
// 0.6 m deep. The customers are at +z.
engine::Object& Counter(engine::Object& parent, const Placement& placement = {}, float length = 2,
                        Paint color = 0xff7f6a);

// 0.42 m deep; its top is at table height. Half a metre wide, it makes a bedside table.
engine::Object& Dresser(engine::Object& parent, const Placement& placement = {}, float width = 1.1f,
                        Paint color = paint::kCream);
// 1 by 1.9 m and full of books. Its back is at z = 0.
engine::Object& Bookcase(engine::Object& parent, const Placement& placement = {},
                         Paint color = paint::kPaleWood);
// An empty board for a wall at z = 0. Its top is at the origin's height.
engine::Object& Shelf(engine::Object& parent, const Placement& placement = {}, Vec2 size = {1, .24f},
                      Paint color = paint::kPaleWood);
// A set on a foot, 1 m wide, that shows an emoji.
engine::Object& Television(engine::Object& parent, const Placement& placement = {},
                           std::string_view emoji = "⚽");

}  // namespace art
