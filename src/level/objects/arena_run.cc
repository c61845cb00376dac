/*
 * Handles the rewards of an arena run. A killed enemy yields experience and is counted in the
 * save, and a boss also raises the boss count and a global event. The chest opens once, when no
 * enemies are active, then drops its contents, switches on the exit and notifies its listeners.
 */
#include "level/objects/arena_run.h"

#include "ai/character/combat_bus_events.h"
#include "ai/enemies/active_enemies.h"
#include "extensions/core/global_event_manager.h"
#include "level/objects/fake_resource.h"
#include "level/objects/world_object_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/saturating_math.h"
#include "production/arena_drop_controller.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "settings/game_settings.h"

namespace Game {

void EnemyKillExperience::Start() {
    if (_health) {
        _killed = _health->Killed.Subscribe(this, &EnemyKillExperience::OnKilled);
    }
}

void EnemyKillExperience::OnKilled(const CharacterHealth::AttackerRef& attacker,
                                   bool respawnAtNearestPoint) {
    (void)attacker;
    (void)respawnAtNearestPoint;
    const int xp = GameSettings::Get().GetEnemyKillXP(_enemyClass);
    if (xp > 0) {
        (void)XPResource::Create(xp, Transform().Position());
    }
    const auto save = CurrentSaveArea<MissionsArea>();
    // An enemy without a type is left out of the statistics but still gives experience and can
    // still count as a boss.
    if (save && _enemyType != AIEnemyType::None) {
        save->AddEnemyKilled(_enemyType, _enemyClass);
    }
    if (_enemyClass != AIEnemyClass::Boss) {
        return;
    }
    // The count's change is what tells the level that its boss is down: its visit ends reported
    // as completed rather than left.
    if (save) {
        // The addition saturates, so a count at the integer limit stays there instead of
        // overflowing.
        save->SetKilledBossCount(Runtime::SafePlus(save->KilledBossCount(), 1));
    }
    if (Tarn::MonoSingleton<Tarn::GlobalEventManager>::IsReady()) {
        Tarn::MonoSingleton<Tarn::GlobalEventManager>::Instance()->RaiseEvent(BossKilledEvent());
    }
}

void ArenaChest::OnBeginInteraction(ResourceCollector& collector) {
    (void)collector;
    // Nothing is marked here, so a chest touched during a fight can be tried again later.
    if (_opened || ActiveEnemies::Any()) {
        return;
    }
    const Engine::Ref<ArenaDropController> drops = ArenaDropController::Instance();
    if (!drops) {
        Runtime::Console::LogError("No ArenaDropController in the scene for the arena chest.");
        return;
    }
    // Set only once the controller is found, so a failed attempt leaves the chest closed, and
    // before the drop, so a repeated call cannot drop twice.
    _opened = true;
    drops->DropChestContents(Transform().Position());
    if (_exit) {
        _exit->SetActive(true);
    }
    Opened.Raise();
}

RUNTIME_RECORD_CONVERSIONS(EnemyKillExperience)
RUNTIME_RECORD_CONVERSIONS(ArenaChest)

void RegisterArenaRunComponentTypes() {
    Engine::ComponentTypes::Register<EnemyKillExperience>();
    Engine::ComponentTypes::Register<ArenaChest>();
}

}  // namespace Game
