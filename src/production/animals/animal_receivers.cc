/*
 * Moves animals from the hero's catcher into a building when the hero steps into a trigger zone.
 * One receiver takes a single animal into a storage and keeps trying while the hero stays; the
 * other empties a sack into a factory once per entry. Both ask the catcher what is held, give to
 * the building first and only then tell the catcher to let go.
 */
#include "production/animals/animal_receivers.h"

#include <algorithm>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "production/animals/animals_component_types.h"

namespace Game {

namespace {

// The first fillable building on `object` or one of its parents.
const IFillable* FindFillable(const Engine::SceneObject& object) {
    for (const Engine::Transform* each = &object.Transform(); each != nullptr;
         each = each->Parent()) {
        // The search starts at the object itself, so the nearest building wins over one higher up.
        // The returned pointer does not own it.
        for (const auto& component : each->SceneObject()->Components()) {
            if (const auto* fillable = dynamic_cast<const IFillable*>(component.get())) {
                return fillable;
            }
        }
    }
    return nullptr;
}

}  // namespace

// --- AnimalReceiver

void AnimalReceiver::OnEnable() {
    BehaviourTrigger::OnEnable();
    // Looked up once per enabling, so a later change of parent goes unnoticed until the next one.
    // With no building found, TryReceive refuses everything.
    _fillableFactory = FindFillable(*SceneObject());
}

void AnimalReceiver::OnDisable() {
    // Disabling stopped the routines.
    _receivingRoutine.clear();
    BehaviourTrigger::OnDisable();
}

void AnimalReceiver::OnBeginInteraction(PlayerCharacterAnimalThreat& threat) {
    auto found = _receivingRoutine.find(&threat);
    // Keeps one running routine per hero; an entry whose routine has ended is replaced below.
    if (found != _receivingRoutine.end() && found->second.IsRunning()) {
        return;
    }
    _receivingRoutine[&threat] =
        StartRoutine(ReceivingRoutine(Engine::Ref<PlayerCharacterAnimalThreat>::From(&threat)));
}

void AnimalReceiver::OnEndInteraction(PlayerCharacterAnimalThreat& threat) {
    auto found = _receivingRoutine.find(&threat);
    if (found != _receivingRoutine.end()) {
        StopRoutine(found->second);
        _receivingRoutine.erase(found);
    }
}

Engine::Routine AnimalReceiver::ReceivingRoutine(Engine::Ref<PlayerCharacterAnimalThreat> threat) {
    // The first attempt comes at once, later ones after each interval. The loop ends by itself
    // when the hero is gone.
    while (threat) {
        if (TryReceive(*threat, _resourceTypes) && _factory) {
            _factory->SetTrigger(ResourceProcessingFactoryAction::InputResource);
        }
        co_yield Engine::WaitForSeconds{ReceiveInterval};
    }
}

bool AnimalReceiver::TryReceive(PlayerCharacterAnimalThreat& threat,
                                const std::vector<ResourceType>& types) {
    const Engine::Ref<PlayerAnimalCatcher>& catcher = threat.Catcher();
    if (!catcher || !_resourceStorage || _fillableFactory == nullptr) {
        return false;
    }
    bool received = false;
    for (ResourceType type : types) {
        // AddResource must stay last in this chain because it changes the storage: a wrong type or
        // a closed building has to stop before it.
        if (catcher->IsCharacterHoldingAnimalOfType(type) && _fillableFactory->CanBeFilled()
            && _resourceStorage->AddResource(type, 1) == 1) {
            // The hands are freed only for an animal the storage took.
            catcher->SetDefaultState();
            received = true;
        }
    }
    return received;
}

// --- AnimalSackReciever

void AnimalSackReciever::OnBeginInteraction(PlayerCharacterAnimalThreat& threat) {
    (void)TryReceive(threat, _resourceTypes);
}

bool AnimalSackReciever::TryReceive(PlayerCharacterAnimalThreat& threat,
                                    const std::vector<ResourceType>& types) {
    const Engine::Ref<PlayerAnimalCatcher>& catcher = threat.Catcher();
    if (!catcher || !_processing) {
        return false;
    }
    bool received = false;
    for (ResourceType type : types) {
        if (catcher->IsCharacterHoldingSackOfType(type) && _processing->CanBeFilled()) {
            GetNeeded(*catcher);
            received = true;
        }
    }
    return received;
}

void AnimalSackReciever::GetNeeded(PlayerAnimalCatcher& catcher) {
    const int carried = static_cast<int>(catcher.CoughtAnimals.size());
    // With 2 free places and 4 carried animals this gives 2, and the sack keeps the other 2.
    const int needed = std::min(_processing->GetAvailablePlace(), carried);
    if (needed < 1) {
        // The catcher is told even when nothing was taken, with a count of zero.
        catcher.SendCount(0);
        return;
    }
    int counted = 0;
    for (int i = 0; i < needed; ++i) {
        _processing->AddAnimal();
        ++counted;
    }
    // Sent once after the loop, so the catcher gets the total and not one call per animal.
    catcher.SendCount(counted);
}

RUNTIME_RECORD_CONVERSIONS(AnimalReceiver)
RUNTIME_RECORD_CONVERSIONS(AnimalSackReciever)

void RegisterAnimalReceiversComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<AnimalReceiver>();
    ComponentTypes::Register<AnimalSackReciever>();
}

}  // namespace Game
