#pragma once

// A scene component that names a resource store. It holds no counts: every amount lives in the
// player save under the id of the referenced EntityId, read at each call, so the storage object
// can be rebuilt, pointed at another id or be absent without losing anything.
//
// Additions are capped by the storage's free room unless forced and return what was added; a
// result of 0 changes nothing. A player storage id sends each resource type to the player
// storage that holds it (a liquid to its own storage).

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/resource_holder.h"
#include "resources/resource_type.h"
#include "save/tolerant_enum_collections.h"
#include "world/entity_id.h"

namespace Game {

class ResourceStorage : public Engine::Behaviour, public IResourceHolder {
public:
    // Collector ids, matched word by word against allow-masks.
    static constexpr std::string_view PlayerMask = "Player";
    static constexpr std::string_view PrincessMask = "Princess";
    static constexpr std::string_view KeeperMask = "Level_Keeper";
    static constexpr std::string_view BoatPlayerMask = "BoatPlayer";
    static constexpr std::string_view WorkerMask = "Worker";
    static constexpr std::string_view EnemyMask = "Enemy";
    // Storage ids.
    static constexpr std::string_view PlayerStorageName = "PlayerStorage";
    static constexpr std::string_view UndergroundStorageName = "UndergroundStorage";
    static constexpr std::string_view BigDivingStorageName = "BigDivingStorage";
    static constexpr std::string_view BigHuntingStorageName = "BigHuntingStorage";
    static constexpr std::string_view ContainerStorageName = "ContainerStorage";
    static constexpr std::string_view ArenaStorageName = "ArenaStorage";
    static constexpr std::string_view BathyscapheStorage = "BathyscapheStorage";
    static constexpr std::string_view BathyscaphePlayerStorage = "BathyscaphePlayerStorage";
    // Receiver ids.
    static constexpr std::string_view CrystalPortal = "CrystalPortalPurchase";
    static constexpr std::string_view FishingRodPurchaseStorage = "FishingRodPurchase";
    static constexpr std::string_view SwimmingToolPurchaseStorage = "SwimmingToolPurchase";
    static constexpr std::string_view SettlementFarmerHouseNewPurchase =
        "SettlementFarmerHouseNewPurchase";
    // Placement texts of bought resources, which the hero's collector credits past the limit.
    static constexpr std::string_view UnlimitResourcePlacementMask_IAPStore = "IAPStore";
    static constexpr std::string_view UnlimitResourcePlacementMask_IAPRemoteOffer =
        "IAPRemoteOffer";
    // Id masks of receivers whose purchase experience depends on their kind.
    static constexpr std::string_view CellMask = "Cell";
    static constexpr std::string_view MonumentMask = "Monument";

    // Raised after every removal with the type and the count asked for (not the amount removed).
    Runtime::Event<ResourceType, int> OnResourcesRemoved;

    // The storage id: the referenced entity id's, read now.
    const std::string& Id() const;

    const Engine::Ref<EntityId>& GetEntityId() const { return _enityId; }

    void SetEntityId(Engine::Ref<EntityId> entityId) { _enityId = std::move(entityId); }

    const std::string& PlacementId() const { return _placementId; }

    void SetPlacementId(std::string placementId) { _placementId = std::move(placementId); }

    void SetRecalculateOnEnable(bool value) { _recalculateOnEnable = value; }

    int GetResource(ResourceType type) const;
    // The saved map of this id itself (live).
    const TolerantEnumMap<ResourceType, std::int32_t>& GetResources() const;
    std::vector<ResourceType> GetResourceTypes() const;
    int GetResourcesTotal() const;
    int GetResourceLimit() const;
    void SetResourceLimit(int value);
    int GetAvailablePlace(ResourceType type) const;

    // Adds the whole count with `force`, else at most the free room; the placement is
    // `forcePlacement` when given, else the storage's own. Returns what was added.
    [[nodiscard]] int AddResource(ResourceType type, int count,
                                  std::string_view forcePlacement = {}, bool force = false);
    // Removes the count clamped to what is held, then raises OnResourcesRemoved.
    void RemoveResource(ResourceType type, int count, std::string_view forcePlacement = {});
    // Empties the saved map; the limit and the types ever collected stay.
    void ClearStorage();

    // The pose set, else the transform of a collector on the same object, else the storage's
    // own; kept once found.
    Engine::Transform& GetPose(ResourceType type) override;

    // The object whose transform is the pose.
    void SetPose(Engine::Ref<Engine::SceneObject> pose) { _pose = std::move(pose); }

    template <class Self = ResourceStorage>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_enityId", &Self::_enityId),
                          Field("_placementId", &Self::_placementId),
                          Field("_recalculateOnEnable", &Self::_recalculateOnEnable),
                          Field("_pose", &Self::_pose)};
    }

protected:
    void OnEnable() override;

private:
    std::string Placement(std::string_view forcePlacement) const;

    Engine::Ref<EntityId> _enityId;
    std::string _placementId;
    bool _recalculateOnEnable = false;
    Engine::Ref<Engine::SceneObject> _pose;
};

RUNTIME_TYPE_NAME(ResourceStorage, "Game.ResourceStorage");

// The conversions of ResourceStorage's fields compile once, in resource_storage.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceStorage);

}  // namespace Game
