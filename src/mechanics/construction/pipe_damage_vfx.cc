/*
 * Makes the particle effect that shows a pipe piece's damage and switches it between stages.
 * Create asks the factory for the template matching shape and liquid, then Initialize poses it,
 * notes the chain's start id and picks the first stage. Later stage changes come from outside
 * through SetStage.
 */
#include "mechanics/construction/pipe_damage_vfx.h"

#include <algorithm>

#include "mechanics/construction/construction.h"
#include "mechanics/construction/construction_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"

namespace Game {

std::string ToString(const PipeDamageVfxType& key) {
    return Runtime::EnumName(key.constructionType) + " " + Runtime::EnumName(key.flowType);
}

Engine::Ref<PipeDamageVfx> PipeDamageVfx::Create(PipeFlowType flowType, const Construction& piece,
                                                 const std::string& startId) {
    const Engine::Ref<PipeDamageVfxFactory> factory = PipeDamageVfxFactory::Instance();
    Engine::Ref<PipeDamageVfx> effect =
        factory ? factory->Create({piece.Type(), flowType}) : Engine::Ref<PipeDamageVfx>();
    if (effect) {
        effect->Initialize(piece, startId);
    }
    return effect;
}

void PipeDamageVfx::Initialize(const Construction& piece, const std::string& startId) {
    const Engine::Transform& pose = piece.Transform();
    Transform().SetPosition(pose.Position());
    // Rebuilding the rotation from the forward axis drops a straight pipe's roll about that axis,
    // so its effect stays upright.
    Transform().SetRotation(
        piece.Type() == ConstructionType::IPipe
            ? Engine::Quaternion::LookRotation(pose.Forward(), Engine::Vector3::Up())
            : pose.Rotation());
    _start = startId;
    // A piece without an emitter reads as undamaged.
    SetStage(piece.Emitter() ? piece.Emitter()->DamagePartIndex()
                             : static_cast<int>(_stages.size()) - 1);
}

void PipeDamageVfx::SetStage(int index) {
    const int count = static_cast<int>(_stages.size());
    // Without stages the clamp below would have an upper bound under its lower one, so the method
    // leaves `_stage` as it is.
    if (count < 1) {
        return;
    }
    // With three stages, 5 becomes 2 and -1 becomes 0. An empty slot may be chosen too: `_stage`
    // then names it and no effect plays.
    _stage = std::clamp(index, 0, count - 1);
    for (int each = 0; each < count; ++each) {
        const Engine::Ref<Engine::ParticleSystem>& stage = _stages[static_cast<std::size_t>(each)];
        if (!stage) {
            continue;
        }
        stage->SceneObject()->SetActive(each == _stage);
        if (each == _stage) {
            stage->Play();
        } else {
            stage->Stop();
        }
    }
}

RUNTIME_RECORD_CONVERSIONS(PipeDamageVfxType)
RUNTIME_RECORD_CONVERSIONS(PipeDamageVfx)
RUNTIME_RECORD_CONVERSIONS(PipeDamageVfxFactory)

void RegisterPipeDamageVfxComponentTypes() {
    Engine::ComponentTypes::Register<PipeDamageVfx>();
    Engine::ComponentTypes::Register<PipeDamageVfxFactory>();
}

}  // namespace Game
