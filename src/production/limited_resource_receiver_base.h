#pragma once

// A receiver: a collector zone that stands for something bought with resources (a building, a
// land cell, a monument). While a collector stands in it, the receiver pulls the price's
// resources out of the collector's storage into its own, every 0.1 s and in growing steps (1, 10,
// 100, ...), until the price is met; then it is purchased: XP, an interstitial, and Full once the
// interstitial closed. Every count lives in the save under the receiver's storage id.
//
// The kinds decide where the price comes from and what "full" and "purchased" mean
// (LimitedResourceReceiver, EndlessResourceReceiver, MultipurposeResourceReceiver,
// MultyStageResourceReceiver). A receiver opens once every receiver of its parent products is
// full, when its product needs one, once the blueprint was handed in, and, when it stands in
// rubble (an emitter group), once the rubble is cleared. With a canvas view trigger its price
// counts as shown only while that zone shows the canvas. One collector works one receiver at a
// time (the collector's lock).

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/resource_collector_trigger.h"
#include "production/resource_indicator_type.h"
#include "production/resource_storage.h"
#include "resources/resource_set.h"
#include "resources/resource_type.h"
#include "settings/player_character_types.h"
#include "settings/resource_view_settings.h"

namespace Game {

class BlueprintLockIndicator;
class DismantlableResourceEmitterGroup;
class PriceViewGate;
class ProductUnlockProgress;
class ResourceReceiverCounter;

// Where flying resources of a type land; a type of None stands for any type.
struct ResourceReceivePose {
    ResourceType resourceType = ResourceType::None;
    Engine::Ref<Engine::SceneObject> pose;

    template <class Self = ResourceReceivePose>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceType", &Self::resourceType), Field("_pose", &Self::pose)};
    }
};

class LimitedResourceReceiverBase : public ResourceCollectorTrigger {
public:
    static constexpr std::string_view FruitTreeMask = "FruitTree";
    static constexpr std::string_view GrowEmitter = "GrowEmitter";
    static constexpr float kExchangeInterval = 0.1f;

    Runtime::Event<> BlueprintUsed;
    Runtime::Event<LimitedResourceReceiverBase&> PriceVisibilityChanged;
    // Raised once the purchase went through (after its interstitial).
    Runtime::Event<> Full;
    // Raised after a purchase was undone.
    Runtime::Event<> Empty;
    Runtime::Event<> AllParentsFull;
    // Raised with the amount of every delivery.
    Runtime::Event<int> ResourceReceived;
    Runtime::Event<float> FillAmountUpdated;
    // Raised with the type when a delivered item reaches the receiver.
    Runtime::Event<ResourceType> ResourceViewReceived;

    // The price, in list order; none unless a kind says.
    virtual const std::vector<ResourceSet>& ResourceSets() const;

    // The products whose receivers the purchase reveals.
    virtual const std::vector<std::string>& LockedProducts() const;

    // The products whose receivers must all be full before this one opens.
    virtual const std::vector<std::string>& ParentProducts() const;

    virtual bool IsBlueprintRequired() const { return false; }

    virtual bool IsFull() const = 0;

    virtual void MarkPurchased() {}

    // The storage's id; empty without a storage.
    const std::string& Id() const;

    const std::string& PlacementId() const;

    const std::string& ProductId() const { return _productId; }

    void SetProductId(std::string id) { _productId = std::move(id); }

    // The receiver's own storage, which holds what was delivered so far.
    virtual Engine::Ref<ResourceStorage> GetResourceStorage() const { return _resourceStorage; }

    void SetResourceStorage(Engine::Ref<ResourceStorage> storage) {
        _resourceStorage = std::move(storage);
    }

    // The kind of its counters' templates.
    virtual ResourceIndicatorType CounterType() const { return _counterType; }

    void SetCounterType(ResourceIndicatorType type) { _counterType = type; }

    const Engine::Ref<Engine::UI::Canvas>& Canvas() const { return _canvas; }

    void SetCanvases(Engine::Ref<Engine::UI::Canvas> canvas,
                     Engine::Ref<Engine::UI::Canvas> canvasDown) {
        _canvas = std::move(canvas);
        _canvasDown = std::move(canvasDown);
    }

