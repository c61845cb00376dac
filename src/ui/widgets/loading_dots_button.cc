/*
 * Forwards click listeners and the interactable flag to the button, and switches the shown content
 * to match the flag. AddOnClick needs the button to be set first; the other methods accept a
 * missing part.
 */
#include "ui/widgets/loading_dots_button.h"

#include <utility>

#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "ui/widgets/content_switcher.h"
#include "ui/widgets/loom_button.h"

namespace Game {

Runtime::EventSubscription LoadingDotsButton::AddOnClick(std::function<void()> listener) {
    return _button->OnClick.Add(std::move(listener));
}

void LoadingDotsButton::RemoveOnClick(Runtime::EventSubscription listener) {
    if (_button) {
        _button->OnClick.Remove(listener);
    }
}

bool LoadingDotsButton::Interactable() const {
    return _button && _button->Interactable();
}

void LoadingDotsButton::SetInteractable(bool value) {
    if (_button) {
        _button->SetInteractable(value);
    }
    if (_contentSwitcher) {
        // Runs without a button too, though Interactable() then stays false.
        _contentSwitcher->SwitchContent(value ? 1 : 0);
    }
}

RUNTIME_RECORD_CONVERSIONS(LoadingDotsButton)

}  // namespace Game
