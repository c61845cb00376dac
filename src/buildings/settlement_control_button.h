#pragma once

// The floating buttons of the settlement buildings and of the island flag:
// - SettlementControlButton: the button over a settlement building (library, museum, research
//   lab, clan house, the raid hub's shops), knowing its kind, with an optional notification badge
//   that the owner refreshes through UpdateInfo.
// - FlagNameScreenButton: the button by the island flag that opens the flag and name screen.
// - ResourceExchangerButton and AfkRaidButton: the buttons by the exchanger and the raider.

#include <cstdint>
#include <tuple>

#include "buildings/world_control_button.h"
#include "content/factories/factory.h"
#include "content/factories/typed_factory.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Game {

// A badge on a settlement button's template that shows what waits in its building.
class SettlementControlButtonNotificationBase : public Engine::Behaviour {
public:
    virtual void Initialize() = 0;
    virtual void Clear() = 0;
    virtual void UpdateState() = 0;
};

// The kinds of the settlement buttons, one template each.
enum class SettlementControlType : std::int32_t {
    Library = 0,
    Museum = 1,
    ResearchLab = 2,
    DailyShop = 3,
    Ascension = 4,
    Descension = 5,
    SpheresShop = 6,
    SpheresReborn = 7,
    SpheresMerge = 8,
    HealthPotionsShop = 9,
    OrbsShardsShop = 10,
    Clan = 11,
};

class SettlementControlButton final : public TypedWorldControlButton<SettlementControlType> {
public:
    using ControlType = SettlementControlType;

    // A shown button of `type`'s template from the scene's factory following `anchor`, its badge
    // initialised; none without a factory or a template of the kind.
    static Engine::Ref<SettlementControlButton> Create(ControlType type,
                                                       Engine::Ref<Engine::SceneObject> anchor);

    void SetNotificationControl(Engine::Ref<SettlementControlButtonNotificationBase> control) {
        _notificationControl = std::move(control);
    }

    // Refreshes the badge, when there is one.
    void UpdateInfo();

    // The badge is cleared as the button goes back to its factory.
    void Destroy() override;

    template <class Self = SettlementControlButton>
    static constexpr auto Fields() {
        return std::tuple_cat(
            TypedWorldControlButton<ControlType>::Fields<Self>(),
            std::tuple{Runtime::Field("_notificationControl", &Self::_notificationControl)});
    }

private:
    Engine::Ref<SettlementControlButtonNotificationBase> _notificationControl;
};

class SettlementControlButtonFactory final
    : public TypedFactory<SettlementControlButtonFactory, SettlementControlButton,
                          SettlementControlType> {};

class FlagNameScreenButton final : public WorldControlButton {
public:
    // A shown button from the scene's factory following `anchor`; none without a factory.
    static Engine::Ref<FlagNameScreenButton> Create(Engine::Ref<Engine::SceneObject> anchor);

    template <class Self = FlagNameScreenButton>
    static constexpr auto Fields() {
        return WorldControlButton::Fields<Self>();
    }
};

class FlagNameScreenButtonFactory final
    : public Factory<FlagNameScreenButtonFactory, FlagNameScreenButton> {
public:
    template <class Self = FlagNameScreenButtonFactory>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Setter("_template", &Self::SetTemplate)};
    }
};

// The button by the resource exchanger, and the one by the idle-raid raider.
class ResourceExchangerButton final : public WorldControlButton {
public:
    // A shown button from the scene's factory following `anchor`; none without a factory.
    static Engine::Ref<ResourceExchangerButton> Create(Engine::Ref<Engine::SceneObject> anchor);

    template <class Self = ResourceExchangerButton>
    static constexpr auto Fields() {
        return WorldControlButton::Fields<Self>();
    }
};

class ResourceExchangerButtonFactory final
    : public Factory<ResourceExchangerButtonFactory, ResourceExchangerButton> {
public:
    template <class Self = ResourceExchangerButtonFactory>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Setter("_template", &Self::SetTemplate)};
    }
};

class AfkRaidButton final : public WorldControlButton {
public:
    static Engine::Ref<AfkRaidButton> Create(Engine::Ref<Engine::SceneObject> anchor);

    template <class Self = AfkRaidButton>
    static constexpr auto Fields() {
        return WorldControlButton::Fields<Self>();
    }
};

class AfkRaidButtonFactory final : public Factory<AfkRaidButtonFactory, AfkRaidButton> {
public:
    template <class Self = AfkRaidButtonFactory>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Setter("_template", &Self::SetTemplate)};
    }
};

RUNTIME_TYPE_NAME(SettlementControlButtonNotificationBase,
                  "Game.SettlementControlButtonNotificationBase");
RUNTIME_TYPE_NAME(SettlementControlType, "Game.SettlementControlButton.ControlType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(SettlementControlType);
RUNTIME_TYPE_NAME(SettlementControlButton, "Game.SettlementControlButton");
RUNTIME_TYPE_NAME(SettlementControlButtonFactory, "Game.SettlementControlButtonFactory");
RUNTIME_TYPE_NAME(FlagNameScreenButton, "Game.FlagNameScreenButton");
RUNTIME_TYPE_NAME(FlagNameScreenButtonFactory, "Game.FlagNameScreenButtonFactory");
RUNTIME_TYPE_NAME(ResourceExchangerButton, "Game.ResourceExchangerButton");
RUNTIME_TYPE_NAME(ResourceExchangerButtonFactory, "Game.ResourceExchangerButtonFactory");
RUNTIME_TYPE_NAME(AfkRaidButton, "Game.AfkRaidButton");
RUNTIME_TYPE_NAME(AfkRaidButtonFactory, "Game.AfkRaidButtonFactory");

// The conversions of these components' fields compile once, in settlement_control_button.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettlementControlButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(SettlementControlButton);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettlementControlButtonFactory);
ENGINE_COMPONENT_TYPE_ELSEWHERE(SettlementControlButtonFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FlagNameScreenButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(FlagNameScreenButton);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FlagNameScreenButtonFactory);
ENGINE_COMPONENT_TYPE_ELSEWHERE(FlagNameScreenButtonFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceExchangerButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ResourceExchangerButton);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceExchangerButtonFactory);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ResourceExchangerButtonFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AfkRaidButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(AfkRaidButton);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AfkRaidButtonFactory);
ENGINE_COMPONENT_TYPE_ELSEWHERE(AfkRaidButtonFactory);

}  // namespace Game
