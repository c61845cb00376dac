#pragma once

// Zone elements that appear one at a time per island zone and come back after their period,
// with their managers (the cycle is IslandDropManager's):
// - BigTree: a big tree's emitter; used up, it leaves its zone empty and is gone a second of
//   game time later.
// - ResourceHole: a dig hole; used up, it leaves its zone empty but stays. A hole outside every
//   zone is always there and never recorded.
// - AnimalSpawnPoint: switched on, it makes a farm animal of one of its types; the animal's
//   return to its pool leaves the zone empty. Switching it off leaves an animal that exists.
// An element enabled again (its zone unlocked) asks its manager to fill the uncleared zones at
// once.

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/base_resource_emitter.h"
#include "production/island_drop_manager.h"
#include "settings/ai_animal_type.h"
#include "world/zone.h"

namespace Game {

class ResourceCollector;

// What BigTree and ResourceHole share: an emitter whose object is the element's presence, and
// the record its exhaustion clears.
template <class T>
class EmitterZoneElement : public ZoneElement<T> {
public:
    bool Active() const override { return _emitter && _emitter->SceneObject()->ActiveSelf(); }

    void SetActive(bool value) override {
        if (_emitter) {
            _emitter->SceneObject()->SetActive(value);
        }
    }

    const Engine::Ref<BaseResourceEmitter>& Emitter() const { return _emitter; }

    void SetEmitter(Engine::Ref<BaseResourceEmitter> emitter) { _emitter = std::move(emitter); }

    template <class Self = EmitterZoneElement>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<ZoneElement<T>, Self>(),
                              std::tuple{Runtime::Field("_emitter", &Self::_emitter)});
    }

protected:
    void OnEnable() override {
        ZoneElement<T>::OnEnable();
        if (_emitter) {
            _subscribed = _emitter;
            _emitterCollected =
                _subscribed->Collected.Subscribe(this, &EmitterZoneElement::OnEmitterCollected);
        }
    }

    void OnDisable() override {
        ZoneElement<T>::OnDisable();
        _emitterCollected.Reset();
        _subscribed = nullptr;
    }

    // Clears the zone's slot in `record` when the element lies in a zone.
    void ClearZoneSlot(IslandZoneUpdateContainer* record) {
        Engine::Ref<Game::Zone> zone = this->Zone();
        if (zone && record != nullptr) {
            record->ClearActiveElement(zone->Id(), this->Id());
        }
    }

    virtual void OnExhausted() = 0;

private:
    void OnEmitterCollected(BaseResourceEmitter& /*emitter*/, ResourceCollector& /*collector*/) {
        OnExhausted();
    }

    Engine::Ref<BaseResourceEmitter> _emitter;
    // The emitter whose event holds the handler, kept so that it is removed from that one.
    Engine::Ref<BaseResourceEmitter> _subscribed;
    Runtime::ScopedSubscription _emitterCollected;
};

class BigTree final : public EmitterZoneElement<BigTree> {
public:
    // Seconds of game time between the tree being used up and its disappearance.
    static constexpr float kHideDelay = 1;

protected:
    void OnEnableAgain() override;
    void OnExhausted() override;

private:
    Engine::Routine HideAfterDelay();
};

RUNTIME_TYPE_NAME(BigTree, "Game.BigTree")

class ResourceHole final : public EmitterZoneElement<ResourceHole> {
public:
    const Engine::Ref<BaseResourceEmitter>& HoleEmitter() const { return Emitter(); }

protected:
    void Awake() override;
    void OnEnableAgain() override;
    void OnExhausted() override;
};

RUNTIME_TYPE_NAME(ResourceHole, "Game.ResourceHole")

class AnimalSpawnPoint final : public ZoneElement<AnimalSpawnPoint> {
public:
    void SetActive(bool value) override;

    void SetAnimalTypes(std::vector<AIAnimalType> types) { _animalTypes = std::move(types); }

    template <class Self = AnimalSpawnPoint>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<ZoneElement, Self>(),
                              std::tuple{Runtime::Field("_animalTypes", &Self::_animalTypes)});
    }

private:
    void CreateAnimal();
    void OnAnimalReturned();

    std::vector<AIAnimalType> _animalTypes;
};

RUNTIME_TYPE_NAME(AnimalSpawnPoint, "Game.AnimalSpawnPoint")

class BigTreeManager final : public IslandDropManager<BigTreeManager, BigTree> {
protected:
    float GetRespawnTime() override;
    IslandZoneUpdateContainer* GetZoneUpdateContainer() override;
    std::vector<BigTree*> GetAvailableElements(const Game::Zone& zone) override;
};

RUNTIME_TYPE_NAME(BigTreeManager, "Game.BigTreeManager")

class ResourceHoleManager final : public IslandDropManager<ResourceHoleManager, ResourceHole> {
protected:
    float GetRespawnTime() override;
    IslandZoneUpdateContainer* GetZoneUpdateContainer() override;
    std::vector<ResourceHole*> GetAvailableElements(const Game::Zone& zone) override;
};

RUNTIME_TYPE_NAME(ResourceHoleManager, "Game.ResourceHoleManager")

class AnimalManager final : public IslandDropManager<AnimalManager, AnimalSpawnPoint> {
protected:
    void OnEnable() override;
    float GetRespawnTime() override;
    IslandZoneUpdateContainer* GetZoneUpdateContainer() override;
    std::vector<AnimalSpawnPoint*> GetAvailableElements(const Game::Zone& zone) override;
};

RUNTIME_TYPE_NAME(AnimalManager, "Game.AnimalManager")

}  // namespace Game
