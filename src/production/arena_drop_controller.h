#pragma once

// What arena and boss chests and killed bosses lay on the ground.
//
// ArenaDropController empties a chest: the glyphs gathered in "ArenaStorage" decide the reward
// (ascension spheres, a rune set, orb shards), each drop 0.1 s after the previous one. The first
// chest of a save also lays out the default arena weapon and everything its ascension costs, for
// the ascension tutorial. The glyphs read at the start are spent at the end. Chests run one at a
// time: a chest opened while another pays out waits for it and then reads the glyphs left, so
// two chests never pay for the same glyphs.
//
// BossEnemyDropController drops a boss's loot, one set after another, around the boss.

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/framework/singleton.h"
#include "platform/engine/routine.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_set.h"
#include "resources/resource_type.h"
#include "settings/game_settings_fwd.h"

namespace Game {

class EquipmentItem;

using DroppedResources = std::map<ResourceType, int>;

class ArenaDropController final : public Loomwork::Singleton<ArenaDropController> {
public:
    static constexpr const char* Placement = "arena";
    static constexpr float DropInterval = 0.1f;
    static constexpr int kSimulationDraws = 10000;
    static constexpr const char* kSimulationFile = "drop.csv";

    // The equipment ids and the resources of one chest, after it paid out.
    Runtime::Event<const std::vector<std::string>&, const DroppedResources&> OnChestContentDropped;

    // Pays out a chest at `position` as a routine of the controller, after the chests before it.
    void DropChestContents(const Engine::Vector3& position);

    // The inventory's best common weapon for the ascension tutorial: one with an ability attack
    // first, then by its common attack boost; none without a common weapon.
    static std::shared_ptr<EquipmentItem> TryToGetWeaponForAscensionTutorial();

    // Development builds only: 10,000 weighted equipment draws, one line "id, tier, chance" each
    // to "drop.csv" in the working folder (written whole through a temporary file), then a log
    // of the draws per drop chance.
    void DropEquipmentSet();

    // Development builds only: the spheres of 10,000 one-special-glyph rewards, logged per type.
    void DropArenaSet();

private:
    Engine::Routine PayOutChests();
    Engine::Routine ChestRoutine(Engine::Vector3 position);

    std::deque<Engine::Vector3> _chests;
    Engine::RoutineHandle _payingOut;
};

RUNTIME_TYPE_NAME(ArenaDropController, "Game.ArenaDropController")

class BossEnemyDropController final : public Loomwork::Singleton<BossEnemyDropController> {
public:
    // The resources of one boss, after they dropped.
    Runtime::Event<const DroppedResources&> OnResourcesDropped;

    // Each row with its drawn amount; the drops run as a routine, so nothing is returned.
    void DropContents(const Engine::Vector3& position,
                      const std::vector<SettingsRecords::ResourceSpawnAmount>& amounts,
                      const std::string& placement);

    void DropContents(const Engine::Vector3& position, std::vector<ResourceSet> sets,
                      const std::string& placement);

private:
    Engine::Routine DropRoutine(Engine::Vector3 position, std::vector<ResourceSet> sets,
                                std::string placement);
};

RUNTIME_TYPE_NAME(BossEnemyDropController, "Game.BossEnemyDropController")

}  // namespace Game
