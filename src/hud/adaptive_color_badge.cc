/*
 * Paints the badge's background and picks its text colour by the brightness of that background.
 */
#include "hud/adaptive_color_badge.h"

#include "extensions/core/color_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"

namespace Game {

void AdaptiveColorBadge::SetColor(const Engine::Color& backColor, const Engine::Color& lightText,
                                  const Engine::Color& darkText) {
    if (_background) {
        _background->SetColor(backColor);
    }
    if (_text) {
        // Judged from the colour passed in, so the text is right even without a background image.
        // White, at about 1, takes the dark text; pure red, at 0.2, the light one.
        const bool bright = Tarn::Extensions::ColorExtensions::GetLight(backColor) > kDarkTextLight;
        _text->SetColor(bright ? darkText : lightText);
    }
}

RUNTIME_RECORD_CONVERSIONS(AdaptiveColorBadge)
ENGINE_COMPONENT_TYPE(AdaptiveColorBadge)

}  // namespace Game
