#pragma once

// The art kit: all that a scene is staged from. Everything has its front towards +z and its origin on the
// floor.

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
