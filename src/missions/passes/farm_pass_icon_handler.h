#pragma once

// A farm-pass button's picture: the running season's icon, taken at its own size when the
// button starts and at each change of the farm pass's state; without a season or an icon the
// picture stays as the scene has it.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class FarmPassIconHandler final : public Engine::Behaviour {
public:
    void SetIcon(Engine::Ref<Engine::UI::Image> icon) { _farmPassIcon = std::move(icon); }

    [[nodiscard]] const Engine::Ref<Engine::UI::Image>& Icon() const { return _farmPassIcon; }

    template <class Self = FarmPassIconHandler>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_farmPassIcon", &Self::_farmPassIcon)};
    }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowSeasonIcon();

    Engine::Ref<Engine::UI::Image> _farmPassIcon;
    Runtime::ScopedSubscription _stateChanged;
};

RUNTIME_TYPE_NAME(FarmPassIconHandler, "Game.FarmPassIconHandler");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FarmPassIconHandler);
ENGINE_COMPONENT_TYPE_ELSEWHERE(FarmPassIconHandler);

}  // namespace Game
