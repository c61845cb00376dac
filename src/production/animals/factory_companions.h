#pragma once

// Companions of a processing building (the BaseProcessingFactory on the same object), listening
// to its start and finish events while enabled:
//
// - AnimationObjectsFactoryToggle: shows its objects from a batch's start to its finish.
// - OnFactoryProcessedAnimalSpawn: every finished batch, whatever raised it, puts one farm animal
//   out at the finish point; it regrows its resource and pulses through the catch cooldown first
//   when it uses one.

#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "production/base_processing_factory.h"
#include "settings/ai_animal_type.h"

namespace Game {

class AnimationObjectsFactoryToggle final : public Engine::Behaviour {
public:
    void SetAnimationToggleObjects(std::vector<Engine::Ref<Engine::SceneObject>> objects) {
        _animationToggleObjects = std::move(objects);
    }

    void ToggleAnimationObjects(bool isOn);

    template <class Self = AnimationObjectsFactoryToggle>
    static constexpr auto Fields() {
        return std::tuple{
            Runtime::Field("_animationToggleObjects", &Self::_animationToggleObjects)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnProcessingStart() { ToggleAnimationObjects(true); }

    void OnProcessingFinish() { ToggleAnimationObjects(false); }

    std::vector<Engine::Ref<Engine::SceneObject>> _animationToggleObjects;
    Engine::Ref<BaseProcessingFactory> _factory;
};

class OnFactoryProcessedAnimalSpawn final : public Engine::Behaviour {
public:
    AIAnimalType AnimalToSpawn() const { return _animalToSpawn; }

    void SetAnimalToSpawn(AIAnimalType type) { _animalToSpawn = type; }

    void SetFinishPoint(Engine::Ref<Engine::SceneObject> point) { _finishPoint = std::move(point); }

    template <class Self = OnFactoryProcessedAnimalSpawn>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_animalToSpawn", &Self::_animalToSpawn),
                          Field("_finishPoint", &Self::_finishPoint)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnProcessingFinish();

    AIAnimalType _animalToSpawn = AIAnimalType::Sheep;
    Engine::Ref<Engine::SceneObject> _finishPoint;
    Engine::Ref<BaseProcessingFactory> _factory;
};

RUNTIME_TYPE_NAME(AnimationObjectsFactoryToggle, "Game.AnimationObjectsFactoryToggle");
RUNTIME_TYPE_NAME(OnFactoryProcessedAnimalSpawn, "Game.OnFactoryProcessedAnimalSpawn");

}  // namespace Game
