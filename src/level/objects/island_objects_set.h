#pragma once

// The island's knowledge of which harvestable objects still lie in zones that their enemies
// lock: workers ask it what they can collect. A zone's objects count again as soon as its enemy
// set is unlocked.

#include <map>
#include <memory>
#include <span>
#include <tuple>
#include <vector>

#include "host/framework/singleton.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/base_resource_emitter.h"
#include "resources/resource_type.h"
#include "world/entity_id.h"

namespace Game {

class CavesArea;
class IslandEnemySetContainer;

// A zone's id and the harvestable objects that lie in it.
class ZoneObjectsSet {
public:
    ZoneObjectsSet() = default;

    ZoneObjectsSet(Engine::Ref<Game::EntityId> entityId,
                   std::vector<Engine::Ref<BaseResourceEmitter>> emitters)
        : _entityId(std::move(entityId))
        , _resourceEmitters(std::move(emitters)) {}

    std::string Id() const { return _entityId ? _entityId->Id() : std::string(); }

    const std::vector<Engine::Ref<BaseResourceEmitter>>& ResourceEmittersSet() const {
        return _resourceEmitters;
    }

    template <class Self = ZoneObjectsSet>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_entityId", &Self::_entityId),
                          Field("_resourceEmitters", &Self::_resourceEmitters)};
    }

private:
    Engine::Ref<Game::EntityId> _entityId;
    std::vector<Engine::Ref<BaseResourceEmitter>> _resourceEmitters;
};

class IslandObjectsSet : public Loomwork::Singleton<IslandObjectsSet> {
public:
    // The island's emitters of `type` that are visible and not in a locked zone; 0 without the
    // island's missions set.
    int GetAvailableResourceEmittersCount(ResourceType type);

    // Writes the island's emitters of `type` that are active in the scene and not in a locked
    // zone into `emitters` from index 0, at most its length, and returns how many it wrote.
    int GetAvailableResourceEmitters(ResourceType type,
                                     std::span<Engine::Ref<BaseResourceEmitter>> emitters);

    void SetZoneObjectsSets(std::vector<ZoneObjectsSet> sets) {
        _zoneObjectsSets = std::move(sets);
        _zoneObjectsSetsByEnemyContainer.clear();
    }

    template <class Self = IslandObjectsSet>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_zoneObjectsSets", &Self::_zoneObjectsSets)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The zone sets by their enemy records in the current save, built on first use.
    const std::map<IslandEnemySetContainer*, const ZoneObjectsSet*>& ZoneSetsByContainer();
    void OnZoneUnlocked(IslandEnemySetContainer& container);
    // Visits the missions set's emitters of `type` that are not locked, in list order, until
    // `visit` answers false.
    template <class Visit>
    void ForEachUnlockedEmitter(ResourceType type, Visit&& visit);
    bool IsLocked(const BaseResourceEmitter& emitter) const;

    std::vector<ZoneObjectsSet> _zoneObjectsSets;
    std::vector<const BaseResourceEmitter*> _lockedZonesResourceEmitters;
    std::map<IslandEnemySetContainer*, const ZoneObjectsSet*> _zoneObjectsSetsByEnemyContainer;
    std::weak_ptr<CavesArea> _mappedSave;
    std::vector<Runtime::ScopedSubscription> _zonesUnlocked;
};

RUNTIME_TYPE_NAME(IslandObjectsSet, "Game.IslandObjectsSet")

// The conversions of IslandObjectsSet's fields compile once, in island_objects_set.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(IslandObjectsSet);

}  // namespace Game
