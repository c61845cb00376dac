#pragma once

// A row of the not-enough screen that sends the player to a section of the open main event
// screen: the section's tab name and a find button that selects the tab and then runs the row's
// callback. The tab's icon comes with the event's downloaded looks; the row's scene shows its own.
//
//     view->Initialize(mainScreen, *controller, GameEventScreenSectionType::Quests, close);

#include <functional>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/game_event_types.h"

namespace Loomwork {
namespace Localization {
class LocalizedTextModule;
}

namespace UI {
class LoomButton;
}
}  // namespace Loomwork

namespace Game {

class GameEventScreenBase;
class GameEventsController;

class GameEventHintView final : public Engine::Behaviour {
public:
    // The hint text takes the section's tab name from the active event's settings; the find
    // button is bound anew.
    void Initialize(Engine::Ref<GameEventScreenBase> parentScreen,
                    const GameEventsController& controller,
                    GameEventScreenSectionType targetSection, std::function<void()> onClicked);

    // Selects the target section's tab on the parent screen, then the callback.
    void Find();

    GameEventScreenSectionType TargetSection() const { return _targetSection; }

    const Engine::Ref<Loomwork::Localization::LocalizedTextModule>& HintText() const {
        return _hintText;
    }

    const Engine::Ref<Loomwork::UI::LoomButton>& FindButton() const { return _findButton; }

    template <class Self = GameEventHintView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_hintText", &Self::_hintText),
                          Field("_findButton", &Self::_findButton)};
    }

protected:
    void OnDestroy() override;

private:
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _hintText;
    Engine::Ref<Loomwork::UI::LoomButton> _findButton;
    Engine::Ref<GameEventScreenBase> _parentScreen;
    GameEventScreenSectionType _targetSection = GameEventScreenSectionType::None;
    std::function<void()> _onClicked;
    Runtime::ScopedSubscription _tap;
};

RUNTIME_TYPE_NAME(GameEventHintView, "Game.GameEventHintView");

// The view's conversions compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventHintView);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventHintView);

}  // namespace Game
