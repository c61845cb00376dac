#pragma once

// The island's catalogue for missions and guidance: the scene singleton of every island level
// that ties mission ids to their island links and lists the level's interactive objects, which
// missions, conditions and the guidance look up here instead of searching the scene. It also
// works out what the player still needs to buy for products and the current mission, and the
// progress of islands whose progress counts purchases instead of missions.

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "buildings/monument_trigger.h"
#include "buildings/upgrade_control_handler.h"
#include "buildings/upgrade_screen_trigger.h"
#include "host/framework/singleton.h"
#include "missions/guidance/island_gate.h"
#include "missions/story/island_mission_link.h"
#include "missions/story/island_receiver.h"
#include "missions/story/quest_npc_point.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/ordered_map.h"
#include "platform/runtime/type_info.h"
#include "player/player_character_spawn_point.h"
#include "resources/resource_type.h"

namespace Game {

class IslandMissionsSet : public Loomwork::Singleton<IslandMissionsSet> {
public:
    using ReceiverList = std::vector<Engine::Ref<IslandReceiver>>;
    using GateList = std::vector<Engine::Ref<IslandGate>>;
    using ShipGateList = std::vector<Engine::Ref<IslandShipGate>>;
    using CaveList = std::vector<Engine::Ref<IslandCaveGate>>;
    // Resource type -> amount; entries merge by taking the larger amount.
    using Requirements = Runtime::OrderedMap<ResourceType, int>;

    // The level whose missions this scene runs: the override when set, else the scene's name.
    std::string LevelName() const;

    // The link with that id (ids are unique within a level); none for an empty id.
    IslandMissionLink* GetLink(const std::string& id);

    const ReceiverList& Receivers() const { return _receivers; }

    const CaveList& Caves() const { return _caves; }

    const ShipGateList& ShipGates() const { return _shipGates; }

    // The objects of the island's harvestable emitters, held by their objects because the
    // production area that defines the emitters sits above this one.
    const std::vector<Engine::Ref<Engine::SceneObject>>& ResourceEmitters() const {
        return _resourceEmitters;
    }

    void SetResourceEmitters(std::vector<Engine::Ref<Engine::SceneObject>> emitters) {
        _resourceEmitters = std::move(emitters);
    }

    // The objects of the island's mines, processing factories and liquid zones, held by their
    // objects for the same reason.
    const std::vector<Engine::Ref<Engine::SceneObject>>& Mines() const { return _mines; }

    const std::vector<Engine::Ref<Engine::SceneObject>>& Factories() const { return _factories; }

    const std::vector<Engine::Ref<Engine::SceneObject>>& LiquidZones() const {
        return _liquidZones;
    }

    void SetProducers(std::vector<Engine::Ref<Engine::SceneObject>> mines,
                      std::vector<Engine::Ref<Engine::SceneObject>> factories,
                      std::vector<Engine::Ref<Engine::SceneObject>> liquidZones) {
        _mines = std::move(mines);
        _factories = std::move(factories);
        _liquidZones = std::move(liquidZones);
    }

    const GateList& Gates() const { return _gates; }

    // The island's monument zones.
    const std::vector<Engine::Ref<MonumentTrigger>>& Monuments() const { return _monuments; }

    void SetMonuments(std::vector<Engine::Ref<MonumentTrigger>> monuments) {
        _monuments = std::move(monuments);
    }

    // The island's upgrade zones: the control handlers of buildings and workers, and the upgrade
    // screens' places.
    const std::vector<Engine::Ref<UpgradeControlHandler>>& UpgradeControlHandlers() const {
        return _upgradeControlHandlers;
    }

    const std::vector<Engine::Ref<UpgradeScreenTrigger>>& UpgradeScreenTriggers() const {
        return _upgradeScreenTriggers;
    }

    void SetUpgradeZones(std::vector<Engine::Ref<UpgradeControlHandler>> handlers,
                         std::vector<Engine::Ref<UpgradeScreenTrigger>> triggers) {
        _upgradeControlHandlers = std::move(handlers);
        _upgradeScreenTriggers = std::move(triggers);
    }

    // The island's standing places of quest givers.
    const std::vector<Engine::Ref<QuestNPCPoint>>& QuestNPCPoints() const {
        return _questNPCPoints;
    }

    // The first quest point of that id, or none.
    QuestNPCPoint* GetQuestNPCPoint(std::string_view id) const;

    // Landmarks of the island whose bearings to the hero place him on its map.
    const std::vector<Engine::Ref<PlayerPositionTracker>>& PlayerPositionTrackers() const {
        return _playerPositionTrackers;
    }

    // Among the active points, the nearest to `position` that `owner` holds; else the nearest
    // that nobody holds; else none.
    QuestNPCPoint* GetNearestQuestNPCPoint(const std::string& owner,
                                           const Engine::Vector3& position) const;
    // In list order, a point whose owner already holds an earlier one loses its owner.
    void RemoveQuestNPCPointsDuplicates() const;
    // Every point held by an owner not in `priority` loses its owner.
    void ClearNPCPoints(const std::set<std::string>& priority) const;

    // The first gate leading to `targetLevel`, or none.
    IslandGate* GetBaseGateByTargetLevel(std::string_view targetLevel) const;

