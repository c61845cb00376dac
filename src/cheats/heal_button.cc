/*
 * Keeps a potion count in step with the player's storage and spends potions to heal the hero.
 * Awake subscribes to clicks, storage updates and attacks, and takes the first count; later
 * changes arrive through OnResourceUpdated and end in SetCount, which refreshes counter and
 * visibility. Attacks drive the flare from the hero's health and the same count.
 */
#include "cheats/heal_button.h"

#include <memory>
#include <utility>

#include "cheats/hero_cheats.h"
#include "hud/ui_flare_fx.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/ui_text.h"
#include "player/character_health.h"
#include "player/player_character.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "world/location.h"

namespace Game {
namespace {

const std::string& PlayerStorageId() {
    static const std::string id(PlayerStorage::kPlayerStorageId);
    return id;
}

Engine::Ref<CharacterHealth> HeroHealth() {
    // Without a spawned hero the result is an empty reference, which Heal takes as nothing to do.
    const auto hero = SpawnedHero();
    return hero ? hero->Health() : Engine::Ref<CharacterHealth>();
}

}  // namespace

void HealButton::Awake() {
    if (_button) {
        _click = _button->OnClick.Subscribe(this, &HealButton::Heal);
    }
    if (const auto storage = CurrentSaveArea<ResourceStorageArea>()) {
        _resourceUpdates = storage->SubscribeResourceUpdates(PlayerStorageId(), this,
                                                             &HealButton::OnResourceUpdated);
        // Updates report changes only, so the count already in storage is read once here.
        SetCount(storage->GetResource(PlayerStorageId(), ResourceType::HealthPotion));
    }
    _attacked = PlayerCharacter::Attacked().Subscribe(this, &HealButton::OnPlayerCharacterAttacked);
}

void HealButton::Start() {
    StartRoutine(ShowWhenSpawned());
}

void HealButton::OnDestroy() {
    _click = {};
    _attacked = {};
    _resourceUpdates.clear();
}

Engine::Routine HealButton::ShowWhenSpawned() {
    // Location::Instance() is used only after this wait, once the player has spawned.
    co_yield Engine::WaitUntil{[] {
        return Location::WasPlayerSpawned();
    }};
    if (_button) {
        _button->SceneObject()->SetActive(!Location::Instance()->IsRaidHub());
    }
}

void HealButton::SetCount(std::int32_t count) {
    _count = count;
    if (_counter) {
        _counter->SetText(std::to_string(count));
        _counter->SetColor(count > 0 ? Engine::Color::White() : _zeroColor);
    }
    const auto storage = CurrentSaveArea<ResourceStorageArea>();
    if (storage && _button) {
        // Visibility follows the collected types and not the count, so a player who has drunk the
        // last potion still sees the button, with a zero.
        _button->SceneObject()->SetActive(storage->GetUniqueResourceTypes(PlayerStorageId())
                                              .contains(ResourceType::HealthPotion));
    }
}

void HealButton::Heal() {
    const auto health = HeroHealth();
    // All checks come before the heal, so a tap at full health costs no potion.
    if (!health || _count <= 0 || health->IsHealthFull()) {
        return;
    }
    health->Heal(1);
    if (const auto storage = CurrentSaveArea<ResourceStorageArea>()) {
        // _count is not lowered here; it changes when the storage's update reaches
        // OnResourceUpdated.
        storage->RemoveResource(PlayerStorageId(), ResourceType::HealthPotion, 1, Placement);
    }
}

void HealButton::OnResourceUpdated(ResourceType type, int count, int, const std::string&) {
    if (type == ResourceType::HealthPotion) {
        SetCount(count);
    }
}

void HealButton::OnPlayerCharacterAttacked(CharacterHealth& health) {
    if (!_flareFx || !_flareFx->SceneObject()->ActiveInHierarchy()) {
        return;
    }
    const float value = health.NormalizedValue();
    // The gap between the bounds keeps the flare from flickering: 0.19 starts it, 0.22 leaves it
    // as it is, and 0.25 stops it. The Running checks keep a repeated attack from starting or
    // stopping it twice.
    if (value < FlareStartHealth && !_flareFx->Running() && _count > 0) {
        _flareFx->PlayFx(-1);
    } else if (value >= FlareStopHealth && _flareFx->Running()) {
        _flareFx->StopFx();
    }
}

}  // namespace Game
