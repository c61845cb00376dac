#pragma once

// A button's loading look, switched by enabling the component: while it is enabled the button is
// not interactable and the loading objects are shown, while it is disabled the button is
// interactable and the normal objects are shown.

#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/loom_button.h"

namespace Loomwork::UI {

class LoadingButtonState final : public Engine::Behaviour {
public:
    void SetButton(Engine::Ref<LoomButton> button) { _button = std::move(button); }

    void SetLoadingState(std::vector<Engine::Ref<Engine::SceneObject>> objects) {
        _loadingState = std::move(objects);
    }

    void SetNormalState(std::vector<Engine::Ref<Engine::SceneObject>> objects) {
        _normalState = std::move(objects);
    }

    // A scene authors the look off, with "enabled" false.
    template <class Self = LoadingButtonState>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Runtime::Property("enabled", &Self::Enabled, &Self::SetEnabled),
                          Field("_button", &Self::_button),
                          Field("_loadingState", &Self::_loadingState),
                          Field("_normalState", &Self::_normalState)};
    }

protected:
    void OnEnable() override { SetState(true); }

    void OnDisable() override { SetState(false); }

private:
    void SetState(bool isLoading);

    Engine::Ref<LoomButton> _button;
    std::vector<Engine::Ref<Engine::SceneObject>> _loadingState;
    std::vector<Engine::Ref<Engine::SceneObject>> _normalState;
};

RUNTIME_TYPE_NAME(LoadingButtonState, "Loomwork.UI.LoadingButtonState")

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LoadingButtonState);
ENGINE_COMPONENT_TYPE_ELSEWHERE(LoadingButtonState);

}  // namespace Loomwork::UI
