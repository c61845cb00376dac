/*
 * Switches a button between loading and normal through its interactable flag and the active flags
 * of two object lists; an unset button is skipped.
 */
#include "ui/screens/loading_button_state.h"

#include <utility>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"

namespace Loomwork::UI {

void LoadingButtonState::SetState(bool isLoading) {
    if (_button) {
        _button->SetInteractable(!isLoading);
    }
    // A scene's list may name an object that is gone.
    for (const auto& [objects, shown] :
         {std::pair{&_loadingState, isLoading}, std::pair{&_normalState, !isLoading}}) {
        // The loading list goes first, so an object in both lists ends up as the normal list says:
        // hidden while loading.
        for (const auto& object : *objects) {
            if (object) {
                object->SetActive(shown);
            }
        }
    }
}

RUNTIME_RECORD_CONVERSIONS(LoadingButtonState)
ENGINE_COMPONENT_TYPE(LoadingButtonState)

}  // namespace Loomwork::UI
