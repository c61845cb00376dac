/*
 * Reads the whole colour, replaces its alpha and writes it back through the graphic's own setter.
 */
#include "ui/widgets/graphic_alpha.h"

#include "extensions/core/color_extensions.h"
#include "platform/engine/ui/graphic.h"

namespace Loomwork::UI {

void SetGraphicAlpha(Engine::UI::Graphic& graphic, float alpha) {
    graphic.SetColor(Tarn::Extensions::ColorExtensions::SetA(graphic.Color(), alpha));
}

}  // namespace Loomwork::UI
