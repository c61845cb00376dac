#pragma once

// The weighted drops of killed enemies, enemy-like emitters and dig holes.
//
// A controller keeps a table of drop actions, each weighted by the chance of its settings row,
// and runs one action per drop, drawn by Helpers::RandomElementByWeight (actions that share a
// weight share that weight's chance: Wood 0.6, Stone 0.3 and Shell 0.3 give Wood 0.6 / 0.9 and
// the other two 0.15 / 0.9 each). An action makes one pile of its resource; a Shell row draws
// again from the shell table. A pile's amount is uniform within the first amount row of its type
// (1 without one). The tables are built once when the controller wakes; a table without rows, or
// whose weights are all 0, drops nothing. Draws use the engine's random generator.
//
// Derived controllers: class ResourceHoleDropController
//     : public ResourceDropController<ResourceHoleDropController>,
// giving the chance and amount lists and, where they add to it, their own DropContents.

#include <functional>
#include <string>
#include <vector>

#include "host/framework/singleton.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/event.h"
#include "production/base_resource.h"
#include "settings/game_settings_fwd.h"

namespace Game {

enum class AIEnemyClass : std::int32_t;

using DroppedPickups = std::vector<Engine::Ref<IBaseResource>>;

// Drop actions weighted by their chance; one is drawn per drop.
class WeightedDropTable {
public:
    using Action = std::function<DroppedPickups(const Engine::Vector3&)>;

    void Add(Action action, float weight);

    // Runs one action drawn by weight at `position`; nothing when no action weighs above 0.
    DroppedPickups Drop(const Engine::Vector3& position) const;

private:
    struct Entry {
        Action action;
        float weight;
    };

    std::vector<Entry> _entries;
};

// The pile of a resource that every drop table makes: the amount drawn from the first row of
// `amounts` for `type` (1 without one), kept until collected.
DroppedPickups DropResourcePile(ResourceType type, const Engine::Vector3& position,
                                const std::vector<SettingsRecords::ResourceSpawnAmount>& amounts,
                                const std::string& placement);

// A uniform amount within the row, both ends included.
int DrawSpawnAmount(const SettingsRecords::ResourceSpawnAmount& row);

// The tables of one controller: its chance rows, and the settings' shell rows for Shell.
class ResourceDropTables {
public:
    static constexpr const char* kPlacement = "drop_chance_resource";
    static constexpr const char* kShellPlacement = "drop_shell";

    using AmountsSource = std::function<const std::vector<SettingsRecords::ResourceSpawnAmount>&()>;

    void Build(const std::vector<SettingsRecords::ResourceSpawnChance>& chances,
               AmountsSource amounts);

    // One drawn action at `position`; each pickup carries `placement` instead of the one it was
    // made with.
    DroppedPickups Drop(const Engine::Vector3& position, const std::string& placement) const;

private:
    WeightedDropTable _chances;
    WeightedDropTable _shellChances;
};

// One equipment item drawn among the descriptors with a drop chance above 0, weighted by it;
// `dropped` hears its id before the pickup is made. Nothing without such descriptors.
DroppedPickups DropWeightedEquipment(const Engine::Vector3& position, const std::string& placement,
                                     Runtime::Event<const std::string&>& dropped);

// A pile of the running live event's resources for a killed enemy of `enemyClass` (the first
// type, as many units as the event gives entries); nothing outside an event.
DroppedPickups DropEnemyEventContents(const Engine::Vector3& position, AIEnemyClass enemyClass,
                                      const std::string& placement);

template <class TSelf>
class ResourceDropController : public Loomwork::Singleton<TSelf> {
public:
    // Raised with the id of every equipment item DropEquipment drops.
    Runtime::Event<const std::string&> OnEquipmentDropped;

    // One weighted drop at `position`; the pickups made.
    virtual DroppedPickups DropContents(const Engine::Vector3& position,
                                        const std::string& placement) {
        return _tables.Drop(position, placement);
    }

    DroppedPickups DropEquipment(const Engine::Vector3& position, const std::string& placement) {
        return DropWeightedEquipment(position, placement, OnEquipmentDropped);
    }

    DroppedPickups DropEventContents(const Engine::Vector3& position, AIEnemyClass enemyClass,
                                     const std::string& placement) {
        return DropEnemyEventContents(position, enemyClass, placement);
    }

protected:
    virtual const std::vector<SettingsRecords::ResourceSpawnChance>& Chances() const = 0;

    virtual const std::vector<SettingsRecords::ResourceSpawnAmount>&
    ResourceSpawnAmounts() const = 0;

    void Awake() override {
        _tables.Build(Chances(),
                      [this]() -> const std::vector<SettingsRecords::ResourceSpawnAmount>& {
                          return ResourceSpawnAmounts();
                      });
    }

private:
    ResourceDropTables _tables;
};

}  // namespace Game
