#pragma once

#include "content/scenes/stage.h"

// Both rooms leave the floor round the origin free for three people.
namespace content::dokelette {

void Disco(Object& parent);
void ArtGallery(Object& parent);

}  // namespace content::dokelette
