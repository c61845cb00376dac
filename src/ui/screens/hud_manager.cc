/*
 * Stores the scene's HUD references, pairs currency definitions with controls by index, and
 * answers bounds-checked lookups into both lists. SetParts has to come before Awake, because Awake
 * initialises the controls from the two lists; replacing the lists later does not initialise them
 * again.
 */
#include "ui/screens/hud_manager.h"

#include <cstddef>

#include "platform/engine/transform.h"
#include "platform/runtime/console.h"

namespace Loomwork::UI {

void HudManager::SetParts(Parts parts) {
    _canvas = std::move(parts.canvas);
    _canvasScaler = std::move(parts.canvasScaler);
    _canvasTransform = std::move(parts.canvasTransform);
    _rootTransform = std::move(parts.rootTransform);
    _overlayRootTransform = std::move(parts.overlayRootTransform);
    _currencyDefinitions = std::move(parts.currencyDefinitions);
    _currencyControls = std::move(parts.currencyControls);
    _shadow = std::move(parts.shadow);
}

void HudManager::Awake() {
    if (_currencyDefinitions.size() != _currencyControls.size()) {
        Runtime::Console::LogError("HUD Manager: Wrong currencies setup. Each definition should be "
                                   "paired with a control!");
        return;
    }
    for (std::size_t i = 0; i < _currencyControls.size(); ++i) {
        // An unset control keeps its slot, so later indices still match; a set control needs a
        // non-null definition at the same index.
        if (_currencyControls[i]) {
            _currencyControls[i]->Init(*_currencyDefinitions[i], 0);
        }
    }
}

float HudManager::GlobalUIScale() const {
    // A canvas scaled to (0.5, 0.5, 1) gives 0.5.
    return _canvasTransform ? _canvasTransform->Transform().LocalScale().x : 0.0f;
}

void HudManager::SetCanvasVisible(bool visible) {
    _canvas->SetEnabled(visible);
    _canvasScaler->SetEnabled(visible);
}

std::shared_ptr<const CurrencyDefinition> HudManager::CurrencyDefinitionAt(int index) const {
    // With two definitions, 0 and 1 pass, while -1 and 2 give null.
    if (index < 0 || static_cast<std::size_t>(index) >= _currencyDefinitions.size()) {
        return nullptr;
    }
    return _currencyDefinitions[static_cast<std::size_t>(index)];
}

Engine::Ref<CurrencyControl> HudManager::GetCurrencyControl(int index) const {
    // Out of range gives an unset reference, which looks the same to the caller as an unassigned
    // slot.
    if (index < 0 || static_cast<std::size_t>(index) >= _currencyControls.size()) {
        return {};
    }
    return _currencyControls[static_cast<std::size_t>(index)];
}

}  // namespace Loomwork::UI
