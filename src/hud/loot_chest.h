#pragma once

// The chest that the loot screen shows in its 3D scene once bonus loot was granted. The chest's
// own animation plays by itself; the chest turns the opening moment of that animation (its clip's
// event, through the animation event invoker) into its effect and the Opened event, at which the
// screen reveals the loot. The loot screen instantiates it, listens to Opened, then calls
// Initialize and Open; Open listens to the clip once, however often it is called.

#include <tuple>

#include "extensions/core/animation_event_invokers.h"
#include "hud/ui_3d_scene.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class LootChest final : public Engine::Behaviour {
public:
    Runtime::Event<> Opened;

    // The outline shows the scene's picture once the scene has its texture.
    void Initialize();
    void Open();

    void SetParts(Engine::Ref<UI3DScene> scene, Engine::Ref<UI3DSceneOutline> outline,
                  Engine::Ref<Tarn::AnimatorStateMachine::AnimationEventInvoker> invoker,
                  Engine::Ref<Engine::ParticleSystem> vfx) {
        _ui3DScene = std::move(scene);
        _outline = std::move(outline);
        _animationEventInvoker = std::move(invoker);
        _vfx = std::move(vfx);
    }

    template <class Self = LootChest>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_ui3DScene", &Self::_ui3DScene),
                          Field("_outline", &Self::_outline),
                          Field("_animationEventInvoker", &Self::_animationEventInvoker),
                          Field("_vfx", &Self::_vfx)};
    }

protected:
    void OnDestroy() override { _opening = {}; }

private:
    void OnOpened();

    Engine::Ref<UI3DScene> _ui3DScene;
    Engine::Ref<UI3DSceneOutline> _outline;
    Engine::Ref<Tarn::AnimatorStateMachine::AnimationEventInvoker> _animationEventInvoker;
    Engine::Ref<Engine::ParticleSystem> _vfx;
    Runtime::ScopedSubscription _opening;
};

RUNTIME_TYPE_NAME(LootChest, "LootChest")

// The conversions of the chest's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LootChest);
ENGINE_COMPONENT_TYPE_ELSEWHERE(LootChest);

}  // namespace Game
