/*
 * Runs the enemies of one zone and switches the zone's objects once they are dead. OnEnable stores
 * the expected number of enemies in the save, then either creates and listens to them or, while
 * the zone is locked, turns them off. A death arrives through Killed, is recorded in the save's
 * container, and the kill that completes the set restores the hero and switches the objects.
 * Progress is read back from that container, so an enemy killed on an earlier visit stays dead.
 */
#include "level/objects/island_enemy_set.h"

#include <algorithm>
#include <memory>

#include "level/objects/world_object_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/random.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "player/player_character.h"
#include "player/player_services.h"
#include "production/limited_resource_receiver_base.h"
#include "save/caves_area.h"
#include "save/current_save.h"
#include "world/custom_vfx_type.h"
#include "world/location.h"

namespace Game {

namespace {

// Compares addresses, so an enemy matches just its own entry and not another with the same id.
bool Contains(const std::vector<Engine::Ref<IslandEnemy>>& list, const IslandEnemy& enemy) {
    return std::any_of(list.begin(), list.end(),
                       [&](const Engine::Ref<IslandEnemy>& each) { return each.Get() == &enemy; });
}

void PlayPoof(const Engine::SceneObject& object) {
    PlayerServices::Current().CreateVfx(CustomVfxType::FxFirePoof, object.Transform().Position(),
                                        Engine::Quaternion::Identity());
}

// Pops the object's children in (or out) in three random-length steps each, then leaves the
// object in its target state. Tagged with the object, so its tweens can be stopped with it.
void AnimateObject(Engine::SceneObject& object, bool value, bool usePoof) {
    const float start = value ? 0.0f : 1.0f;
    const float steps[2][3] = {{0.85f, 1.1f, 0.0f}, {1.1f, 0.85f, 1.0f}};
    // Showing goes from 0 through 1.1 and 0.85 to 1; hiding goes from 1 through 0.85 and 1.1 to 0.
    // The bounce thus ends exactly on the scale of the target state.
    const float* targets = steps[value ? 1 : 0];
    auto sequence = Engine::Tweens::Sequence();
    sequence.Pause();
    Engine::Transform& root = object.Transform();
    for (int index = 0; index < root.ChildCount(); ++index) {
        Engine::Transform& child = root.GetChild(index);
        child.SetLocalScale({start, start, start});
        // The object has to be active for its children's scaling to be seen, when hiding too; its
        // final state is set on completion.
        object.SetActive(true);
        auto childSequence = Engine::Tweens::Sequence();
        for (int step = 0; step < 3; ++step) {
            // Three steps of 0.1 to 0.4 seconds give each child its own length, between 0.3 and
            // 1.2 seconds.
            childSequence.Append(Engine::TransformTweens::Scale(child, targets[step],
                                                                Engine::Random::Range(0.1f, 0.4f))
                                     .SetId(&object)
                                     .SetTimeMode(Engine::TimeMode::Unscaled));
        }
        if (usePoof) {
            // Runs after this child's last step, so an object with four children puffs four times,
            // at the object's own position. The Ref is checked because the object may be destroyed
            // before then.
            childSequence.AppendCallback(
                [target = Engine::Ref<Engine::SceneObject>::From(&object)] {
                    if (target) {
                        PlayPoof(*target);
                    }
                });
        }
        // Joined sequences run side by side, so the whole one completes with its slowest child.
        sequence.Join(childSequence);
    }
    sequence.SetId(&object)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .OnComplete([target = Engine::Ref<Engine::SceneObject>::From(&object), value] {
            if (target) {
                target->SetActive(value);
            }
        });
    sequence.Play();
}

}  // namespace

// Returns a reference into the current save, so changes made through it are changes to the saved
// state. A current save must exist when this is called.
IslandEnemySetContainer& IslandEnemySet::EnemySetContainer() {
    return CurrentSaveArea<CavesArea>()->GetIslandEnemySet(_entityId ? _entityId->Id() : "");
}

// Enemies may arrive some time after they are asked for. With five spawn points, no buildings and
// two kills saved earlier, the set is ready once three enemies have arrived.
bool IslandEnemySet::IsEnemiesReady() {
    IslandEnemySetContainer& container = EnemySetContainer();
    const auto present = static_cast<std::int32_t>(_enemies.size() + _enemieBuildings.size());
    return present == container.EnemiesCount() - container.KilledEnemyCount()
           || container.AllEnemiesAreKilled();
}

void IslandEnemySet::Unlock() {
    EnemySetContainer().SetUnlocked(true);
}

void IslandEnemySet::Complete() {
    Unlock();
    // Copies: a kill handler may change what the lists hold.
    const auto enemies = _enemies;
    // Listed enemies take the same path as a real death, so the completing one also restores the
    // hero and switches the objects. Their Killed event is not raised here.
    for (const auto& enemy : enemies) {
        if (enemy) {
            OnEnemyKilled(*enemy, _enemies);
        }
    }
    const auto buildings = _enemieBuildings;
    for (const auto& building : buildings) {
        if (building) {
            OnEnemyKilled(*building, _enemieBuildings);
        }
    }
}

void IslandEnemySet::ForceUnlockObjects(bool usePoof, bool animated) {
    // Does nothing until the set is complete. It is the way to switch the objects during a visit
    // when _isManualObjectUnlock holds them back after the last kill.
    if (EnemySetContainer().AllEnemiesAreKilled()) {
        SetObjectsActive(true, usePoof, animated);
    }
}

void IslandEnemySet::OnEnemyKilled(IslandEnemy& enemy) {
    // An enemy in neither list falls to _enemies, where the lookup fails and its death is not
    // recorded.
    OnEnemyKilled(enemy, Contains(_enemieBuildings, enemy) ? _enemieBuildings : _enemies);
}

void IslandEnemySet::OnEnable() {
    IslandEnemySetContainer& container = EnemySetContainer();
    // Stored first, because the container is asked further down whether the whole set is dead.
    container.SetOverallEnemiesCount(
        static_cast<std::int32_t>(_enemySpawnPoints.size() + _enemieBuildings.size()));
    // A set without a gate has nothing to open, so it is unlocked from the start.
    if (!_gate) {
        container.SetUnlocked(true);
    }
    if (container.Unlocked()) {
        if (_enemies.empty()) {
            CreateEnemies();
        } else {
            // Enemies of an earlier enable in this visit are heard again, so their kills count.
            for (const auto& enemy : _enemies) {
                if (enemy && !container.WasEnemyKilled(enemy->EntityIdText())) {
                    Subscribe(*enemy);
                }
            }
        }
        for (const auto& building : _enemieBuildings) {
            if (building) {
                InitializeEnemy(*building);
            }
        }
        if (_gate) {
            _gate->SceneObject()->SetActive(false);
        }
    } else {
        for (const auto& enemy : _enemies) {
            if (enemy) {
                enemy->SceneObject()->SetActive(false);
            }
        }
        for (const auto& building : _enemieBuildings) {
            if (building) {
                building->SetEnemyEnabled(false);
            }
        }
    }
    // Brings the objects in line with the saved state at once, with no effects, since nothing has
    // just happened in front of the player.
    SetObjectsActive(container.AllEnemiesAreKilled(), false, false);
}

void IslandEnemySet::OnDisable() {
    for (const auto& enemy : _enemies) {
        if (enemy) {
            // The enemy stays in its list, which lets the next enable listen to it again.
            Unsubscribe(*enemy);
        }
    }
    for (const auto& building : _enemieBuildings) {
        if (building) {
            Unsubscribe(*building);
        }
    }
}

void IslandEnemySet::CreateEnemies() {
    for (const auto& spawnPoint : _enemySpawnPoints) {
        if (!spawnPoint || EnemySetContainer().WasEnemyKilled(spawnPoint->EntityIdText())) {
            continue;
        }
        // The enemy may arrive later (its content loads first); the set may be gone by then.
        spawnPoint->CreateEnemy(
            [self = Engine::Ref<IslandEnemySet>::From(this)](Engine::Ref<IslandEnemy> enemy) {
                if (!self || !enemy) {
                    return;
                }
                enemy->SetIslandBattleZone(true);
                // The save is asked again on arrival, because its answer may have changed since
                // the enemy was requested.
                if (self->EnemySetContainer().WasEnemyKilled(enemy->EntityIdText())) {
                    enemy->SceneObject()->SetActive(false);
                    return;
                }
                self->_enemies.push_back(enemy);
                // An enemy that arrives while the set is disabled is just listed; the next
                // OnEnable finds it there and subscribes.
                if (self->IsActiveAndEnabled()) {
                    self->Subscribe(*enemy);
                }
            });
    }
}

void IslandEnemySet::InitializeEnemy(IslandEnemy& enemy) {
    enemy.SetIslandBattleZone(true);
    // A building killed earlier is hidden and not listened to, so it cannot report a second death.
    if (EnemySetContainer().WasEnemyKilled(enemy.EntityIdText())) {
        enemy.SceneObject()->SetActive(false);
    } else {
        Subscribe(enemy);
    }
}

void IslandEnemySet::Subscribe(IslandEnemy& enemy) {
    // Keyed by the enemy's address: subscribing again replaces the earlier entry, so one death is
    // not handled twice.
    _enemiesKilled[&enemy] = enemy.Killed.Subscribe(this, &IslandEnemySet::OnEnemyKilled);
}

void IslandEnemySet::Unsubscribe(IslandEnemy& enemy) {
    _enemiesKilled.erase(&enemy);
}

void IslandEnemySet::OnEnemyKilled(IslandEnemy& enemy,
                                   const std::vector<Engine::Ref<IslandEnemy>>& list) {
    IslandEnemySetContainer& container = EnemySetContainer();
    if (Contains(list, enemy)) {
        container.SetEnemyKilled(enemy.EntityIdText());
    }
    // Read after the kill is recorded, so the last enemy's own death completes the set.
    if (!container.AllEnemiesAreKilled()) {
        return;
    }
    if (Location::IsReady()) {
        auto hero = Location::Instance()->PlayerCharacter().As<PlayerCharacter>();
        if (hero) {
            hero->RestoreHealthAndHideHealthBar();
        }
    }
    // With manual unlocking, the objects wait for ForceUnlockObjects or for the next enable.
    if (!_isManualObjectUnlock) {
        SetObjectsActive(true, true, false);
    }
}

void IslandEnemySet::SetObjectsActive(bool value, bool usePoof, bool animated) {
    const auto apply = [&](const std::vector<Engine::Ref<Engine::SceneObject>>& objects,
                           bool target) {
        for (const auto& object : objects) {
            if (!object) {
                continue;
            }
            auto receiver = object->GetComponent<LimitedResourceReceiverBase>();
            // A filled receiver means its purchase is paid, and its object is then left alone in
            // both directions. An object already in the target state is skipped as well, so no
            // effect is played for it again.
            if ((receiver && receiver->IsFull()) || object->ActiveSelf() == target) {
                continue;
            }
            if (animated) {
                // The animation plays its own poofs and sets the final state when it completes, so
                // the immediate switch below must not run.
                AnimateObject(*object, target, usePoof);
                continue;
            }
            object->SetActive(target);
            if (usePoof) {
                PlayPoof(*object);
            }
        }
    };
    // The two lists move in opposite directions: a completed set shows the first and hides the
    // second, an uncompleted one does the reverse.
    apply(_objectsToUnlock, value);
    apply(_objectsToLock, !value);
}

RUNTIME_RECORD_CONVERSIONS(IslandEnemySet)

void RegisterIslandEnemySetComponentTypes() {
    Engine::ComponentTypes::Register<IslandEnemySet>();
}

}  // namespace Game
