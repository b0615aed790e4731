#pragma once

#include "content/art/shapes/place.h"

// Small things that stand on their origin, on a table or in a hand (see Hold).
namespace art {

engine::Object& Plate(engine::Object& parent, const Placement& placement = {});
// A little cake on a plate.
engine::Object& Cake(engine::Object& parent, const Placement& placement = {}, Paint icing = 0xff9ab8);
engine::Object& WineGlass(engine::Object& parent, const Placement& placement = {}, Paint drink = 0xd02858);
engine::Object& Bottle(engine::Object& parent, const Placement& placement = {}, Paint glass = 0x2f9a58);
engine::Object& Mug(engine::Object& parent, const Placement& placement = {}, Paint color = 0x3fb8f0);
// 0.15 m tall.
engine::Object& PaperCup(engine::Object& parent, const Placement& placement = {}, Paint color = 0xf5385a);
// Stands on its handle, 0.2 m long; `.pitch = 90` lays it down.
engine::Object& Fork(engine::Object& parent, const Placement& placement = {});
engine::Object& Candle(engine::Object& parent, const Placement& placement = {});
engine::Object& VaseOfFlowers(engine::Object& parent, const Placement& placement = {}, Paint vase = 0x58b8e8);
// A bottle on ice, on a stand for the floor.
engine::Object& WineCooler(engine::Object& parent, const Placement& placement = {});

engine::Object& Bouquet(engine::Object& parent, const Placement& placement = {});
engine::Object& Rose(engine::Object& parent, const Placement& placement = {});
engine::Object& IceCream(engine::Object& parent, const Placement& placement = {}, Paint scoop = 0xff9ab8);
// Its screen faces +z.
engine::Object& Phone(engine::Object& parent, const Placement& placement = {}, Paint color = 0xff6fa5);
engine::Object& Book(engine::Object& parent, const Placement& placement = {}, Paint cover = 0x3d78e8);
engine::Object& Gift(engine::Object& parent, const Placement& placement = {}, Paint paper = 0xff5c7a);
// The top of its handle is at 0.3 m.
engine::Object& Handbag(engine::Object& parent, const Placement& placement = {}, Paint color = 0xf5385a);

}  // namespace art
