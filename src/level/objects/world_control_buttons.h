#pragma once

// The world control buttons that act for the island's objects (the shared mechanics are
// WorldControlButton's):
// - ShipWaitingButton and ShipRewardButton float 2.5 units above a trade berth's anchor: the
//   first counts down the delivery of the berth's ship and opens its waiting screen, the second
//   opens the reward screen once the ship is back;
// - GetOnBoatButton sits on a landing and boards the boat through its handler;
// - FishLock shows the level of a fish the player cannot catch yet beside the fish.
// The berths and fish hold them through IWorldControlButton, made by the two Create...Control
// functions that the game's world object services answer with.

#include <concepts>
#include <memory>
#include <tuple>

#include "buildings/world_control_button.h"
#include "content/factories/factory.h"
#include "level/objects/world_object_services.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/text_timer_view.h"
#include "ui/widgets/tween_timer_controller.h"

namespace Game {

class TradePortOrderContainer;

// A button of a trade berth: it follows the berth's anchor raised by Offset and forwards a tap
// to the berth.
class ShipControlButton : public WorldControlButton {
public:
    static const Engine::Vector3 Offset;

    TradePortOrderContainer* Container() const;

    // Binds the button to the berth and shows it over the berth's anchor.
    virtual void Initialize(TradePortOrderContainer& container);

    // Shows or hides the inner button.
    void SetButtonActive(bool active);

protected:
    // Back in its pool: the berth, which holds the button, is let go.
    void OnDisable() override;
    bool TryGetAnchorPosition(Engine::Vector3& position) const override;

private:
    Engine::Ref<TradePortOrderContainer> _container;
};

class ShipRewardButton final : public ShipControlButton {
public:
    static Engine::Ref<ShipRewardButton> Create(TradePortOrderContainer& container);

    template <class Self = ShipRewardButton>
    static constexpr auto Fields() {
        return WorldControlButton::Fields<Self>();
    }

protected:
    void OnClicked() override;
};

class ShipWaitingButton final : public ShipControlButton {
public:
    static Engine::Ref<ShipWaitingButton> Create(TradePortOrderContainer& container);

    // Also counts down the berth's delivery.
    void Initialize(TradePortOrderContainer& container) override;

    const std::shared_ptr<Loomwork::Timer::TweenTimerController>& Timer() const { return _timer; }

    void SetTimerView(Engine::Ref<Loomwork::Timer::TextTimerView> view) {
        _timerView = std::move(view);
    }

    template <class Self = ShipWaitingButton>
    static constexpr auto Fields() {
        return std::tuple_cat(WorldControlButton::Fields<Self>(),
                              std::tuple{Runtime::Field("_timerView", &Self::_timerView)});
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnClicked() override;

private:
    Engine::Ref<Loomwork::Timer::TextTimerView> _timerView;
    std::shared_ptr<Loomwork::Timer::TweenTimerController> _timer;
};

// Their templates are authored with the trade port (the field is read, never written).
class ShipRewardButtonFactory final : public Factory<ShipRewardButtonFactory, ShipRewardButton> {
public:
    template <class Self = ShipRewardButtonFactory>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Setter("_template", &Self::SetTemplate)};
    }
};

class ShipWaitingButtonFactory final : public Factory<ShipWaitingButtonFactory, ShipWaitingButton> {
public:
    template <class Self = ShipWaitingButtonFactory>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Setter("_template", &Self::SetTemplate)};
    }
};

// What the boarding button boards through.
class GetOnBoatHandler {
public:
    virtual void GetOnBoat() = 0;

protected:
    ~GetOnBoatHandler() = default;
};

class GetOnBoatButton final : public WorldControlButton {
public:
    // A shown button on `anchor` whose tap calls `handler` while that component lives; none
    // without a factory.
    template <class Handler>
    requires std::derived_from<Handler, Engine::Component> && std::derived_from<Handler,
                                                                                GetOnBoatHandler>

    static Engine::Ref<GetOnBoatButton> Create(Handler& handler,
                                               Engine::Ref<Engine::SceneObject> anchor) {
        return Create(Engine::Ref<Engine::Component>::From(&handler), handler, std::move(anchor));
    }

    template <class Self = GetOnBoatButton>
    static constexpr auto Fields() {
        return WorldControlButton::Fields<Self>();
    }

protected:
    // Back in its pool: the landing, which holds the button, is let go.
    void OnDisable() override;
    void OnClicked() override;

private:
    static Engine::Ref<GetOnBoatButton> Create(Engine::Ref<Engine::Component> owner,
                                               GetOnBoatHandler& handler,
                                               Engine::Ref<Engine::SceneObject> anchor);

    Engine::Ref<Engine::Component> _owner;
    GetOnBoatHandler* _handler = nullptr;
};

// Its template is authored with the level's factories; a level's copy reads it from the
// template file (the field is read, never written).
class GetOnBoatButtonFactory final : public Factory<GetOnBoatButtonFactory, GetOnBoatButton> {
public:
    template <class Self = GetOnBoatButtonFactory>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Setter("_template", &Self::SetTemplate)};
    }
};

class FishLock final : public WorldControlButton {
public:
    // A shown label with `level` beside `anchor`; none without a factory.
    static Engine::Ref<FishLock> Create(int level, Engine::Ref<Engine::SceneObject> anchor);

    void SetText(Engine::Ref<Engine::UI::UIText> text) { _text = std::move(text); }

    const Engine::Ref<Engine::UI::UIText>& Text() const { return _text; }

    template <class Self = FishLock>
    static constexpr auto Fields() {
        return std::tuple_cat(WorldControlButton::Fields<Self>(),
                              std::tuple{Runtime::Field("_text", &Self::_text)});
    }

private:
    Engine::Ref<Engine::UI::UIText> _text;
};

class FishLockFactory final : public Factory<FishLockFactory, FishLock> {};

// The ship button of `kind` for the berth, and the lock of a fish; none without their
// factories.
std::shared_ptr<IWorldControlButton> CreateShipControl(ShipButton kind,
                                                       TradePortOrderContainer& berth);
std::shared_ptr<IWorldControlButton> CreateFishLockControl(Engine::Transform& fish, int level);

RUNTIME_TYPE_NAME(ShipRewardButton, "Game.ShipRewardButton")
RUNTIME_TYPE_NAME(ShipWaitingButton, "Game.ShipWaitingButton")
RUNTIME_TYPE_NAME(ShipRewardButtonFactory, "Game.ShipRewardButtonFactory")
RUNTIME_TYPE_NAME(ShipWaitingButtonFactory, "Game.ShipWaitingButtonFactory")
RUNTIME_TYPE_NAME(GetOnBoatButton, "Game.GetOnBoatButton")
RUNTIME_TYPE_NAME(GetOnBoatButtonFactory, "Game.GetOnBoatButtonFactory")
RUNTIME_TYPE_NAME(FishLock, "Game.FishLock")
RUNTIME_TYPE_NAME(FishLockFactory, "Game.FishLockFactory")

// The conversions of these components' fields compile once, in world_control_buttons.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FishLock);
ENGINE_COMPONENT_TYPE_ELSEWHERE(FishLock);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ShipRewardButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ShipRewardButton);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ShipWaitingButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ShipWaitingButton);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GetOnBoatButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GetOnBoatButton);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GetOnBoatButtonFactory);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GetOnBoatButtonFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ShipRewardButtonFactory);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ShipRewardButtonFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ShipWaitingButtonFactory);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ShipWaitingButtonFactory);

}  // namespace Game
