#pragma once

// The flat overlay the field draws over one visible cell while a drill or dynamite is aimed:
// green over cells the tool acts on, red over the others, transparent otherwise.

#include <cstdint>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class CanvasGroup;
class Graphic;
}  // namespace Engine::UI

namespace Game {

class MineMiniGameCellView final : public Engine::Behaviour {
public:
    enum class State : std::int32_t {
        Active = 0,
        Wrong = 1,
        Hiden = 2,
    };

    void SetState(State state);

    State CurrentState() const { return _state; }

    template <class Self = MineMiniGameCellView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_outline", &Self::_outline), Field("_light", &Self::_light)};
    }

protected:
    void Awake() override { SetState(State::Hiden); }

private:
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Graphic> _outline;
    Engine::Ref<Engine::UI::Graphic> _light;
    State _state = State::Hiden;
};

RUNTIME_TYPE_NAME(MineMiniGameCellView, "Game.MineMiniGameCellView");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MineMiniGameCellView);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MineMiniGameCellView);

}  // namespace Game
