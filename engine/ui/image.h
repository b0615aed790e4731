#pragma once

#include <optional>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

// The look of an image that has no sprite. The default is a plain white rectangle.
struct PanelStyle {
    // A radius of half the height or more makes a pill or a disc.
    float radius = 0;
    Color top{1, 1, 1, 1};
    // Makes a gradient from `top`.
    std::optional<Color> bottom;
    // A darker edge that shows below the face.
    float lip = 0;
    Color lipColor{0, 0, 0, 1};
    // Lies outside the rectangle.
    float border = 0;
    Color borderColor{1, 1, 1, 1};
    // The opacities of a soft drop shadow and of a highlight on the upper half.
    float shadow = 0;
    float gloss = 0;
    // Fades the face's edge over this distance, for glows.
    float blur = 0;
};

// The side from which a partly filled image grows.
enum class FillFrom { Left, Right, Bottom, Top };

// A sprite or, without one, a panel; either is tinted by `color`.
class Image : public Graphic {
public:
    Sprite sprite;
    // Keeps the sprite's proportions inside the rectangle.
    bool preserveAspect = true;
    PanelStyle style;
    FillFrom fillFrom = FillFrom::Left;

    float FillAmount() const { return fillAmount; }
    // Clamped to [0, 1]. A sprite is cut off; a panel gets shorter and keeps its round ends.
    void SetFillAmount(float amount);

    void Paint(Painter& painter, const Box& bounds) const override;
    bool IsOpaque() const override;

private:
    Box FilledShare() const;
    void PaintPanel(Painter& painter, const Box& face) const;

    float fillAmount = 1;
};

// Each makes a child with a rectangle and an image.
Image& AddImage(Object& parent, std::string name, const Placement& placement, Sprite sprite);
Image& AddImage(Object& parent, std::string name, const Placement& placement, Color color);
Image& AddPanel(Object& parent, std::string name, const Placement& placement, const PanelStyle& style);

}  // namespace engine
