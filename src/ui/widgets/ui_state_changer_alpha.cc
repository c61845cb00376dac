/*
 * Applies the alpha of a state; a changed disabled alpha shows only at the next call.
 */
#include "ui/widgets/ui_state_changer_alpha.h"

#include "ui/widgets/graphic_alpha.h"

namespace Loomwork::UI {

void UIStateChangerAlpha::ChangeState(bool isAvailable) {
    if (_graphic) {
        SetGraphicAlpha(*_graphic, isAvailable ? 1 : _disabledAlpha);
    }
}

}  // namespace Loomwork::UI
