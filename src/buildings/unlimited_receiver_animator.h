#pragma once

// The working and producing animation of an order stall: animator triggers for starting,
// stopping and processing, and a squash-and-bounce of the stall's model when an order comes out.
// The stall drives it; every delayed step carries this component as its tween id, so disabling
// it ends a pending stop and a running bounce without their remaining steps.

#include <functional>
#include <tuple>

#include "platform/engine/animator.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class UnlimitedReceiverAnimator final : public Engine::Behaviour {
public:
    static constexpr const char* StartWork = "StartWork";
    static constexpr const char* StopWork = "StopWork";
    static constexpr const char* Process = "Process";
    static constexpr float kStopAfterProcessSeconds = 2;
    static constexpr float kSettleSeconds = 0.15f;

    void Set(Engine::Ref<Engine::Animator> animator, Engine::Ref<Engine::SceneObject> scalePivot) {
        _animator = std::move(animator);
        _scalePivot = std::move(scalePivot);
    }

    void StartWorking();

    void StopWorking();

    // "Process" now, StopWorking 2 s later (unscaled), with or without an animator.
    void StopToProcess();

    // Down to 0.85 times the resting scale, up to 1.1 times, `onCompleteBounce` (may be empty),
    // back to rest in 0.15 s; on unscaled time.
    void AnimateProduce(float scaleDownDuration, float scaleUpDuration,
                        std::function<void()> onCompleteBounce);

    template <class Self = UnlimitedReceiverAnimator>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_animator", &Self::_animator),
                          Field("_scalePivot", &Self::_scalePivot)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetTrigger(const char* name);

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::SceneObject> _scalePivot;
    Engine::Vector3 _initialScale{1, 1, 1};
};

RUNTIME_TYPE_NAME(UnlimitedReceiverAnimator, "Game.UnlimitedReceiverAnimator")

// The conversions of UnlimitedReceiverAnimator's fields compile once, in
// unlimited_receiver_animator.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UnlimitedReceiverAnimator);

}  // namespace Game
