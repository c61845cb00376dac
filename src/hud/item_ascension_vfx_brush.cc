/*
 * Tints the three images of the effect from one colour scheme, each with its own shade from the
 * palette; an image that is not set is skipped and the others still take their colour.
 */
#include "hud/item_ascension_vfx_brush.h"

#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "settings/rarity_palette.h"

namespace Game {

void ItemAscensionVfxBrush::SetColors(const Tarn::ColorScheme& colors) {
    if (_border) {
        _border->SetColor(RarityPalette::Light(colors));
    }
    if (_corners) {
        _corners->SetColor(RarityPalette::Dark(colors));
    }
    if (_triangle) {
        _triangle->SetColor(RarityPalette::Base(colors));
    }
}

RUNTIME_RECORD_CONVERSIONS(ItemAscensionVfxBrush)
ENGINE_COMPONENT_TYPE(ItemAscensionVfxBrush)

}  // namespace Game
