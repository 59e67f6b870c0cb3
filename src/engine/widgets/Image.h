#pragma once

#include <map>

#include "engine/core/Behaviour.h"
#include "engine/drawing/Sprite.h"

namespace Engine {

/// What images and texts have in common.
class Graphic : public Behaviour {
public:
    Color color;
    /// Stops the pointer, however transparent it is.
    bool hit = false;

    bool TakesHits() const override { return hit; }
};

/// Named properties that change how an image is drawn.
struct Material {
    /// The float that makes the image glow as it rises from 1 to 4.
    std::string glowProperty;
    std::map<std::string, float> floats;
    /// The image is cut out by the shape of any texture here.
    std::map<std::string, Sprite> textures;
};

/// Reads the name of the glow property.
void ReadField(Material& field, std::string_view text, const Binder&);

/// A sprite that fills its object's rectangle, multiplied by `color`.
class Image : public Graphic {
public:
    Sprite sprite;
    /// With no sprite, draws a plain rectangle rather than nothing.
    bool solid = false;
    /// Fits the sprite into the rectangle rather than stretching it.
    bool keepAspect = false;
    /// Adds light instead of covering.
    bool additive = false;
    /// The fractions of the width, from the left, and of the height, from the bottom, that are drawn.
    Vec2 fillAmount{1, 1};
    /// The ids of SVG groups to leave out, separated by spaces.
    std::string hide;
    Material material;

    void Draw(Canvas& canvas, const DrawState& state) const override;
};

/// Shows its object's children only through the shape of a sprite.
class Mask : public Behaviour {
public:
    Sprite shape;

    void Shade(DrawState& state) const override;
};

}  // namespace Engine
