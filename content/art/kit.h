#pragma once

// The art kit: all that a scene is staged from. Everything has its front towards +z and its origin on the
// floor, and sets are made for a camera that looks along +z.
//
//     const art::RestaurantSet set = art::Restaurant(scene, {.colors = art::scheme::kPlum});
//     art::Person& waiter = art::Man(scene, {.at = {1, 0, 1}, .facing = 180, .look = art::looks::Groom()});
//     waiter.animator->Start("Serve", art::clips::Hold());
//     art::Hold(waiter, engine::Side::Right, art::Bottle(scene));
//
// The gallery program draws it all: cast, faces, fitting, props, held, sets and tabletop.

#include "content/art/clips/clips.h"
#include "content/art/people/person.h"
#include "content/art/props/decor.h"
#include "content/art/props/furniture.h"
#include "content/art/props/garden.h"
#include "content/art/props/tableware.h"
#include "content/art/props/town.h"
#include "content/art/sets/exteriors.h"
#include "content/art/sets/interiors.h"
#include "content/art/sets/light.h"
#include "content/art/sets/room.h"
#include "content/art/shapes/place.h"
#include "content/art/shapes/shape.h"
