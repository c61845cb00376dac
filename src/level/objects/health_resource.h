#pragma once

// A heart pickup (a fake resource of kind Health) that heals the level's hero by the settings'
// HeahthResourceHealValue share of its maximum; it is not ready while the hero is full, so a full
// hero walks over hearts without taking them.

#include "level/objects/fake_resource.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/type_info.h"

namespace Game {

class CharacterHealth;

class HealthResource final : public FakeResource {
public:
    static Engine::Ref<HealthResource> Create(const Engine::Vector3& position);

    // The level's hero's health; none before the level has its hero.
    static CharacterHealth* PlayerCharacterHealth();

    // Ready as a pickup and the hero is not at full health.
    bool IsReadyToCollect() const override;

protected:
    void OnCollected(Engine::Transform& target) override;
};

RUNTIME_TYPE_NAME(HealthResource, "Game.HealthResource");

// The conversions of HealthResource's fields compile once, in health_resource.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HealthResource);

}  // namespace Game
