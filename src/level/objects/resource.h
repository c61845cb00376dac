#pragma once

// A resource pickup: a number of units of one resource type, pooled by the ResourceFactory
// under its type, that a collector credits to its storage (production/resource_collector.h).
//
// Creation: CreateDrop (one pickup), CreateSet (at most five at one point, 7 -> 2, 2, 1, 1, 1),
// the ring CreateSet (single units below 6, else five to seven around a circle), the
// time-spread CreateDistributedSet (a routine the caller runs), CreateTransfer (a 0.5 s arc
// between two holders, never collectable) and GetSpawnPositionAroundPlayer.
//
// A drop without `DontDestroy` shrinks away after 10 s. A golden one is worth five times its
// base amount (saturated); `DontWasteAvailablePlace` compares the base amount with the room.
// A type without a template gives no pickup: creators get none and sets skip it.

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "level/objects/base_resource.h"
#include "level/objects/pickup_factory.h"
#include "level/objects/resource_material.h"
#include "platform/engine/color.h"
#include "platform/engine/material_property_block.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/renderer.h"
#include "platform/engine/routine.h"
#include "platform/runtime/event.h"
#include "production/resource_holder.h"

namespace Game {

class Resource : public BaseResource<ResourceType, IResource> {
public:
    static constexpr float kTimeout = 10;
    static constexpr int kMaxSetSize = 5;
    // Spawn points beside the hero are snapped to the walkable mesh within this distance.
    static constexpr float kSpawnSnapDistance = 10;

    using TransferCallback = std::function<void(ResourceType)>;
    using CreationCallback = std::function<void(Resource&)>;

    // Raised with true when a collector starts waiting for it, false when it gives up.
    Runtime::Event<ResourceCollector&, bool> CollectionInitiated;

    // A pickup of `type` from the factory, dropped at `position`; none without a template.
    static Engine::Ref<Resource> CreateDrop(ResourceType type, const Engine::Vector3& position,
                                            int amount, ResourceBehaviourType behaviourType,
                                            const std::string& placement);

    // Up to five pickups at one point, the amount split by Helpers::CalculateCounts.
    static std::vector<Engine::Ref<Resource>> CreateSet(ResourceType type,
                                                        const Engine::Vector3& position, int amount,
                                                        ResourceBehaviourType behaviourType,
                                                        const std::string& placement);

    // Pickups on a ring of `circleRadius` around the position, from a random angle.
    static std::vector<Engine::Ref<Resource>>
    CreateSet(ResourceType type, const Engine::Vector3& position, int amount, float circleRadius,
              ResourceBehaviourType behaviourType, const std::string& placement);

    // Drops the amount one pickup per `period`, in pickups of one unit or in about
    // `maxAmountToSpawn` parts; run by the caller on one of its objects.
    static Engine::Routine CreateDistributedSet(ResourceType type, Engine::Vector3 position,
                                                int amount, ResourceBehaviourType behaviourType,
                                                std::string placement, float period,
                                                int maxAmountToSpawn,
                                                std::function<void()> creationCompletedCallback,
                                                CreationCallback creationCallback);

    // A pickup flying from `sender` to `receiver` (components both), `callback(type)` on
    // arrival; none without a template.
    static Engine::Ref<Resource> CreateTransfer(ResourceType type, IResourceHolder& sender,
                                                IResourceHolder& receiver,
                                                TransferCallback callback);

    // A point beside the hero on the walkable navigation mesh: of the four candidates `radius`
    // away (-z, +z, -x, +x) that snap to the mesh, the nearest to the hero; the -z one unsnapped
    // when none does, the hero's -z side of the origin without a hero.
    static Engine::Vector3 GetSpawnPositionAroundPlayer(float radius);

    void InitializeDrop(const Engine::Vector3& position, int amount,
                        ResourceBehaviourType behaviourType, std::string placement);

    void InitializeTransfer(IResourceHolder& sender, IResourceHolder& receiver,
                            TransferCallback callback);

    ResourceType Type() const override { return TypedFactoryProduct::Type(); }

    int Amount() const override;

    int BaseAmount() const { return _amount; }

    void SetAmount(int value) { _amount = value; }

    bool IsGolden() const { return _resourceMaterial.GoldenSet(); }

    bool AlreadyCredited() const override { return _alreadyCredited; }

    bool IgnoreAvailablePlace() const override { return _ignoreAvailablePlace; }

    bool DontWaste(ResourceCollector& collector) override;

    void InitiateCollect(ResourceCollector& collector, bool started) override {
        CollectionInitiated.Raise(collector, started);
    }

    // No room for it: the inventory button and the feedback, then one hop of the model with a
    // red outline flash once it is ready.
    void CantCollect() override;

    void SetCollisions(bool enabled);

    // The outline from `colour` back to its resting colour over 1 s.
    void Flash(const Engine::Color& colour);

    // The outline slot's "_MainColor" at `t` (clamped) from the resting colour to `colour`.
    void SetFlash(float t, const Engine::Color& colour);

    // The main slot's "_LerpValue" (the silhouette).
    void SetLerpColorValue(float value);

    const Engine::Ref<Engine::Renderer>& MeshRenderer() const { return _meshRenderer; }

    int FlashMaterialIndex() const { return _flashMaterialIndex; }

    void SetCollider(Engine::Ref<Engine::Collider> collider) { _collider = std::move(collider); }

    void SetMeshRenderer(Engine::Ref<Engine::Renderer> renderer) {
        _meshRenderer = std::move(renderer);
    }

    template <class Self = Resource>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<BaseResource, Self>(),
            std::tuple{Field("_collider", &Self::_collider),
                       Field("_meshRenderer", &Self::_meshRenderer),
                       Field("_mainMaterialIndex", &Self::_mainMaterialIndex),
                       Field("_strokeColor", &Self::_strokeColor), Field("_amount", &Self::_amount),
                       Field("_dontWasteAvailablePlace", &Self::_dontWasteAvailablePlace),
                       Field("_ignoreAvailablePlace", &Self::_ignoreAvailablePlace)});
    }

protected:
    // Finds the renderer and its outline slot.
    void Awake() override;

private:
    static int MainColor();
    static int LerpValue();

    Engine::Routine JumpRoutine();
    Engine::Routine FlashRoutine(Engine::Color colour);
    Engine::Routine TransferRoutine(IResourceHolder* sender, IResourceHolder* receiver,
                                    TransferCallback callback);
    void ApplyBlock(int slot);

    Engine::Ref<Engine::Collider> _collider;
    Engine::Ref<Engine::Renderer> _meshRenderer;
    int _mainMaterialIndex = 0;
    Engine::Color _strokeColor{1, 1, 1, 1};
    int _amount = 1;
    bool _dontWasteAvailablePlace = false;
    bool _ignoreAvailablePlace = false;
    Engine::MaterialPropertyBlock _materialPropertyBlock;
    Engine::RoutineHandle _jumpRoutine;
    ResourceMaterial _resourceMaterial;
    bool _alreadyCredited = false;
    int _flashMaterialIndex = -1;
};

// The pooled resource pickups of the level, one template per resource type (the level's factory
// set, assets/prefabs/LevelFactorySet.json, holds the built-in ones).
class ResourceFactory final : public PickupFactory<ResourceFactory, Resource, ResourceType> {};

RUNTIME_TYPE_NAME(Resource, "Game.Resource");
RUNTIME_TYPE_NAME(ResourceFactory, "Game.ResourceFactory");

// The conversions of these components' fields compile once, in resource.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(Resource);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceFactory);

}  // namespace Game
