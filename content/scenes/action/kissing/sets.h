#pragma once

#include "content/art/kit.h"

namespace content::kissing {

// A seaside pier at sunset, with a big wheel and stalls. It is free within two metres of the origin.
void Funfair(engine::Object& parent);

}  // namespace content::kissing
