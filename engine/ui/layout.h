#pragma once

#include "engine/ui/text.h"

namespace engine {

// Sizes its object or places its children. Rules run once a frame, those of the children first.
class LayoutRule : public Behaviour {
public:
    virtual void Apply() = 0;
};

enum class StackDirection { Down, Right };

// Lines up its active children from the top or the left. Their places across the line are their own.
class StackLayout : public LayoutRule {
public:
    StackDirection direction = StackDirection::Down;
    float spacing = 0;
    // Before the first child and after the last.
    float padding = 0;
    // Makes its own rectangle as long as the line.
    bool fitToContent = false;

    void Apply() override;
};

// Sizes its object to a text and a margin around it, as a chat bubble is.
class FitToText : public LayoutRule {
public:
    Ref<Text> text;
    float maxTextWidth = 400;
    Vec2 padding;
    Vec2 minSize;
    // When false only the height follows the text.
    bool fitWidth = true;

    void Apply() override;
};

// Keeps its object's rectangle on the part of the screen that no notch covers. Its parent must fill the
// screen.
class FitToSafeArea : public LayoutRule {
public:
    void Apply() override;
};

// Lays out the object's active tree now, for a caller who needs sizes before the frame's end.
void LayOut(Object& root);

}  // namespace engine
