/*
 * Draws images as pictures on a canvas, wrapped in the masks of their material and followed by a
 * second picture when they glow. Mask draws nothing and only sets the shape in the draw state.
 */
#include "engine/widgets/Image.h"

#include "engine/drawing/Canvas.h"
#include "engine/templates/Registry.h"

namespace Engine {
namespace {

/// The light added by each unit of a material's glow property above 1.
constexpr float GlowPerUnit = 0.25f;

// The smaller ratio wins, so the whole sprite fits: 200 by 100 in a room of 100 by 100 is halved
// to 100 by 50 and centred.
Rect Fitted(Vec2 size, const Rect& room) {
    const Vec2 half = size * std::min(room.Size().x / size.x, room.Size().y / size.y) / 2;
    return {room.Centre() - half, room.Centre() + half};
}

}  // namespace

void ReadField(Material& field, std::string_view text, const Binder&) {
    field.glowProperty = text;
}

void Image::Draw(Canvas& canvas, const DrawState& state) const {
    if (!sprite && !solid) {
        return;
    }
    DrawState own{state.rect, state.transform, state.tint * color, state.clip};
    if (sprite && keepAspect) {
        own.rect = Fitted(sprite->size, state.rect);
    }
    PictureDraw picture{sprite, hide, {{0, 0}, {Lerp(0, 1, fillAmount.x), Lerp(0, 1, fillAmount.y)}}, additive};
    for (const auto& [name, texture] : material.textures) {
        canvas.Add(BeginMask{texture}, own);
    }
    const auto glow = material.floats.find(material.glowProperty);
    if (glow == material.floats.end()) {
        canvas.Add(std::move(picture), own);
    } else {
        canvas.Add(picture, own);
        picture.additive = true;
        // The glow is the same picture added as light. A value of 1 adds none, and 3 gives (3 - 1)
        // * 0.25, half the tint's alpha.
        own.tint.a *= Lerp(0, 1, (glow->second - 1) * GlowPerUnit);
        canvas.Add(std::move(picture), own);
    }
    // Closes as many masks as were opened above.
    for (size_t i = 0; i < material.textures.size(); ++i) {
        canvas.Add(EndMask{}, own);
    }
}

void Mask::Shade(DrawState& state) const {
    state.mask = shape;
}

}  // namespace Engine

TEMPLATE_BEHAVIOUR(Engine::Graphic, Engine::Behaviour, color, hit);
TEMPLATE_BEHAVIOUR(Engine::Image, Engine::Graphic, sprite, solid, keepAspect, additive, fillAmount, hide, material);
TEMPLATE_BEHAVIOUR(Engine::Mask, Engine::Behaviour, shape);
