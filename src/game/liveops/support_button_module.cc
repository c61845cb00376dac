/*
 * While enabled, keeps one click subscription that opens the support page; disabling drops it, so
 * enabling again does not stack handlers.
 */
#include "game/liveops/support_button_module.h"

#include "game/liveops/support_service_helper.h"

namespace Game {

void SupportButtonModule::OnEnable() {
    ComponentModule<Loomwork::UI::LoomButton>::OnEnable();
    if (_mainComponent) {
        _click = _mainComponent->OnClick.Subscribe([] { SupportServiceHelper::OpenSupportPage(); });
    }
}

void SupportButtonModule::OnDisable() {
    _click.Reset();
}

}  // namespace Game
