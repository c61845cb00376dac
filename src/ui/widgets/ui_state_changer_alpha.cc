#include "ui/widgets/ui_state_changer_alpha.h"

#include "extensions/core/color_extensions.h"

namespace Loomwork::UI {

void UIStateChangerAlpha::ChangeState(bool isAvailable) {
    if (_graphic) {
        _graphic->SetColor(Tarn::Extensions::ColorExtensions::SetA(
            _graphic->Color(), isAvailable ? 1 : _disabledAlpha));
    }
}

}  // namespace Loomwork::UI
