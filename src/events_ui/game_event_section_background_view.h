#pragma once

// A background of the main event screen that stands only behind the sections it lists: the
// screen tells it every section it shows.

#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/sprite.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "settings/game_event_types.h"

namespace Engine::UI {
class Image;
}

namespace Game {

class GameEventSectionBackgroundView final : public Engine::Behaviour {
public:
    // Shows `background` on the view (when the scene gives it one).
    void Init(Engine::Ref<Engine::Sprite> background);

    // Active exactly on the listed sections.
    void OnSectionChanged(GameEventScreenSectionType section);

    const Engine::Ref<Engine::UI::Image>& View() const { return _view; }

    template <class Self = GameEventSectionBackgroundView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_view", &Self::_view),
                          Field("_activeSections", &Self::_activeSections)};
    }

private:
    Engine::Ref<Engine::UI::Image> _view;
    std::vector<GameEventScreenSectionType> _activeSections;
};

RUNTIME_TYPE_NAME(GameEventSectionBackgroundView, "Game.GameEventSectionBackgroundView");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventSectionBackgroundView);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventSectionBackgroundView);

}  // namespace Game
