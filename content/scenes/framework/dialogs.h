#pragma once

#include "engine/core/template.h"

namespace content {

// An sdk::DialogView with the buttons "RatingRate", "RatingLater" and "RatingNever".
engine::Template RatingDialogTemplate();
// An sdk::NoticeView, for the player who has pressed "RatingRate".
engine::Template RatingThanksTemplate();

// An sdk::PageView with the buttons "PageClose" and "PageOpen": the in-app browser and the mediation
// debugger.
engine::Template PageTemplate();

}  // namespace content
