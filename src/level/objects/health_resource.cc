/*
 * Ties a pickup to the hero's health at two moments: the readiness check refuses it while health
 * is full, and collection heals. Both look the hero up afresh through PlayerCharacterHealth, which
 * may return null, so each handles a level without a hero.
 */
#include "level/objects/health_resource.h"

#include "level/objects/world_object_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "player/player_character.h"
#include "settings/game_settings.h"
#include "settings/healing_and_animal_settings.h"
#include "world/location.h"

namespace Game {

Engine::Ref<HealthResource> HealthResource::Create(const Engine::Vector3& position) {
    return FakeResource::Create(FakeResourceType::Health, position, ResourceBehaviourType::Default)
        .As<HealthResource>();
}

CharacterHealth* HealthResource::PlayerCharacterHealth() {
    if (!Location::WasPlayerSpawned()) {
        return nullptr;
    }
    const auto hero = Location::Instance()->PlayerCharacter().As<PlayerCharacter>();
    return hero ? hero->Health().Get() : nullptr;
}

bool HealthResource::IsReadyToCollect() const {
    const CharacterHealth* health = PlayerCharacterHealth();
    // With no hero to ask, the base pickup's own readiness decides.
    return FakeResource::IsReadyToCollect() && (health == nullptr || !health->IsHealthFull());
}

void HealthResource::OnCollected(Engine::Transform& target) {
    // The base class finishes its part of the collection first; the healing is then skipped if
    // there is no hero.
    FakeResource::OnCollected(target);
    if (CharacterHealth* health = PlayerCharacterHealth()) {
        health->Heal(GameSettings::Get().HeahthResourceHealValue());
    }
}

RUNTIME_RECORD_CONVERSIONS(HealthResource)

void RegisterHealthResourceComponentTypes() {
    Engine::ComponentTypes::Register<HealthResource>();
}

}  // namespace Game
