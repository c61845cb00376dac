#pragma once

// Views in the world of how full a storage is; each follows the storage's counts in the save
// and redraws on every change:
// - PercentFillStorageView: a row of objects switched on in proportion to what the receiver's
//   product price asks for (logs on a pile, animals in a pen).
// - ResourceStorageDiscreteFillView: one object per unit held.
// - ResourceStorageFillView: an animated fill level ("Value", kept below 1) and the hero's full
//   backpack ("FullBackpack" 1 or 0 when it changes).
// - ResourceStorageScaleFillView: a root that swells to 1.3 times its size as the storage fills.
// Storages whose entity id is assigned late are followed once the id is valid.

#include <string>
#include <tuple>
#include <vector>

#include "extensions/rendering/static_batch.h"
#include "platform/engine/animator.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "player/character_animator.h"
#include "production/resource_storage.h"
#include "resources/resource_type.h"

namespace Game {

class LimitedResourceReceiverBase;

// A row of objects over a storage, of which the first ones are shown as the storage fills; what
// plays on each shown step. It follows the storage's counts from enabling to disabling; a
// receiver that is full on enabling shows every step at once.
class StorageStepsView : public Engine::Behaviour {
public:
    ResourceType GetResourceType() const { return _resourceType; }

    const std::vector<Engine::Ref<Engine::SceneObject>>& Views() const { return _views; }

    void Set(Engine::Ref<LimitedResourceReceiverBase> receiver,
             Engine::Ref<ResourceStorage> storage, ResourceType type) {
        _receiver = std::move(receiver);
        _resourceStorage = std::move(storage);
        _resourceType = type;
    }

    void SetViews(std::vector<Engine::Ref<Engine::SceneObject>> views) {
        _views = std::move(views);
    }

    // Batched again after every redraw.
    void SetStaticBatch(Engine::Ref<StaticBatch> batch) { _staticBatch = std::move(batch); }

    void SetFeedbacks(bool poof, bool bounce, bool sound) {
        _swapWithPoof = poof;
        _swapWithBounce = bounce;
        _swapWithSound = sound;
    }

    // Steps 0 .. the last shown active, the others inactive; each active step puffs and bounces
    // (every new bounce kills the earlier ones), and with `feedback` the put-animal sound plays
    // once when a step is shown.
    void UpdateFilling(bool feedback) { Show(LastShownStep(), feedback); }

    void FillCompletely() { Show(static_cast<int>(_views.size()) - 1, false); }

    template <class Self>
    static constexpr auto StepFields() {
        using Runtime::Field;
        return std::tuple{Field("_receiver", &Self::_receiver),
                          Field("_resourceStorage", &Self::_resourceStorage),
                          Field("_resourceType", &Self::_resourceType),
                          Field("_staticBatch", &Self::_staticBatch),
                          Field("_views", &Self::_views),
                          Field("_swapWithPoof", &Self::_swapWithPoof),
                          Field("_swapWithBounce", &Self::_swapWithBounce),
                          Field("_swapWithSound", &Self::_swapWithSound)};
    }

protected:
    // -1 for none.
    virtual int LastShownStep() const = 0;

    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<LimitedResourceReceiverBase> _receiver;
    Engine::Ref<ResourceStorage> _resourceStorage;
    ResourceType _resourceType = ResourceType::Wood;
    Engine::Ref<StaticBatch> _staticBatch;
    std::vector<Engine::Ref<Engine::SceneObject>> _views;
    bool _swapWithPoof = false;
    bool _swapWithBounce = false;
    bool _swapWithSound = false;

private:
    void Show(int last, bool feedback);
    void OnResourceUpdated(ResourceType type, int count, int previous,
                           const std::string& placement);

