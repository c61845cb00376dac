#pragma once

// The framework's own assets ("LoomworkAssets" in the built-in resources): its input actions,
// the back-button action among them, and its radial-gradient sprites. Instance() loads the asset
// while the kept one fails the live test, and gives nothing when there is none.

#include <memory>
#include <tuple>

#include "host/framework/scriptable_singleton.h"
#include "platform/engine/input/input_action_asset.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

class LoomworkAssets final : public ScriptableSingleton<LoomworkAssets> {
public:
    LoomworkAssets() = default;

    template <class Self = LoomworkAssets>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_inputActionsAsset", &Self::_inputActionsAsset),
            Field("_backButtonAction", &Self::_backButtonAction),
            Field("_radialGradientSprite", &Self::_radialGradientSprite),
            Field("_radialGradientInvertedSprite", &Self::_radialGradientInvertedSprite),
        };
    }

    // The framework's input actions; null when the asset names none.
    const Engine::Ref<Engine::Input::InputActionAsset>& InputActionsAsset() const {
        return _inputActionsAsset;
    }

    // The action the back-button reference points to; null when it points to none.
    std::shared_ptr<Engine::Input::InputAction> BackButtonAction() const {
        return _backButtonAction.Action();
    }

    void SetBackButtonAction(Engine::Input::InputActionReference reference) {
        _backButtonAction = std::move(reference);
    }

    const Engine::Ref<Engine::Sprite>& RadialGradientSprite() const {
        return _radialGradientSprite;
    }

    const Engine::Ref<Engine::Sprite>& RadialGradientInvertedSprite() const {
        return _radialGradientInvertedSprite;
    }

private:
    Engine::Ref<Engine::Input::InputActionAsset> _inputActionsAsset;
    Engine::Input::InputActionReference _backButtonAction;
    Engine::Ref<Engine::Sprite> _radialGradientSprite;
    Engine::Ref<Engine::Sprite> _radialGradientInvertedSprite;
};

RUNTIME_TYPE_NAME(LoomworkAssets, "Loomwork.LoomworkAssets")

}  // namespace Loomwork
