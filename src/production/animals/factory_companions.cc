/*
 * Lets things around a processing building react to its work. Two of the components look up the
 * factory on their own object when enabled, listen to its events and drop the subscriptions when
 * disabled: one switches objects on and off, the other spawns an animal after a finished run. The
 * third is an actor in a pen, driven by two routines that share the current action. DoAction()
 * stores the action and waits for it to read StopWork, while BehaviourRoutine() watches it and
 * plays the matching behaviour.
 */
#include "production/animals/factory_companions.h"

#include <algorithm>
#include <limits>

#include "platform/engine/component_types.h"
#include "platform/engine/mathf.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "production/animals/ai_animal.h"
#include "production/animals/animals_component_types.h"
#include "production/animals/farm_animal.h"
#include "production/animals/farms.h"
#include "settings/game_settings.h"
#include "settings/healing_and_animal_settings.h"

namespace Game {

// --- AnimationObjectsFactoryToggle

void AnimationObjectsFactoryToggle::OnEnable() {
    _factory = SceneObject()->GetComponent<BaseProcessingFactory>();
    if (_factory) {
        _processingStarted = _factory->OnStartProcess.Subscribe(
            this, &AnimationObjectsFactoryToggle::OnProcessingStart);
        _processingFinished = _factory->OnFinishedProcess.Subscribe(
            this, &AnimationObjectsFactoryToggle::OnProcessingFinish);
    }
    // Stands outside the check, so the objects are switched off even when there is no factory to
    // listen to.
    ToggleAnimationObjects(false);
}

void AnimationObjectsFactoryToggle::OnDisable() {
    _processingStarted.Reset();
    _processingFinished.Reset();
}

void AnimationObjectsFactoryToggle::ToggleAnimationObjects(bool isOn) {
    for (const Engine::Ref<Engine::SceneObject>& object : _animationToggleObjects) {
        // Entries left empty in the list are skipped.
        if (object) {
            object->SetActive(isOn);
        }
    }
}

// --- OnFactoryProcessedAnimalSpawn

void OnFactoryProcessedAnimalSpawn::OnEnable() {
    _factory = SceneObject()->GetComponent<BaseProcessingFactory>();
    if (_factory) {
        _processingFinished = _factory->OnFinishedProcess.Subscribe(
            this, &OnFactoryProcessedAnimalSpawn::OnProcessingFinish);
    }
}

void OnFactoryProcessedAnimalSpawn::OnDisable() {
    _processingFinished.Reset();
}

void OnFactoryProcessedAnimalSpawn::OnProcessingFinish() {
    const Engine::Vector3 position =
        _finishPoint ? _finishPoint->Transform().Position() : Transform().Position();
    // Creation may yield nothing, in which case the finished run simply brings no animal.
    if (const Engine::Ref<AIFarmAnimal> animal =
            AIFarmAnimal::Create(_animalToSpawn, position, Engine::Quaternion::Identity(), true)) {
        animal->TryGrow(false);
    }
}

// --- AIFluffyFactoryActor

namespace {

constexpr float kCompanionMinDistance = 0.00001f;

// Directions too short to normalise become zero, which MoveTo() reads as no direction to face.
Engine::Vector3 UnitOrZero(const Engine::Vector3& vector) {
    return vector.Magnitude() < kCompanionMinDistance ? Engine::Vector3{} : vector.Normalized();
}

}  // namespace

// A delivery returns at once and leaves the running action untouched. Any other action replaces
// the current one and holds the caller until StopWork is set; passing StopWork itself meets that
// condition from the start.
Engine::Routine AIFluffyFactoryActor::DoAction(ResourceProcessingFactoryAction action) {
    if (action == ResourceProcessingFactoryAction::InputResource) {
        co_return;  // nothing in the pen answers a delivery
    }
    _action = action;
    co_yield Engine::WaitUntil{[this] {
        return Is(ResourceProcessingFactoryAction::StopWork);
    }};
}

void AIFluffyFactoryActor::OnEnable() {
    StartRoutine(BehaviourRoutine());
}

Engine::Routine AIFluffyFactoryActor::BehaviourRoutine() {
    // An agent can only be moved once it is on the mesh; an actor without one starts right away.
    co_yield Engine::WaitUntil{[this] {
        return !_agent || _agent->IsOnNavMesh();
    }};
    while (true) {
        co_yield Conditional(
            *this, [this] { return Is(ResourceProcessingFactoryAction::StopWork); }, Idle());
        co_yield Conditional(
            *this, [this] { return Is(ResourceProcessingFactoryAction::StartWork); },
            FactoryAction(_eatPose, "Eat"));
        co_yield Conditional(
            *this, [this] { return Is(ResourceProcessingFactoryAction::Process); },
            FactoryAction(_producePose, "Produce"));
        // Gives up the frame after each round, so a round in which no condition holds cannot spin
        // forever within one frame.
        co_yield nullptr;
    }
}

Engine::Routine AIFluffyFactoryActor::Idle() {
    // Without bounds the pen shrinks to the point where the actor stands when idling begins.
    const Engine::Bounds pen =
        _bounds ? _bounds->Bounds() : Engine::Bounds{Transform().Position(), {}};
    // Has no exit of its own; it relies on the Conditional around it to end it when the action
    // changes.
    while (true) {
        const Engine::Vector3 target = AnimalFarmManager::GetRandomInBounds(pen);
        co_yield MoveTo(target, UnitOrZero(target - Transform().Position()));
        co_yield Engine::WaitForSeconds{Engine::Random::Range(3.0f, 5.0f)};
    }
}

// Without a pose the actor performs the action where it stands.
Engine::Routine AIFluffyFactoryActor::FactoryAction(Engine::Ref<Engine::SceneObject> pose,
                                                    std::string_view trigger) {
    if (pose) {
        co_yield MoveTo(pose->Transform().Position(), pose->Transform().Forward());
    }
    if (_animator) {
        _animator->SetTrigger(trigger);
    }
    co_yield Engine::WaitForSeconds{ActionSeconds};
    SwitchToIdle();
}

// Walks in a straight line over a time fixed at the start. A distance of 4 at speed 2 takes 2
// seconds, so a frame of 0.1 seconds adds 0.05 to t.
Engine::Routine AIFluffyFactoryActor::MoveTo(Engine::Vector3 position, Engine::Vector3 direction) {
    const GameSettings::AnimalDescriptor* descriptor =
        GameSettings::Get().GetAnimalDescriptor(AIAnimalType::Fluffy);
    const float speed = descriptor != nullptr ? descriptor->WalkingSpeed() : 0;
    if (_animator) {
        _animator->SetSpeed(1);
    }
    const Engine::Vector3 start = Transform().Position();
    // Without a walking speed the actor is there at once.
    const float duration = speed > 0 ? std::max(Engine::Vector3::Distance(start, position) / speed,
                                                std::numeric_limits<float>::min())
                                     : std::numeric_limits<float>::min();
    // The duration is never zero, so the division below is always defined; with the tiny minimum,
    // the first frame with any time in it takes t past 1.
    float t = 0;
    while (t < 1) {
        t += Engine::Time::DeltaTime() / duration;
        // Measured from where the actor is now to where it should be on the line, so a move the
        // mesh cut short is made up in the next frame.
        const Engine::Vector3 step =
            start + (position - start) * Engine::Mathf::Clamp01(t) - Transform().Position();
        if (_agent && _agent->IsOnNavMesh()) {
            _agent->Move(step);
        } else {
            Transform().SetPosition(Transform().Position() + step);
        }
        // Fully turned after the first tenth of the walk.
        const Engine::Vector3 forward =
            UnitOrZero(Engine::Vector3::Lerp(Transform().Forward(), UnitOrZero({step.x, 0, step.z}),
                                             Engine::Mathf::Clamp01(10 * t)));
        // With no horizontal step the blend fades to zero, and the actor then keeps the facing it
        // has.
        if (forward.SqrMagnitude() > 0) {
            Transform().SetForward(forward);
        }
        // The last step does not wait, so the final facing and the stop come in the same frame as
        // the arrival.
        if (t < 1) {
            co_yield nullptr;
        }
    }
    if (direction.SqrMagnitude() > 0) {
        Transform().SetForward(direction);
    }
    if (_animator) {
        _animator->SetSpeed(0);
    }
    // Even an instant move takes one frame, which keeps callers that loop over it from running on
    // without a pause.
    co_yield nullptr;
}

RUNTIME_RECORD_CONVERSIONS(AnimationObjectsFactoryToggle)
RUNTIME_RECORD_CONVERSIONS(OnFactoryProcessedAnimalSpawn)
RUNTIME_RECORD_CONVERSIONS(AIFluffyFactoryActor)

void RegisterFactoryCompanionsComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<AnimationObjectsFactoryToggle>();
    ComponentTypes::Register<OnFactoryProcessedAnimalSpawn>();
    ComponentTypes::Register<AIFluffyFactoryActor>();
}

}  // namespace Game