    std::vector<Runtime::ScopedSubscription> _subscription;
};

class PercentFillStorageView final : public StorageStepsView {
public:
    template <class Self = PercentFillStorageView>
    static constexpr auto Fields() {
        return StorageStepsView::StepFields<Self>();
    }

protected:
    // f = held / the count of the type in the product's price; with n steps the last shown is
    // round-half-even(f * n - 1) (n - 1 from f = 1), none for f <= 0 or a price without the type.
    int LastShownStep() const override;
};

RUNTIME_TYPE_NAME(PercentFillStorageView, "Game.PercentFillStorageView")

class ResourceStorageDiscreteFillView final : public StorageStepsView {
public:
    template <class Self = ResourceStorageDiscreteFillView>
    static constexpr auto Fields() {
        return StorageStepsView::StepFields<Self>();
    }

protected:
    // View i shown while i < the count held.
    int LastShownStep() const override;
};

RUNTIME_TYPE_NAME(ResourceStorageDiscreteFillView, "Game.ResourceStorageDiscreteFillView")

// The storage following of the two continuous views: listening from enabling (at once when the
// entity id is valid, else from the id's change) to disabling.
class StorageFollowingView : public Engine::Behaviour {
public:
    void SetResourceStorage(Engine::Ref<ResourceStorage> storage) {
        _resourceStorage = std::move(storage);
    }

    const Engine::Ref<ResourceStorage>& Storage() const { return _resourceStorage; }

protected:
    virtual void UpdateView() = 0;

    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<ResourceStorage> _resourceStorage;

private:
    void Listen();
    void OnIdChanged(EntityId& entity, const std::string& previous, const std::string& current);
    void OnResourceUpdated(ResourceType type, int count, int previous,
                           const std::string& placement);

    std::vector<Runtime::ScopedSubscription> _subscription;
    Engine::Ref<EntityId> _entityListened;
    Runtime::ScopedSubscription _idChanged;
};

class ResourceStorageFillView final : public StorageFollowingView {
public:
    void SetAnimators(Engine::Ref<Engine::Animator> filling,
                      Engine::Ref<CharacterAnimator> character) {
        _fillingAnimator = std::move(filling);
        _characterAnimator = std::move(character);
    }

    // Batched again a frame after every redraw, once the animator's pose stands.
    void SetStaticBatch(Engine::Ref<StaticBatch> batch) { _staticBatch = std::move(batch); }

    const Engine::Ref<Engine::Animator>& FillingAnimator() const { return _fillingAnimator; }

    // The character carrying the load, told whether it is full.
    const Engine::Ref<CharacterAnimator>& Wearer() const { return _characterAnimator; }

    template <class Self = ResourceStorageFillView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceStorage", &Self::_resourceStorage),
                          Field("_staticBatch", &Self::_staticBatch),
                          Field("_fillingAnimator", &Self::_fillingAnimator),
                          Field("_characterAnimator", &Self::_characterAnimator),
                          Field("_fullBackpackAnimation", &Self::_fullBackpackAnimation),
                          Field("_fullBackpack", &Self::_fullBackpack)};
    }

protected:
    // "Value" = total / limit kept in 0..0.999, applied at once; the backpack state follows
    // total == limit. Nothing for a limit of 0 or less.
    void UpdateView() override;

private:
    Engine::Routine BatchNextFrame();

    Engine::Ref<StaticBatch> _staticBatch;
    Engine::RoutineHandle _batchRoutine;
    Engine::Ref<Engine::Animator> _fillingAnimator;
    Engine::Ref<CharacterAnimator> _characterAnimator;
    bool _fullBackpackAnimation = true;
    bool _fullBackpack = false;
};

RUNTIME_TYPE_NAME(ResourceStorageFillView, "Game.ResourceStorageFillView")

class ResourceStorageScaleFillView final : public StorageFollowingView {
public:
    void SetRoot(Engine::Ref<Engine::SceneObject> root) { _root = std::move(root); }

    const Engine::Ref<Engine::SceneObject>& Root() const { return _root; }

    template <class Self = ResourceStorageScaleFillView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceStorage", &Self::_resourceStorage),
                          Field("_root", &Self::_root)};
    }

protected:
    // Scale 1 + 0.3 * clamp01(total / limit); nothing for a limit of 0 or less.
    void UpdateView() override;

private:
    Engine::Ref<Engine::SceneObject> _root;
};

RUNTIME_TYPE_NAME(ResourceStorageScaleFillView, "Game.ResourceStorageScaleFillView")

// The conversions of these components' fields compile once, in storage_fill_views.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PercentFillStorageView);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceStorageDiscreteFillView);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceStorageFillView);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceStorageScaleFillView);

}  // namespace Game
