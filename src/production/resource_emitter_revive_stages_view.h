#pragma once

// The regrowth of an emitter as a row of stage models (a sapling, a half-grown tree...): shown
// while the emitter grows back, one stage at a time, switching with a squash-and-pop as the
// revival progresses (stage = round-half-even((stages - 1) x progress)).

#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/sequence.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/base_resource_emitter.h"

namespace Game {

class ResourceEmitterReviveStagesView final : public Engine::Behaviour {
public:
    // Seconds of each step of the switch (unscaled).
    static constexpr float kStepTime = 0.15f;

    // The stage shown last.
    int PrevState() const { return _prevState; }

    // Only the stage `stage` is active.
    void UpdateStages(int stage);

    void ShowStagesRoot();
    void HideStagesRoot();

    // Restarts the routine that follows the emitter's progress.
    void StartUpdateStages();

    void UpdateEmitterProgress(float progress);

    void SetParts(Engine::Ref<BaseResourceEmitter> emitter,
                  Engine::Ref<Engine::SceneObject> stagesRoot,
                  std::vector<Engine::Ref<Engine::SceneObject>> stages) {
        _emitter = std::move(emitter);
        _stagesRoot = std::move(stagesRoot);
        _stages = std::move(stages);
    }

    template <class Self = ResourceEmitterReviveStagesView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_emitter", &Self::_emitter),
                          Field("_stagesRoot", &Self::_stagesRoot),
                          Field("_stages", &Self::_stages)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine ProgressRoutine();

    Engine::Ref<BaseResourceEmitter> _emitter;
    Engine::Ref<Engine::SceneObject> _stagesRoot;
    std::vector<Engine::Ref<Engine::SceneObject>> _stages;
    int _prevState = 0;
    Engine::RoutineHandle _reviveRoutine;
    Engine::Sequence _switch;
    Runtime::ScopedSubscription _reviveStarted;
};

RUNTIME_TYPE_NAME(ResourceEmitterReviveStagesView, "Game.ResourceEmitterReviveStagesView")

// The conversions of ResourceEmitterReviveStagesView's fields compile once, in
// resource_emitter_revive_stages_view.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceEmitterReviveStagesView);

}  // namespace Game
