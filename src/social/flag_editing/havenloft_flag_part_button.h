/*
 * Holds the part type, button and images a tab is set up with, and the active flag last given to
 * ActiveState. The button must be in place before Awake, because the click subscription is made
 * there, once, on the button held at that moment. From then on a click raises the event and marks
 * this tab active. Nothing here turns the other tabs off; that is left to callers of ActiveState.
 */
#pragma once

// One tab of a flag editor: the part it selects, and its look when active or not. A press
// raises TabWasPressed with the tab's part.

#include <tuple>
#include <utility>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/havenloft_types.h"

namespace Game {

class HavenloftFlagPartButton final : public Engine::Behaviour {
public:
    Runtime::Event<HavenloftFlagPartType> TabWasPressed;

    HavenloftFlagPartType TypeFlags() const { return _type; }

    const Engine::Ref<Engine::UI::Button>& Button() const { return _button; }

    bool IsActive() const { return _active; }

    // The background, side and top take the active colours or the normal ones.
    void ActiveState(bool active);

    // Scene configuration, before the tab wakes.
    void SetParts(HavenloftFlagPartType type, Engine::Ref<Engine::UI::Button> button,
                  Engine::Ref<Engine::UI::Image> backGround = {},
                  Engine::Ref<Engine::UI::Image> side = {},
                  Engine::Ref<Engine::UI::Image> top = {}) {
        _type = type;
        _button = std::move(button);
        _backGround = std::move(backGround);
        _side = std::move(side);
        _top = std::move(top);
    }

    // Pairs each configurable member with its name. _active and _click are left out because they
    // are run state, not configuration.
    template <class Self = HavenloftFlagPartButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type),
                          Field("_button", &Self::_button),
                          Field("_backGround", &Self::_backGround),
                          Field("_side", &Self::_side),
                          Field("_top", &Self::_top),
                          Field("_activeBackgroundColor", &Self::_activeBackgroundColor),
                          Field("_activeSideColor", &Self::_activeSideColor),
                          Field("_activeTopColor", &Self::_activeTopColor),
                          Field("_backgroundColor", &Self::_backgroundColor),
                          Field("_sideColor", &Self::_sideColor),
                          Field("_topColor", &Self::_topColor)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Press();

    HavenloftFlagPartType _type = HavenloftFlagPartType::None;
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<Engine::UI::Image> _backGround;
    Engine::Ref<Engine::UI::Image> _side;
    Engine::Ref<Engine::UI::Image> _top;
    // All six colours start equal and SetParts leaves them alone, so until they are set through
    // the fields a tab looks the same active or not.
    Engine::Color _activeBackgroundColor{1, 1, 1, 1};
    Engine::Color _activeSideColor{1, 1, 1, 1};
    Engine::Color _activeTopColor{1, 1, 1, 1};
    Engine::Color _backgroundColor{1, 1, 1, 1};
    Engine::Color _sideColor{1, 1, 1, 1};
    Engine::Color _topColor{1, 1, 1, 1};
    // Starts false without any painting: the images keep their own colours until the first
    // ActiveState call.
    bool _active = false;
    // The subscribed callback captures this tab, so OnDestroy resets the subscription to keep
    // later clicks from reaching it.
    Runtime::ScopedSubscription _click;
};

RUNTIME_TYPE_NAME(HavenloftFlagPartButton, "Game.HavenloftFlagPartButton")

}  // namespace Game