    void SetCanvasGroups(Engine::Ref<Engine::UI::CanvasGroup> price,
                         Engine::Ref<Engine::UI::CanvasGroup> blueprint) {
        _priceCanvasgroup = std::move(price);
        _blueprintCanvasgroup = std::move(blueprint);
    }

    void SetTool(CharacterAction tool) { _tool = tool; }

    void SetBlueprintIcon(IconType icon) { _blueprintIcon = icon; }

    IconType BlueprintIcon() const { return _blueprintIcon; }

    void AddReceivePose(ResourceType type, Engine::Ref<Engine::SceneObject> pose) {
        _receivePoses.push_back({type, std::move(pose)});
    }

    // The zone that shows the price canvas; it counts only when it is a PriceViewGate.
    void SetCanvasViewTrigger(Engine::Ref<ResourceCollectorTrigger> trigger) {
        _canvasViewTrigger = std::move(trigger);
    }

    // The rubble that must be cleared before the receiver opens.
    void SetResourceEmitterGroup(Engine::Ref<DismantlableResourceEmitterGroup> group) {
        _resourceEmitterGroup = std::move(group);
    }

    const std::vector<Engine::Ref<ResourceReceiverCounter>>& Counters() const { return _counters; }

    // The sum of the price's counts, cached until a kind resets its state.
    int ResourcesRequired() const;

    int GetResourcesTotal() const;

    // The save marks the product's blueprint used, or something was delivered already.
    bool WasBlueprintUsed() const;

    bool IsLockedByBlueprint() const;

    bool IsLockedByParent() const { return _isLockedByParent; }

    bool IsLocked() const { return _isLockedByParent || IsLockedByBlueprint(); }

    // An emitter group is set, is not disabled and is not completed.
    bool IsLockedByResourceEmitterGroup() const;

    bool IsLockedByTutorial() const { return _isLockedByTutorial; }

    void SetIsLockedByTutorial(bool value) { _isLockedByTutorial = value; }

    bool JustPurchased() const { return _justPurchased; }

    bool IsInitialized() const { return _initialized; }

    bool IsPriceVisible() const;

    // 1 when full; 0 while a blueprint is required and unused; else delivered / required.
    float GetFillAmount() const;

    // The count of the first price set of `type`; 0 when the price does not ask for it.
    virtual int GetCount(ResourceType type) const;

    int GetLeftAmount(ResourceType type) const;

    Engine::Transform& GetPose(ResourceType type) override;

    Engine::Transform& CameraTarget();

    static bool IsTree(std::string_view id) { return id.find(FruitTreeMask) != id.npos; }

    bool IsGrowEmitter() const { return _productId.find(GrowEmitter) != std::string::npos; }

    // XP, the interstitial, Full after it; marks nothing purchased (the owners of Full do).
    void Purchase();

    // Undoes the purchase unless the save refuses (an irrevocable one): the storage empties, the
    // counters show the whole need, the receiver shows again, Empty.
    virtual void UnPurchase();

    void InvokeFull() { Full.Raise(); }

    void InvokePriceVisibilityChanged() { PriceVisibilityChanged.Raise(*this); }

    // Fills the storage with the whole price (the developer tools); purchases nothing.
    void Unlock();

    void ResetCounters();

    void UpdateLockedByParentState();

    void Initialize();

    // A collector walked in: its receiving routine starts (nothing while locked by a parent or
    // when one runs for it already).
    void TryStartReceiving(ResourceCollector& collector);

    void FinishReceiving(ResourceCollector& collector);

    // One transfer cycle: up to `count` of every price type the collector holds and the
    // receiver still needs. True when something moved.
    bool TryReceive(ResourceCollector& collector, int count);

