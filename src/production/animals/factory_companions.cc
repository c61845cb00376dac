#include "production/animals/factory_companions.h"

#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"
#include "production/animals/farm_animal.h"

namespace Game {

// --- AnimationObjectsFactoryToggle

void AnimationObjectsFactoryToggle::OnEnable() {
    _factory = SceneObject()->GetComponent<BaseProcessingFactory>();
    if (_factory) {
        _factory->OnStartProcess.Add(this, &AnimationObjectsFactoryToggle::OnProcessingStart);
        _factory->OnFinishedProcess.Add(this, &AnimationObjectsFactoryToggle::OnProcessingFinish);
    }
    ToggleAnimationObjects(false);
}

void AnimationObjectsFactoryToggle::OnDisable() {
    if (_factory.IsSet()) {
        _factory->OnStartProcess.Remove(this, &AnimationObjectsFactoryToggle::OnProcessingStart);
        _factory->OnFinishedProcess.Remove(this,
                                           &AnimationObjectsFactoryToggle::OnProcessingFinish);
    }
}

void AnimationObjectsFactoryToggle::ToggleAnimationObjects(bool isOn) {
    for (const Engine::Ref<Engine::SceneObject>& object : _animationToggleObjects) {
        if (object) {
            object->SetActive(isOn);
        }
    }
}

// --- OnFactoryProcessedAnimalSpawn

void OnFactoryProcessedAnimalSpawn::OnEnable() {
    _factory = SceneObject()->GetComponent<BaseProcessingFactory>();
    if (_factory) {
        _factory->OnFinishedProcess.Add(this, &OnFactoryProcessedAnimalSpawn::OnProcessingFinish);
    }
}

void OnFactoryProcessedAnimalSpawn::OnDisable() {
    if (_factory.IsSet()) {
        _factory->OnFinishedProcess.Remove(this,
                                           &OnFactoryProcessedAnimalSpawn::OnProcessingFinish);
    }
}

void OnFactoryProcessedAnimalSpawn::OnProcessingFinish() {
    const Engine::Vector3 position =
        _finishPoint ? _finishPoint->Transform().Position() : Transform().Position();
    if (const Engine::Ref<AIFarmAnimal> animal =
            AIFarmAnimal::Create(_animalToSpawn, position, Engine::Quaternion::Identity(), true)) {
        animal->TryGrow(false);
    }
}

}  // namespace Game
