/*
 * Buttons and labels that float over berths, boats and fish are taken here from their factories,
 * bound to their target and handed out. Each Create fills in the target before Initialize anchors
 * the button, a click is passed on to that target, and OnDisable forgets it. Berths and fish get
 * theirs wrapped in a handle that can only hide and destroy. Without a factory the result is
 * empty, so callers have to check it.
 */
#include "level/objects/world_control_buttons.h"

#include <algorithm>
#include <string>

#include "level/objects/trade_port_order_container.h"
#include "level/objects/world_object_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/time_span.h"
#include "save/trade_port_ship_container.h"

namespace Game {

namespace {

// A button from `Factory`, or none without the factory.
template <class Factory>
auto TakeButton() -> decltype(Factory::Instance()->Create()) {
    const auto& factory = Factory::Instance();
    if (!factory) {
        return {};
    }
    return factory->Create();
}

// What a berth or a fish holds of its button.
class ButtonHandle final : public IWorldControlButton {
public:
    explicit ButtonHandle(Engine::Ref<WorldControlButton> button) : _button(std::move(button)) {}

    void HideAndDestroy() override {
        if (_button) {
            _button->HideAndDestroy();
        }
        _button = {};
    }

private:
    Engine::Ref<WorldControlButton> _button;
};

template <class Button>
std::shared_ptr<IWorldControlButton> Handle(Engine::Ref<Button> button) {
    // No button gives a null pointer and not a handle around nothing, so the holder can tell the
    // two apart.
    if (!button) {
        return nullptr;
    }
    return std::make_shared<ButtonHandle>(Engine::Ref<WorldControlButton>(std::move(button)));
}

}  // namespace

const Engine::Vector3 ShipControlButton::Offset{0, 2.5f, 0};

// Null before Initialize and after OnDisable, which is why both OnClicked methods test it.
TradePortOrderContainer* ShipControlButton::Container() const {
    return _container.Get();
}

void ShipControlButton::Initialize(TradePortOrderContainer& container) {
    // Set before the base call, so whatever that call sets off already finds the berth.
    _container = Engine::Ref<TradePortOrderContainer>::From(&container);
    WorldControlButton::Initialize(container.Anchor().SceneObject());
}

bool ShipControlButton::TryGetAnchorPosition(Engine::Vector3& position) const {
    if (!WorldControlButton::TryGetAnchorPosition(position)) {
        return false;
    }
    // Only a position that was found is raised: an anchor at (4, 0, 1) gives (4, 2.5, 1). On
    // failure the offset is not applied.
    position = position + Offset;
    return true;
}

// From here on a late click finds no berth and does nothing.
void ShipControlButton::OnDisable() {
    _container = {};
    WorldControlButton::OnDisable();
}

void ShipControlButton::SetButtonActive(bool active) {
    // Switches only the clickable part; the button object itself stays as it is.
    if (ClickButton()) {
        ClickButton()->SceneObject()->SetActive(active);
    }
}

Engine::Ref<ShipRewardButton> ShipRewardButton::Create(TradePortOrderContainer& container) {
    Engine::Ref<ShipRewardButton> button = TakeButton<ShipRewardButtonFactory>();
    if (button) {
        button->Initialize(container);
    }
    return button;
}

void ShipRewardButton::OnClicked() {
    if (Container() != nullptr) {
        Container()->OnRewardButtonClicked();
    }
}

Engine::Ref<ShipWaitingButton> ShipWaitingButton::Create(TradePortOrderContainer& container) {
    Engine::Ref<ShipWaitingButton> button = TakeButton<ShipWaitingButtonFactory>();
    if (button) {
        button->Initialize(container);
    }
    return button;
}

// Creates the timer that Initialize starts without a check, so the button must be awake by the
// time the factory returns it. The view is optional.
void ShipWaitingButton::Awake() {
    _timer = std::make_shared<Loomwork::Timer::TweenTimerController>();
    if (_timerView) {
        _timerView->Attach(_timer);
    }
    ShipControlButton::Awake();
}

void ShipWaitingButton::OnDestroy() {
    // Null when the button was destroyed without ever waking.
    if (_timer) {
        _timer->Dispose();
    }
}

void ShipWaitingButton::Initialize(TradePortOrderContainer& container) {
    ShipControlButton::Initialize(container);
    const Engine::Ref<TradePortOrderContainer> berth =
        Engine::Ref<TradePortOrderContainer>::From(&container);
    // The function is kept by the timer and may run after the berth is gone, so it captures a
    // reference it can test, not `container` itself. A lost berth counts as no time left.
    _timer->Start([berth] {
        if (!berth) {
            return Runtime::TimeSpan::FromSeconds(0);
        }
        // Read anew at each call, so a changed interval shows at once. With 1200 s and 300 passed
        // it gives 900; with 1300 passed the maximum holds it at 0, not -100.
        const TimeContainer& delivery = berth->Container();
        return Runtime::TimeSpan::FromSeconds(
            std::max(0.0, delivery.Interval() - delivery.Timer()));
    });
}

void ShipWaitingButton::OnClicked() {
    if (Container() != nullptr) {
        Container()->OnTimerButtonClicked();
    }
}

Engine::Ref<GetOnBoatButton> GetOnBoatButton::Create(Engine::Ref<Engine::Component> owner,
                                                     GetOnBoatHandler& handler,
                                                     Engine::Ref<Engine::SceneObject> anchor) {
    Engine::Ref<GetOnBoatButton> button = TakeButton<GetOnBoatButtonFactory>();
    if (button) {
        // The handler is a plain pointer that cannot tell whether its object still lives. `owner`
        // stands guard for it and so must not outlive the handler.
        button->_owner = std::move(owner);
        button->_handler = &handler;
        button->Initialize(std::move(anchor));
    }
    return button;
}

void GetOnBoatButton::OnDisable() {
    _owner = {};
    _handler = nullptr;
    WorldControlButton::OnDisable();
}

void GetOnBoatButton::OnClicked() {
    // Both are tested: the owner may have been destroyed, and OnDisable clears the two.
    if (_owner && _handler != nullptr) {
        _handler->GetOnBoat();
    }
}

Engine::Ref<FishLock> FishLock::Create(int level, Engine::Ref<Engine::SceneObject> anchor) {
    Engine::Ref<FishLock> label = TakeButton<FishLockFactory>();
    if (label) {
        // The text is optional and is written before Initialize, so the label has its level by the
        // time it is anchored.
        if (label->_text) {
            label->_text->SetText(std::to_string(level));
        }
        label->Initialize(std::move(anchor));
    }
    return label;
}

// Every kind other than Waiting gets the reward button, so a new kind needs its own branch. The
// result is null when the factory is absent.
std::shared_ptr<IWorldControlButton> CreateShipControl(ShipButton kind,
                                                       TradePortOrderContainer& berth) {
    if (kind == ShipButton::Waiting) {
        return Handle(ShipWaitingButton::Create(berth));
    }
    return Handle(ShipRewardButton::Create(berth));
}

std::shared_ptr<IWorldControlButton> CreateFishLockControl(Engine::Transform& fish, int level) {
    return Handle(FishLock::Create(level, fish.SceneObject()));
}

RUNTIME_RECORD_CONVERSIONS(FishLock)
ENGINE_COMPONENT_TYPE(FishLock)
RUNTIME_RECORD_CONVERSIONS(ShipRewardButton)
ENGINE_COMPONENT_TYPE(ShipRewardButton)
RUNTIME_RECORD_CONVERSIONS(ShipWaitingButton)
ENGINE_COMPONENT_TYPE(ShipWaitingButton)
RUNTIME_RECORD_CONVERSIONS(GetOnBoatButton)
ENGINE_COMPONENT_TYPE(GetOnBoatButton)
RUNTIME_RECORD_CONVERSIONS(GetOnBoatButtonFactory)
ENGINE_COMPONENT_TYPE(GetOnBoatButtonFactory)
RUNTIME_RECORD_CONVERSIONS(ShipRewardButtonFactory)
ENGINE_COMPONENT_TYPE(ShipRewardButtonFactory)
RUNTIME_RECORD_CONVERSIONS(ShipWaitingButtonFactory)
ENGINE_COMPONENT_TYPE(ShipWaitingButtonFactory)

void RegisterWorldControlButtonsComponentTypes() {
    using Engine::ComponentTypes;
    // Buttons and factories are both registered, since TakeButton reaches a button only through
    // the instance of its factory.
    ComponentTypes::Register<FishLock>();
    ComponentTypes::Register<FishLockFactory>();
    ComponentTypes::Register<ShipRewardButton>();
    ComponentTypes::Register<ShipRewardButtonFactory>();
    ComponentTypes::Register<ShipWaitingButton>();
    ComponentTypes::Register<ShipWaitingButtonFactory>();
    ComponentTypes::Register<GetOnBoatButton>();
    ComponentTypes::Register<GetOnBoatButtonFactory>();
}

}  // namespace Game
