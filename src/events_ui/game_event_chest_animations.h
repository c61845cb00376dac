#pragma once

// The flying chest of the event's product preview:
// - `GameEventChestAnimationsController` plays the chest's fly-in on its movement animator and,
//   at the end of the fly-in, hands the chest to its idle animator;
// - `GameEventChestAnimationEventInvoker` sits on the movement animator's object and relays the
//   clip's "InvokeEvent" (the end of a fly-in) to the controller;
// - `GameEventChestVfxController` moves the chest's effect out of the 3D picture onto the UI.

#include <string_view>
#include <tuple>
#include <utility>

#include "platform/engine/animator.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Game {

class GameEventChestAnimationEventInvoker final : public Engine::Behaviour,
                                                  public Engine::IAnimationEventReceiver {
public:
    Runtime::Event<> AnimationEventInvoked;

    void InvokeEvent() { AnimationEventInvoked.Raise(); }

    bool ReceiveAnimationEvent(std::string_view function) override;
};

RUNTIME_TYPE_NAME(GameEventChestAnimationEventInvoker, "Game.GameEventChestAnimationEventInvoker");

class GameEventChestAnimationsController final : public Engine::Behaviour {
public:
    static constexpr std::string_view kFlyInTrigger = "FlyIn";
    static constexpr std::string_view kFlyOutTrigger = "FlyOut";

    void SetAnimators(Engine::Ref<Engine::Animator> movement, Engine::Ref<Engine::Animator> idle) {
        _movementAnimator = std::move(movement);
        _idleAnimator = std::move(idle);
    }

    // Flies the chest in; once the fly-in ends the idle animation takes over. A fly-in asked
    // again before the first has ended waits for the same end, once.
    void FlyIn();
    void FlyOut();

    template <class Self = GameEventChestAnimationsController>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_movementAnimator", &Self::_movementAnimator),
                          Field("_idleAnimator", &Self::_idleAnimator)};
    }

protected:
    void OnDestroy() override;

private:
    void OnFlyInEnded();

    Engine::Ref<Engine::Animator> _movementAnimator;
    Engine::Ref<Engine::Animator> _idleAnimator;

    Runtime::ScopedSubscription _flyInEnd;
};

RUNTIME_TYPE_NAME(GameEventChestAnimationsController, "Game.GameEventChestAnimationsController");

class GameEventChestVfxController final : public Engine::Behaviour {
public:
    void SetVfx(Engine::Ref<Engine::SceneObject> vfx) { _vfx = std::move(vfx); }

    // Puts the effect under `root` where it stands, less `offset`, flat on the root's plane and
    // on the UI layer with all its children. Nothing without an effect or a root.
    void MoveTo(Engine::Transform* root, const Engine::Vector3& offset);

    template <class Self = GameEventChestVfxController>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_vfx", &Self::_vfx)};
    }

private:
    Engine::Ref<Engine::SceneObject> _vfx;
};

RUNTIME_TYPE_NAME(GameEventChestVfxController, "Game.GameEventChestVfxController");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventChestAnimationsController);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventChestAnimationsController);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventChestVfxController);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventChestVfxController);

}  // namespace Game
