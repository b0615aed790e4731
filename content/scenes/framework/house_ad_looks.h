#pragma once

#include <vector>

#include "engine/core/template.h"

// The house ads, for things that do not exist. A full-screen one has the button "AdClose" once its countdown
// is over; until then a video has "AdSkip", which forfeits the reward.
namespace content {

std::vector<engine::Template> InterstitialTemplates();
std::vector<engine::Template> VideoTemplates();
std::vector<engine::Template> BannerTemplates();

}  // namespace content