    template <class Self = LimitedResourceReceiverBase>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<ResourceCollectorTrigger, Self>(),
            std::tuple{Field("_productId", &Self::_productId),
                       Field("_resourceStorage", &Self::_resourceStorage),
                       Field("_canvas", &Self::_canvas), Field("_canvasDown", &Self::_canvasDown),
                       Field("_counterType", &Self::_counterType),
                       Field("_priceCanvasgroup", &Self::_priceCanvasgroup),
                       Field("_blueprintCanvasgroup", &Self::_blueprintCanvasgroup),
                       Field("_tool", &Self::_tool), Field("_receivePoses", &Self::_receivePoses),
                       Field("_cameraTarget", &Self::_cameraTarget),
                       Field("_blueprintIcon", &Self::_blueprintIcon),
                       Field("_canvasViewTrigger", &Self::_canvasViewTrigger),
                       Field("_resourceEmitterGroup", &Self::_resourceEmitterGroup)});
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Lets go of the counters, views and parents it holds (they hold it back).
    void OnDestroy() override;
    void OnBeginInteraction(ResourceCollector& collector) override;
    void OnEndInteraction(ResourceCollector& collector) override;

    // The kinds' reset: the cached price total, the storage, the unlock icon and the counters go,
    // the purchase and initialisation flags are cleared.
    void ResetReceiverState();

    void ForgetResourcesRequired() { _resourcesRequired.reset(); }

    void SetJustPurchased(bool value) { _justPurchased = value; }

private:
    Engine::Routine ReceivingRoutine(Engine::Ref<ResourceCollector> collector);
    Engine::Routine BlueprintUnlockRoutine(Engine::Ref<ResourceCollector> collector);
    void OnBlueprintPurchased(const std::string& productId);
    void OnParentReceiverFull();
    void OnCanvasViewChanged();
    void OnEmitterGroupCompleted(DismantlableResourceEmitterGroup& group);
    PriceViewGate* CanvasViewGate() const;
    void SubscribeCanvasView();
    void SubscribeEmitterGroup();
    void UnsubscribeCanvasViewAndGroup();
    void SubscribeParents();
    void UnsubscribeParents();
    void ClearReceivingRoutines();
    void ShowBlueprintIndicator();
    void HideBlueprintIndicator();
    void SetPriceAlpha(float alpha);
    int PurchaseXP() const;
    void CompletePurchase();

    std::string _productId;
    Engine::Ref<ResourceStorage> _resourceStorage;
    Engine::Ref<Engine::UI::Canvas> _canvas;
    Engine::Ref<Engine::UI::Canvas> _canvasDown;
    ResourceIndicatorType _counterType = ResourceIndicatorType::Simple;
    Engine::Ref<Engine::UI::CanvasGroup> _priceCanvasgroup;
    Engine::Ref<Engine::UI::CanvasGroup> _blueprintCanvasgroup;
    CharacterAction _tool = CharacterAction::None;
    std::vector<ResourceReceivePose> _receivePoses;
    Engine::Ref<Engine::SceneObject> _cameraTarget;
    IconType _blueprintIcon = IconType::None;
    Engine::Ref<ResourceCollectorTrigger> _canvasViewTrigger;
    Engine::Ref<DismantlableResourceEmitterGroup> _resourceEmitterGroup;

    bool _justPurchased = false;
    bool _isLockedByTutorial = false;
    bool _isLockedByParent = false;
    bool _initialized = false;
    mutable std::optional<int> _resourcesRequired;
    Engine::Ref<ProductUnlockProgress> _unlockProgress;
    std::vector<Engine::Ref<ResourceReceiverCounter>> _counters;
    Runtime::ScopedSubscription _blueprintPurchased;
    std::vector<Runtime::ScopedSubscription> _parentsFull;
    // The gate and the group listened to, let go of even if the fields changed.
    Runtime::ScopedSubscription _canvasViewChanged;
    Runtime::ScopedSubscription _groupCompleted;
    // One routine per collector inside.
    std::map<ResourceCollector*, std::pair<Engine::Ref<ResourceCollector>, Engine::RoutineHandle>>
        _receivingRoutine;
    Engine::Ref<BlueprintLockIndicator> _blueprintLockIndicator;
};

RUNTIME_TYPE_NAME(LimitedResourceReceiverBase, "Game.LimitedResourceReceiverBase")

}  // namespace Game