    // Receivers in list order whose product id contains `mask`, equals `name`, or whose storage
    // id equals `receiverId`; the first or none.
    std::vector<IslandReceiver*> GetResourceReceiversByMask(std::string_view mask) const;
    IslandReceiver* GetResourceReceiverByMask(std::string_view mask) const;
    std::vector<IslandReceiver*> GetResourceReceiversByName(std::string_view name) const;
    IslandReceiver* GetResourceReceiverByName(std::string_view name) const;
    IslandReceiver* GetResourceReceiverById(std::string_view receiverId) const;
    // Receivers that still ask for one of `resources`: less of it delivered than asked.
    std::vector<IslandReceiver*>
    EnumerateResourceReceiversResourcesToSpend(std::span<const ResourceType> resources) const;

    // Over the receivers active in the scene whose product id passes `predicate`: what each still
    // needs of every resource it asks for (asked minus delivered), positive results only.
    template <class Predicate>
    Requirements CalculateProductResourceRequirements(Predicate&& predicate) const {
        Requirements requirements;
        for (const auto& receiver : _receivers) {
            if (receiver && receiver->SceneObject()->ActiveInHierarchy()
                && predicate(receiver->ProductId())) {
                AddOutstanding(*receiver, requirements);
            }
        }
        return requirements;
    }

    // What the save's current mission still costs: its template's and the settings' resource
    // sets, the largest per type.
    Requirements CalculateMissionResourceRequirements() const;

    // The gems (Sapphire, Emerald, Ruby, Crystal) still to get: the price of the product that
    // locks the experience, while one does, and the settings' requirements of the current
    // mission, the largest per type.
    Requirements CalculateGemRequirements() const;

    // The resources a mission of `level` asks for, by its template's condition kind, then the
    // settings' requirements of the mission; empty (with a warning) without a template.
    static std::vector<ResourceSet> CalculateMissionCost(const std::string& level,
                                                         const std::string& name);

    // The current level's progress counted from its receivers' purchases, when the scene has a
    // set.
    static void CalculatePurchaseBasedLevelProgress();

    void SetMissionLevelOverride(std::string level) { _missionLevelOverride = std::move(level); }

    void SetMissionLinks(std::vector<Engine::Ref<IslandMissionLink>> links);

    void SetReceivers(ReceiverList receivers) { _receivers = std::move(receivers); }

    void SetGates(CaveList caves, ShipGateList shipGates, GateList gates) {
        _caves = std::move(caves);
        _shipGates = std::move(shipGates);
        _gates = std::move(gates);
    }

    template <class Self = IslandMissionsSet>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_receivers", &Self::_receivers),
                          Field("_caves", &Self::_caves),
                          Field("_shipGates", &Self::_shipGates),
                          Field("_gates", &Self::_gates),
                          Field("_missionLevelOverride", &Self::_missionLevelOverride),
                          Field("_missionLinks", &Self::_missionLinks),
                          Field("resourceEmitters", &Self::_resourceEmitters),
                          Field("_mines", &Self::_mines),
                          Field("_factories", &Self::_factories),
                          Field("_liquidZones", &Self::_liquidZones),
                          Field("_upgradeControlHandlers", &Self::_upgradeControlHandlers),
                          Field("_upgradeScreenTriggers", &Self::_upgradeScreenTriggers),
                          Field("_monuments", &Self::_monuments),
                          Field("_questNPCPoints", &Self::_questNPCPoints),
                          Field("_playerPositionTrackers", &Self::_playerPositionTrackers)};
    }

private:
    static void Merge(Requirements& requirements, ResourceType type, int amount);
    static void AddOutstanding(const IslandReceiver& receiver, Requirements& requirements);

    void CalculatePurchaseBasedLevelProgressInternal() const;

    ReceiverList _receivers;
    CaveList _caves;
    ShipGateList _shipGates;
    GateList _gates;
    std::string _missionLevelOverride;
    std::vector<Engine::Ref<IslandMissionLink>> _missionLinks;
    std::vector<Engine::Ref<Engine::SceneObject>> _resourceEmitters;
    std::vector<Engine::Ref<Engine::SceneObject>> _mines;
    std::vector<Engine::Ref<Engine::SceneObject>> _factories;
    std::vector<Engine::Ref<Engine::SceneObject>> _liquidZones;
    std::vector<Engine::Ref<UpgradeControlHandler>> _upgradeControlHandlers;
    std::vector<Engine::Ref<UpgradeScreenTrigger>> _upgradeScreenTriggers;
    std::vector<Engine::Ref<MonumentTrigger>> _monuments;
    std::vector<Engine::Ref<QuestNPCPoint>> _questNPCPoints;
    std::vector<Engine::Ref<PlayerPositionTracker>> _playerPositionTrackers;
    std::optional<std::map<std::string, Engine::Ref<IslandMissionLink>, std::less<>>>
        _missionLinksCache;
};

RUNTIME_TYPE_NAME(IslandMissionsSet, "Game.IslandMissionsSet")

// The conversions of IslandMissionsSet's fields compile once, in island_missions_set.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(IslandMissionsSet);

}  // namespace Game
