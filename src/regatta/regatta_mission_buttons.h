#pragma once

// The buttons under the selected race mission: the action button, whose label follows what a tap
// would do (take, finish, give up), and the button that buys the missing resources for gold,
// over the button base they share. The buying button's price module only checks that the player
// holds the price: the page spends it once the completion succeeded.

#include <cstdint>
#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "settings/daily_mission.h"

namespace Loomwork::Localization {
class LocalizedTextModule;
}

namespace Loomwork::UI {
class LoomButton;
}

namespace Sunmeadow::UI {
class ResourceButtonModuleBase;
}

namespace Game::Regatta {

class RegattaAbstractButton : public Engine::Behaviour {
public:
    const Engine::Ref<Loomwork::UI::LoomButton>& Button() const { return _button; }

    [[nodiscard]] bool Interactable() const;
    void SetInteractable(bool value);
    // The button's click; none without a button.
    [[nodiscard]] Runtime::Event<>* OnClick() const;
    void SetActive(bool active);
    [[nodiscard]] bool IsShown() const;

    template <class Self = RegattaAbstractButton>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_button", &Self::_button)};
    }

private:
    Engine::Ref<Loomwork::UI::LoomButton> _button;
};

class RegattaMissionsActionButton final : public RegattaAbstractButton {
public:
    enum class State : std::int32_t {
        Start = 0,
        Complete = 1,
        Cancel = 2,
        Expired = 3
    };

    [[nodiscard]] static const char* LabelKeyOf(State state, DailyMission::MissionType type);

    State CurrentState() const { return _currentState; }

    const std::string& LabelKey() const { return _labelKey; }

    void SetState(State state, DailyMission::MissionType missionType);

    template <class Self = RegattaMissionsActionButton>
    static constexpr auto Fields() {
        return std::tuple_cat(RegattaAbstractButton::Fields<Self>(),
                              std::tuple{Runtime::Field("_buttonLabel", &Self::_buttonLabel)});
    }

private:
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _buttonLabel;
    State _currentState = State::Start;
    std::string _labelKey;
};

class RegattaMissionsSkipButton final : public RegattaAbstractButton {
public:
    static constexpr const char* Placement = "regatta_fast_complete";

    // The module's events: the player holds the price; the player lacks (resource, amount).
    [[nodiscard]] Runtime::Event<>* SuccessPurchase() const;
    [[nodiscard]] Runtime::Event<ResourceType, int>* NotEnough() const;

    // Gold at `price`, never taken by the module.
    void SetPrice(int price);

    const Engine::Ref<Sunmeadow::UI::ResourceButtonModuleBase>& PriceModule() const {
        return _resourceModule;
    }

    template <class Self = RegattaMissionsSkipButton>
    static constexpr auto Fields() {
        return std::tuple_cat(
            RegattaAbstractButton::Fields<Self>(),
            std::tuple{Runtime::Field("_resourceModule", &Self::_resourceModule)});
    }

private:
    Engine::Ref<Sunmeadow::UI::ResourceButtonModuleBase> _resourceModule;
};

RUNTIME_TYPE_NAME(RegattaAbstractButton, "Game.Regatta.RegattaAbstractButton");
RUNTIME_TYPE_NAME(RegattaMissionsActionButton, "Game.Regatta.RegattaMissionsActionButton");
RUNTIME_TYPE_NAME(RegattaMissionsSkipButton, "Game.Regatta.RegattaMissionsSkipButton");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RegattaMissionsActionButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(RegattaMissionsActionButton);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RegattaMissionsSkipButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(RegattaMissionsSkipButton);

}  // namespace Game::Regatta
