#pragma once

// The framework's own assets ("LoomworkAssets" in the built-in resources): its input actions,
// the back-button action among them, and its radial-gradient sprites. Instance() loads the asset
// while the kept one fails the live test, and gives nothing when there is none.

#include <memory>
#include <tuple>

#include "host/framework/scriptable_singleton.h"
#include "platform/engine/input/input_action_asset.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

class LoomworkAssets final : public ScriptableSingleton<LoomworkAssets> {
public:
    LoomworkAssets() = default;

    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_backButtonAction", &LoomworkAssets::_backButtonAction)};
    }

    // The action the back-button reference points to; null when it points to none.
    std::shared_ptr<Engine::Input::InputAction> BackButtonAction() const {
        return _backButtonAction.Action();
    }

    void SetBackButtonAction(Engine::Input::InputActionReference reference) {
        _backButtonAction = std::move(reference);
    }

private:
    Engine::Input::InputActionReference _backButtonAction;
};

RUNTIME_TYPE_NAME(LoomworkAssets, "Loomwork.LoomworkAssets")

}  // namespace Loomwork
