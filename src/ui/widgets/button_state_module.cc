/*
 * Spreads the five colours of a skin over the parts of a button.
 */
#include "ui/widgets/button_state_module.h"

namespace Loomwork::UI {

void ButtonStateModule::ApplySkin(const ButtonSkin& skin) {
    const auto paint = [](const Engine::Ref<BaseSpriteImage>& image, const Engine::Color& color) {
        if (image) {
            image->SetColor(color);
        }
    };
    paint(_parts.stroke, skin.Stroke());
    paint(_parts.side, skin.Side());
    paint(_parts.top, skin.Top());
    // Unlike the three images, list entries are used without a check, so each must be set.
    for (const auto& text : _parts.texts) {
        text->SetColor(skin.Text());
    }
    for (const auto& icon : _parts.icons) {
        icon->SetColor(skin.Icon());
    }
}

}  // namespace Loomwork::UI
