#pragma once

#include "engine/render/sprite.h"

// The particles that no emoji gives. They are nearly white, so that they can be tinted.
namespace art::fx {

engine::Sprite PuffPicture();
// Its round end is at the top, which leads when it flies.
engine::Sprite DropPicture();
engine::Sprite TwinklePicture();
// Green already. It fills a square, so stretch it to twice as wide.
engine::Sprite BanknotePicture();

}  // namespace art::fx
