/*
 * Runs a place in the world that takes resources from collectors until a price is paid. OnEnable
 * subscribes to whatever may lock the receiver and then calls Initialize, which the unlocking
 * events call again until the counters are built. A collector stepping in gets its own
 * ReceivingRoutine, which waits for that setup, spends the blueprint if one is needed, and moves
 * resources through TryReceive until IsFull, ending in Purchase. Subclasses supply the price and
 * the meaning of full. UnPurchase and ResetReceiverState return a receiver to an unpaid state.
 */
#include "production/limited_resource_receiver_base.h"

#include <algorithm>
#include <limits>

#include "platform/engine/component_types.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/ui/layout_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/saturating_math.h"
#include "player/player_services.h"
#include "production/blueprint_views.h"
#include "production/dismantlable_resource_emitter_group.h"
#include "production/price_view_gate.h"
#include "production/product_unlock_progress.h"
#include "production/production_services.h"
#include "production/resource_indicator.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/purchases_area.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "world/custom_vfx_type.h"
#include "world/helpers.h"

namespace Game {

namespace {

const std::vector<std::string> EmptyStringList;
const std::vector<ResourceSet> EmptyResourceSetList;

constexpr float kBlueprintShowTime = 0.75f;
constexpr float kPriceShowTime = 0.15f;
constexpr int kMaxTransferStep = 1073741823;

}  // namespace

const std::vector<ResourceSet>& LimitedResourceReceiverBase::ResourceSets() const {
    return EmptyResourceSetList;
}

const std::vector<std::string>& LimitedResourceReceiverBase::LockedProducts() const {
    return EmptyStringList;
}

const std::vector<std::string>& LimitedResourceReceiverBase::ParentProducts() const {
    return EmptyStringList;
}

const std::string& LimitedResourceReceiverBase::Id() const {
    static const std::string none;
    return _resourceStorage ? _resourceStorage->Id() : none;
}

const std::string& LimitedResourceReceiverBase::PlacementId() const {
    static const std::string none;
    return _resourceStorage ? _resourceStorage->PlacementId() : none;
}

// Sums the price once: sets of 10 and 5 give 15, and a sum too large for an int stops at the limit
// instead of wrapping. The result is kept until ResetReceiverState, so a changed price needs that
// reset.
int LimitedResourceReceiverBase::ResourcesRequired() const {
    if (!_resourcesRequired) {
        int total = 0;
        for (const ResourceSet& set : ResourceSets()) {
            total = Runtime::SafePlus(total, set.Count());
        }
        _resourcesRequired = total;
    }
    return *_resourcesRequired;
}

int LimitedResourceReceiverBase::GetResourcesTotal() const {
    Engine::Ref<ResourceStorage> storage = GetResourceStorage();
    return storage ? storage->GetResourcesTotal() : 0;
}

// Anything in the storage also counts as proof of use, so a partly paid receiver does not ask for
// its blueprint again.
bool LimitedResourceReceiverBase::WasBlueprintUsed() const {
    return CurrentSaveArea<PurchasesArea>()->IsProductBlueprintUsed(_productId)
           || GetResourcesTotal() > 0;
}

// Purchased and used are separate steps: a blueprint bought but not yet used no longer locks the
// receiver, yet the price stays hidden until a collector's routine uses it.
bool LimitedResourceReceiverBase::IsLockedByBlueprint() const {
    return IsBlueprintRequired()
           && !CurrentSaveArea<PurchasesArea>()->IsProductBlueprintPurchased(_productId);
}

bool LimitedResourceReceiverBase::IsLockedByResourceEmitterGroup() const {
    return _resourceEmitterGroup && !_resourceEmitterGroup->IsDisabled()
           && !_resourceEmitterGroup->IsCompleted();
}

PriceViewGate* LimitedResourceReceiverBase::CanvasViewGate() const {
    return _canvasViewTrigger ? dynamic_cast<PriceViewGate*>(_canvasViewTrigger.Get()) : nullptr;
}

// False until Initialize has created a counter, whatever the view gate says.
bool LimitedResourceReceiverBase::IsPriceVisible() const {
    const PriceViewGate* gate = CanvasViewGate();
    return SceneObject()->ActiveSelf() && SceneObject()->ActiveInHierarchy()
           && (gate == nullptr || gate->IsPriceInView())
           && !(IsBlueprintRequired() && !WasBlueprintUsed()) && !_counters.empty();
}

// IsFull comes first because a purchase listed in the save can count as full with an empty
// storage. Otherwise 5 of 20 gives 0.25; an empty price would divide by zero and returns 0, and a
// surplus is held at 1.
float LimitedResourceReceiverBase::GetFillAmount() const {
    if (IsFull()) {
        return 1;
    }
    if (IsBlueprintRequired() && !WasBlueprintUsed()) {
        return 0;
    }
    const int required = ResourcesRequired();
    if (required <= 0) {
        return 0;
    }
    return std::clamp(static_cast<float>(GetResourcesTotal()) / static_cast<float>(required), 0.0f,
                      1.0f);
}

int LimitedResourceReceiverBase::GetCount(ResourceType type) const {
    for (const ResourceSet& set : ResourceSets()) {
        if (set.Type() == type) {
            return set.Count();
        }
    }
    return 0;
}

int LimitedResourceReceiverBase::GetLeftAmount(ResourceType type) const {
    Engine::Ref<ResourceStorage> storage = GetResourceStorage();
    return GetCount(type) - (storage ? storage->GetResource(type) : 0);
}

// Two passes over the list: an entry for the exact type wins wherever it stands, then an entry
// marked None serves as the general pose. A floor indicator falls back to its canvas before the
// trigger's own pose.
Engine::Transform& LimitedResourceReceiverBase::GetPose(ResourceType type) {
    for (ResourceType wanted : {type, ResourceType::None}) {
        for (const ResourceReceivePose& pose : _receivePoses) {
            if (pose.resourceType == wanted && pose.pose) {
                return pose.pose->Transform();
            }
        }
    }
    if (_counterType == ResourceIndicatorType::Floor && _canvas) {
        return _canvas->Transform();
    }
    return ResourceCollectorTrigger::GetPose(type);
}

Engine::Transform& LimitedResourceReceiverBase::CameraTarget() {
    return _cameraTarget ? _cameraTarget->Transform() : Transform();
}

void LimitedResourceReceiverBase::OnEnable() {
    ResourceCollectorTrigger::OnEnable();
    SubscribeCanvasView();
    if (IsLockedByBlueprint()) {
        _blueprintPurchased = CurrentSaveArea<PurchasesArea>()->BlueprintPurchased.Subscribe(
            this, &LimitedResourceReceiverBase::OnBlueprintPurchased);
    } else if (IsBlueprintRequired() && WasBlueprintUsed()) {
        HideBlueprintIndicator();
    }
    SubscribeEmitterGroup();
    // Must come before Initialize, which reads the _isLockedByParent flag set here.
    SubscribeParents();
    Initialize();
    InvokePriceVisibilityChanged();
}

// Counters and _initialized survive a disable, so the next OnEnable does not build the counters
// twice.
void LimitedResourceReceiverBase::OnDisable() {
    ResourceCollectorTrigger::OnDisable();
    _blueprintPurchased.Reset();
    UnsubscribeCanvasViewAndGroup();
    UnsubscribeParents();
    ClearReceivingRoutines();
}

void LimitedResourceReceiverBase::OnDestroy() {
    // A receiver destroyed while inactive never heard its disable.
    UnsubscribeCanvasViewAndGroup();
    _counters.clear();
    _parentsFull.clear();
    _unlockProgress = nullptr;
    _blueprintLockIndicator = nullptr;
}

void LimitedResourceReceiverBase::SubscribeCanvasView() {
    if (PriceViewGate* gate = CanvasViewGate()) {
        _canvasViewChanged = gate->PriceViewChanged.Subscribe(
            this, &LimitedResourceReceiverBase::OnCanvasViewChanged);
    }
}

void LimitedResourceReceiverBase::SubscribeEmitterGroup() {
    if (_resourceEmitterGroup && !_resourceEmitterGroup->IsCompleted()) {
        _groupCompleted = _resourceEmitterGroup->Completed.Subscribe(
            this, &LimitedResourceReceiverBase::OnEmitterGroupCompleted);
    }
}

void LimitedResourceReceiverBase::UnsubscribeCanvasViewAndGroup() {
    // A destroyed gate or group is still readable through its handle, and its events still
    // hold this receiver.
    _canvasViewChanged.Reset();
    _groupCompleted.Reset();
}

void LimitedResourceReceiverBase::OnCanvasViewChanged() {
    // Raised for hiding as well, so that a listener never keeps a price it no longer sees.
    InvokePriceVisibilityChanged();
}

void LimitedResourceReceiverBase::OnEmitterGroupCompleted(DismantlableResourceEmitterGroup&) {
    Initialize();
}

// Listens only to parents that are not yet full, and starts by dropping earlier subscriptions so
// that a second enable does not double them. The receiver itself is skipped, since waiting for
// itself would lock it for good.
void LimitedResourceReceiverBase::SubscribeParents() {
    UnsubscribeParents();
    _isLockedByParent = false;
    for (const std::string& productId : ParentProducts()) {
        for (LimitedResourceReceiverBase* parent :
             ProductionServices::Current().IslandReceivers(productId)) {
            if (parent != nullptr && parent != this && !parent->IsFull()) {
                _parentsFull.push_back(parent->Full.Subscribe(
                    this, &LimitedResourceReceiverBase::OnParentReceiverFull));
                _isLockedByParent = true;
            }
        }
    }
}

void LimitedResourceReceiverBase::UnsubscribeParents() {
    _parentsFull.clear();
}

void LimitedResourceReceiverBase::UpdateLockedByParentState() {
    _isLockedByParent = false;
    for (const std::string& productId : ParentProducts()) {
        for (LimitedResourceReceiverBase* parent :
             ProductionServices::Current().IslandReceivers(productId)) {
            if (parent != nullptr && parent != this && !parent->IsFull()) {
                _isLockedByParent = true;
                return;
            }
        }
    }
}

// With two open parents, the first to fill leaves the flag set and Initialize returns at once; the
// second clears it, raises AllParentsFull and lets the setup go on.
void LimitedResourceReceiverBase::OnParentReceiverFull() {
    UpdateLockedByParentState();
    if (!_isLockedByParent) {
        AllParentsFull.Raise();
    }
    Initialize();
}

void LimitedResourceReceiverBase::OnBlueprintPurchased(const std::string& productId) {
    if (productId == _productId && !IsLockedByBlueprint()) {
        Initialize();
    }
}

// Events that may lift a lock call this again, so it rechecks the conditions and does nothing more
// once _initialized is set, apart from showing the blueprint indicator again while the blueprint
// is unused.
void LimitedResourceReceiverBase::Initialize() {
    if (_isLockedByParent || IsLockedByResourceEmitterGroup()) {
        return;
    }
    if (IsBlueprintRequired() && !WasBlueprintUsed()) {
        ShowBlueprintIndicator();
        SetPriceAlpha(0);
    }
    if (IsLockedByBlueprint() || _initialized) {
        return;
    }
    // The counters stand in the receiver's own tree, so that they go with it.
    Engine::Transform& parent = _canvas ? _canvas->Transform() : Transform();
    if (_counterType == ResourceIndicatorType::Unlock && !_unlockProgress) {
        _unlockProgress = ProductUnlockProgress::Create(*this);
    }
    for (const ResourceSet& set : ResourceSets()) {
        if (Engine::Ref<ResourceReceiverCounter> counter =
                ResourceReceiverCounter::Create(set.Type(), *this, &parent)) {
            _counters.push_back(counter);
        }
    }
    // Raised after the loop because IsPriceVisible needs a counter to exist.
    InvokePriceVisibilityChanged();
    if (_canvas) {
        if (auto rect = _canvas->SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
            Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        }
    }
    // Set last: waiting receiving routines go on when they see it.
    _initialized = true;
}

void LimitedResourceReceiverBase::ShowBlueprintIndicator() {
    if (_blueprintIcon == IconType::MineMiniGame
        || (_blueprintIcon == IconType::QuestBlueprint
            && !CurrentSaveArea<PurchasesArea>()->IsProductBlueprintPurchased(_productId))) {
        return;
    }
    if (_blueprintLockIndicator) {
        _blueprintLockIndicator->SceneObject()->SetActive(true);
    } else {
        _blueprintLockIndicator = BlueprintLockIndicator::Create(
            _canvasDown ? &_canvasDown->Transform() : nullptr, _blueprintIcon);
    }
    if (_blueprintCanvasgroup) {
        _blueprintCanvasgroup->SetAlpha(1);
    }
}

void LimitedResourceReceiverBase::HideBlueprintIndicator() {
    if (_blueprintLockIndicator) {
        _blueprintLockIndicator->SceneObject()->SetActive(false);
    }
    if (_blueprintCanvasgroup) {
        _blueprintCanvasgroup->SetAlpha(0);
    }
}

void LimitedResourceReceiverBase::SetPriceAlpha(float alpha) {
    if (_priceCanvasgroup) {
        _priceCanvasgroup->SetAlpha(alpha);
    }
}

void LimitedResourceReceiverBase::OnBeginInteraction(ResourceCollector& collector) {
    TryStartReceiving(collector);
}

void LimitedResourceReceiverBase::OnEndInteraction(ResourceCollector& collector) {
    FinishReceiving(collector);
}

// One routine per collector: a second call while one is registered does nothing. A receiver not
// set up yet takes no lock here and leaves it to the routine, which locks after its waits.
void LimitedResourceReceiverBase::TryStartReceiving(ResourceCollector& collector) {
    if (_isLockedByParent || _receivingRoutine.contains(&collector)) {
        return;
    }
    if (_initialized) {
        collector.Lock(*this);
    }
    // The raw pointer is only the map key; the handle beside it tells later whether the collector
    // still exists.
    auto handle = Engine::Ref<ResourceCollector>::From(&collector);
    Engine::RoutineHandle routine = StartRoutine(ReceivingRoutine(handle));
    _receivingRoutine.emplace(&collector, std::pair{handle, routine});
}

void LimitedResourceReceiverBase::FinishReceiving(ResourceCollector& collector) {
    auto found = _receivingRoutine.find(&collector);
    if (found == _receivingRoutine.end()) {
        return;
    }
    const Engine::RoutineHandle routine = found->second.second;
    _receivingRoutine.erase(found);
    collector.Unlock(*this);
    StopRoutine(routine);
}

void LimitedResourceReceiverBase::ClearReceivingRoutines() {
    // The map is emptied before the loop, so a FinishReceiving call caused by Unlock finds no
    // entry and cannot disturb the iteration.
    auto routines = std::move(_receivingRoutine);
    _receivingRoutine.clear();
    for (auto& [collector, entry] : routines) {
        if (entry.first) {
            entry.first->Unlock(*this);
        }
        StopRoutine(entry.second);
    }
}

// Runs for one collector from stepping in to the purchase. It can be stopped at any co_yield by
// FinishReceiving or ClearReceivingRoutines, so those two release the collector's lock instead of
// relying on the end of this routine.
Engine::Routine
LimitedResourceReceiverBase::ReceivingRoutine(Engine::Ref<ResourceCollector> collector) {
    co_yield Engine::WaitUntil{[this] {
        return _initialized;
    }};
    // The condition refers to the routine's own handle, which lives as long as the routine.
    const Engine::Ref<ResourceCollector>* waiting = &collector;
    co_yield Engine::WaitUntil{[this, waiting] {
        return !*waiting || (*waiting)->IsAvailable(*this);
    }};
    if (!collector) {
        co_return;
    }
    collector->Lock(*this);
    if (IsBlueprintRequired() && !WasBlueprintUsed()) {
        // Recorded before the animation: if the routine is stopped during it, the next one finds
        // the blueprint used, skips this block and shows the price straight away.
        CurrentSaveArea<PurchasesArea>()->UseBlueprintProduct(_productId);
        co_yield BlueprintUnlockRoutine(collector);
        InvokePriceVisibilityChanged();
    }
    SetPriceAlpha(1);
    bool toolSelected = false;
    int step = 0;
    while (collector && !IsFull()) {
        if (collector->StandingOnPlace()) {
            // Each successful transfer raises the step passed to TransferResourceIncrement; one
            // that moves nothing sets it back to 0 and unlocks the collector while the loop keeps
            // trying.
            if (TryReceive(*collector, Helpers::TransferResourceIncrement(step))) {
                step = std::min(step + 1, kMaxTransferStep);
                if (_tool != CharacterAction::None && !toolSelected) {
                    collector->SelectTool(_tool);
                    toolSelected = true;
                }
            } else {
                step = 0;
                collector->Unlock(*this);
            }
        }
        if (IsFull()) {
            break;
        }
        co_yield Engine::WaitForSeconds{kExchangeInterval};
    }
    // Finishing from inside the routine: the entry goes without stopping the running routine.
    if (collector) {
        _receivingRoutine.erase(collector.Get());
        collector->Unlock(*this);
    }
    // Already set when BlueprintUnlockRoutine or another collector's routine made the purchase; a
    // second one would grant the XP twice.
    if (!_justPurchased) {
        Purchase();
    }
}

Engine::Routine
LimitedResourceReceiverBase::BlueprintUnlockRoutine(Engine::Ref<ResourceCollector> collector) {
    if (_blueprintLockIndicator) {
        _blueprintLockIndicator->SceneObject()->SetActive(true);
        if (collector) {
            (void)BlueprintResourceView::Create(_productId, *collector, *this, _blueprintIcon);
        }
        co_yield Engine::WaitForSeconds{kBlueprintShowTime};
        PlayerServices::Current().CreateVfx(CustomVfxType::FxFirePoof,
                                            _blueprintLockIndicator->Transform().Position(),
                                            Engine::Quaternion::Identity());
        HideBlueprintIndicator();
    }
    SetPriceAlpha(1);
    co_yield Engine::WaitForSeconds{kPriceShowTime};
    BlueprintUsed.Raise();
    // Using the blueprint may be the last thing missing, as for a LimitedResourceReceiver with an
    // empty price, where 0 of 0 is already enough.
    if (IsFull() && !_justPurchased) {
        Purchase();
    }
}

// Tries each price set once with the same limit. With a count of 5, 3 in the source and 4 still
// needed, 3 are moved; the smallest of the three decides. The result is false when nothing moved,
// which tells the routine to restart its step.
bool LimitedResourceReceiverBase::TryReceive(ResourceCollector& collector, int count) {
    Engine::Ref<ResourceStorage> own = GetResourceStorage();
    if (!own) {
        return false;
    }
    const bool devMode = CurrentSaveArea<ResourceStorageArea>()->IsResourceReceiversDevMode();
    bool moved = false;
    for (const ResourceSet& set : ResourceSets()) {
        const ResourceType type = set.Type();
        ResourceStorage& source = collector.GetTargetResourceStorage(type);
        const int available = devMode ? std::numeric_limits<int>::max() : source.GetResource(type);
        const int needed = set.Count() - own->GetResource(type);
        const int amount = std::min({count, available, needed});
        if (amount < 1) {
            continue;
        }
        // A storage out of room adds nothing, and the exchange still shows its flight and
        // reports the 0 it added.
        const int added = own->AddResource(type, amount, source.PlacementId());
        // Only what was really added leaves the source, so a storage that takes part of the amount
        // costs the collector no more than that.
        if (added > 0) {
            source.RemoveResource(type, added, own->PlacementId());
            moved = true;
        }
        // The transfer's callback may come after the receiver was destroyed, so it holds a handle
        // and checks it rather than capturing `this`.
        Engine::Ref<LimitedResourceReceiverBase> self =
            Engine::Ref<LimitedResourceReceiverBase>::From(this);
        ProductionServices::Current().CreateTransfer(
            type, collector, *this, [self](ResourceType arrived) {
                if (self) {
                    ProductionServices::Current().PlayResourceFeedback(arrived);
                    self->ResourceViewReceived.Raise(arrived);
                }
            });
        ResourceReceived.Raise(added);
        FillAmountUpdated.Raise(GetFillAmount());
    }
    return moved;
}

// A value from the settings wins unless it is 0. Failing that, a cell is valued by the width of
// its collider: 7 earns SmallCellXP, 7.5 earns BigCellXP, and without a collider it is 0.
int LimitedResourceReceiverBase::PurchaseXP() const {
    const GameSettings& settings = GameSettings::Get();
    const int xp = settings.GetXPForProduct(_productId);
    if (xp != 0) {
        return xp;
    }
    if (_productId.find(ResourceStorage::CellMask) != std::string::npos) {
        auto box = SceneObject()->GetComponent<Engine::BoxCollider>();
        if (!box) {
            return 0;
        }
        const float width = box->Bounds().Size().x;
        return width <= 7 ? settings.SmallCellXP() : settings.BigCellXP();
    }
    if (_productId.find(ResourceStorage::MonumentMask) != std::string::npos) {
        return settings.MonumentXP();
    }
    return 0;
}

// Grants XP and announces the sale, but does not list the product as purchased in the save; that
// is MarkPurchased's work. _justPurchased goes up first so that a routine ending meanwhile does
// not purchase again.
void LimitedResourceReceiverBase::Purchase() {
    _justPurchased = true;
    std::shared_ptr<ExperienceArea> save = CurrentSaveArea<ExperienceArea>();
    const int xp = PurchaseXP();
    if (_isLockedByTutorial) {
        save->SetTutorialXP(Runtime::SafePlus(save->TutorialXP(), xp));
    } else {
        save->SetXP(Runtime::SafePlus(save->XP(), xp));
    }
    Engine::Ref<LimitedResourceReceiverBase> self =
        Engine::Ref<LimitedResourceReceiverBase>::From(this);
    // Full is raised from this callback and not from Purchase directly, so receivers waiting on
    // this parent unlock when ShowInterstitial calls it back. The handle covers a receiver
    // destroyed by then.
    auto closed = [self] {
        if (self) {
            self->Full.Raise();
        }
    };
    ProductionServices& services = ProductionServices::Current();
    if (Id().find(ResourceStorage::CellMask) != std::string::npos) {
        services.ShowInterstitial("ad_interstitial_build_building", closed);
    } else {
        services.PlayBuildBuildingFeedback();
        services.ShowInterstitial("ad_interstitial_buy_land", closed);
        services.TrackBuild("Id", _productId);
    }
    HideBlueprintIndicator();
    // Looks up the registered type of the object itself, so a subclass is logged under its own
    // name; the base name is used for an unregistered one.
    const Engine::ComponentTypes::Type* type = Engine::ComponentTypes::FindOf(*this);
    services.LogProductPurchase(
        _productId, type != nullptr ? std::string_view(type->name)
                                    : Runtime::TypeOf<LimitedResourceReceiverBase>()->FullName());
}

void LimitedResourceReceiverBase::UnPurchase() {
    if (!CurrentSaveArea<PurchasesArea>()->RevertProductPurchase(Id())) {
        return;
    }
    if (Engine::Ref<ResourceStorage> storage = GetResourceStorage()) {
        storage->ClearStorage();
    }
    ResetCounters();
    SceneObject()->SetActive(true);
    // Without this, the routine would reach the full price and skip Purchase.
    _justPurchased = false;
    Empty.Raise();
    FillAmountUpdated.Raise(0);
}

// Fills the storage without calling Purchase, so no XP is granted from here.
void LimitedResourceReceiverBase::Unlock() {
    Engine::Ref<ResourceStorage> storage = GetResourceStorage();
    if (!storage) {
        return;
    }
    for (const ResourceSet& set : ResourceSets()) {
        (void)storage->AddResource(set.Type(), set.Count());
    }
}

void LimitedResourceReceiverBase::ResetCounters() {
    for (const Engine::Ref<ResourceReceiverCounter>& counter : _counters) {
        if (counter) {
            counter->ForceResetCounter();
        }
    }
}

void LimitedResourceReceiverBase::ResetReceiverState() {
    // The next price may have another total: with 10 kept from the old price, a new one of 15
    // would count as full at 10.
    _resourcesRequired.reset();
    if (Engine::Ref<ResourceStorage> storage = GetResourceStorage()) {
        storage->ClearStorage();
    }
    if (_unlockProgress) {
        _unlockProgress->Destroy();
        _unlockProgress = nullptr;
    }
    // UnPurchase only resets the counters; here they are destroyed because the next price may name
    // other resources.
    for (const Engine::Ref<ResourceReceiverCounter>& counter : _counters) {
        if (counter) {
            counter->TryUnSubscribe();
            counter->Destroy();
        }
    }
    _counters.clear();
    _justPurchased = false;
    // Initialize has to run again before new counters exist and receiving can go on.
    _initialized = false;
}

}  // namespace Game
