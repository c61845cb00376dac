#include "ui/screens/loading_button_state.h"

namespace Loomwork::UI {

void LoadingButtonState::SetState(bool isLoading) {
    _button->SetInteractable(!isLoading);
    for (const auto& object : _loadingState) {
        object->SetActive(isLoading);
    }
    for (const auto& object : _normalState) {
        object->SetActive(!isLoading);
    }
}

}  // namespace Loomwork::UI
