#pragma once

#include <string_view>

#include "content/art/widgets/buttons.h"

// What the framework's popups, dialogs and ads share.
namespace content {

struct DialogFrame {
    engine::Image& dimmer;
    // The parent for the dialog's contents, as large as the card.
    engine::Object& card;
    // On a ribbon across the card's top edge.
    engine::Text& title;
};

// Makes `root` a modal canvas with a titled card in its middle and an emoji above the title.
DialogFrame BuildDialogFrame(engine::Object& root, engine::Vec2 size, std::string_view emoji,
                             std::string title, art::Tone tone);

// A round button with a cross.
engine::Button& CloseButton(engine::Object& parent, std::string name, engine::Placement placement,
                            art::Tone tone = art::Tone::Red);

// Makes the object spring up from nothing whenever it appears, also while game time stands still.
void PopIn(engine::Object& object);

}  // namespace content
