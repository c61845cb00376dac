/*
 * Decides when a bundle's trader stands on the island and turns a visit, a tap or its own routine
 * into an offer. SetUp must come before Awake, which reads the bundle type and caches its
 * settings; OnEnable then starts the routines and listens to the store. ShowTrader computes
 * _isActive from the selling conditions, and IsAvailable combines that flag with the start-up
 * block and a fresh look at the cooldown. Offers take two steps: the short ShowSpecialOffer queues
 * an action, and the overload with a callback reports the offer and opens the screen.
 */
#include "buildings/special_offer_trader.h"

#include <algorithm>
#include <utility>

#include "buildings/building_screens.h"
#include "buildings/buildings_component_types.h"
#include "buildings/special_offer_trader_offer_action.h"
#include "buildings/unlockable_by_resource.h"
#include "buildings/upgrade_control_button.h"
#include "platform/engine/component_types.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "save/current_save.h"
#include "save/location_area.h"
#include "save/offers_area.h"
#include "save/store_area.h"
#include "settings/game_settings.h"
#include "settings/iap_settings.h"

namespace Game {

const std::string& SpecialOfferTraderTrigger::Id() const {
    // The function returns a reference, so the empty id needs storage that outlives the call.
    static const std::string kNone;
    return _entityId ? _entityId->Id() : kNone;
}

void SpecialOfferTraderTrigger::SetUp(Setup setup) {
    _bundleType = setup.bundleType;
    _trader = std::move(setup.trader);
    SetAnchor(std::move(setup.anchor));
    _availableAfterDelay = setup.availableAfterDelay;
    _showButton = setup.showButton;
    _entityId = std::move(setup.entityId);
    _receiver = std::move(setup.receiver);
}

void SpecialOfferTraderTrigger::Awake() {
    _isBlocked = _availableAfterDelay;
    // A cooldown above zero marks the bundle as one that comes back after a purchase: 3600 sets
    // the flag, 0 leaves it clear. OnBundlePurchased chooses its path by this flag.
    _isOfferWithCooldown = GameSettings::Get().GetIAPResourceOfferCooldown(_bundleType) > 0;
    if (_bundleType != IAPStoreBundleType::None) {
        _config = OfferTraderServices::Current().GetBundleSettings(_bundleType);
    }
}

void SpecialOfferTraderTrigger::OnEnable() {
    ResourceCollectorTrigger::OnEnable();
    // A receiver given through SetUp wins; the lookup from this object runs only when none was
    // set.
    if (!_receiver) {
        _receiver = ParentUnlockableReceiver(*SceneObject());
    }
    if (_availableAfterDelay) {
        StartRoutine(UnblockRoutine());
    }
    StartShow();
    const std::shared_ptr<StoreArea> save = CurrentSaveArea<StoreArea>();
    if (!save) {
        return;
    }
    _save = save;
    // While the store is closed the show routine waits on IsAvailable. This event recomputes
    // _isActive, which is what lets the waiting routine go on.
    if (!save->IsStoreAvailable()) {
        _storeAvailable = save->StoreBecomeAvailable.Subscribe([this] { ShowTrader(); });
    }
    if (!save->IsStoreBundleTypeWasPurchased(_bundleType)) {
        _bundlePurchased = save->StoreBundleWasPurchase.Subscribe(
            [this](IAPStoreBundleType type) { OnBundlePurchased(type); });
    }
}

void SpecialOfferTraderTrigger::OnDisable() {
    // OnEnable subscribes and starts the routine anew, so both are undone here. A subscription
    // left alive could let a store event make a disabled trader stand.
    Engine::Tweens::Kill(this);
    Unsubscribe();
    StopRoutine(_startShowRoutine);
    // A shown button would stay behind, following a trader that is gone.
    WorldButtonZone<SpecialOfferButton>::OnDisable();
}

void SpecialOfferTraderTrigger::Unsubscribe() {
    _storeAvailable.Reset();
    _bundlePurchased.Reset();
}

// Clears the flag that StartShowRoutine polls and IsAvailable checks. Until then the trader stays
// hidden and a player who enters is ignored.
Engine::Routine SpecialOfferTraderTrigger::UnblockRoutine() {
    co_yield Engine::WaitForSeconds{kAvailableDelay};
    _isBlocked = false;
}

bool SpecialOfferTraderTrigger::IsBundleBlocked() const {
    return GameSettings::Get().IAPSettings().IsResourcebundleBlocked(_bundleType);
}

bool SpecialOfferTraderTrigger::IsBundleShouldBeVisible() const {
    const std::vector<IAPStoreBundleType>& oneUse = GameSettings::Get().IapStorePackOneUseForced();
    const std::shared_ptr<StoreArea> save = CurrentSaveArea<StoreArea>();
    // Reads as three ways to stay visible: the bundle is not on the one-use list, there is no
    // store save, or it was not bought yet. A bought GemsPack off the list stays visible, while a
    // bought FarmerPack on the list does not.
    return std::ranges::find(oneUse, _bundleType) == oneUse.end() || !save
           || !save->IsStoreBundleTypeWasPurchased(_bundleType);
}

bool SpecialOfferTraderTrigger::IsBlockedByCooldown() const {
    const std::shared_ptr<OffersArea> save = CurrentSaveArea<OffersArea>();
    // Without an offers save there is no record of a last purchase, so the bundle counts as not
    // cooling down.
    return _isOfferWithCooldown && save && !save->IsIAPResourceOfferAvailable(_bundleType);
}

bool SpecialOfferTraderTrigger::IsAvailable() const {
    // _isActive holds the result of the last ShowTrader call, whereas the cooldown and the
    // settings block are read again here. ShowTrader does not look at _isBlocked, so this check is
    // what keeps the start-up delay.
    return !_isBlocked && _isActive && _config && !IsBlockedByCooldown() && !IsBundleBlocked();
}

void SpecialOfferTraderTrigger::ShowTrader(bool isActive) {
    // A trader whose bundle the catalogue does not hold has nothing to sell.
    _isActive = isActive && _config && OfferTraderServices::Current().PurchasesEnabled()
                && GameSettings::Get().IapStoreAvailable() && IsBundleShouldBeVisible()
                && !IsBlockedByCooldown() && !IsBundleBlocked();
    // The trader must be a different object from the one holding this trigger: deactivating the
    // trigger's own object would run OnDisable and stop the routine that brings the trader back.
    if (_trader) {
        _trader->SetActive(_isActive);
    }
    if (_isActive) {
        if (const std::shared_ptr<StoreArea> save = CurrentSaveArea<StoreArea>()) {
            save->StoreBundleBecomeAvailable(_bundleType);
        }
    }
}

void SpecialOfferTraderTrigger::StartShow() {
    // One routine per trader: a second one would present the offer twice.
    StopRoutine(_startShowRoutine);
    _startShowRoutine = StartRoutine(StartShowRoutine());
}

// Runs in stages: hide and wait out the cooldown and the start-up block, show the trader, wait
// until the offer is available, then present it if the bundle asks for that. StartShow may abandon
// it at any wait, and a restart begins again from the first stage.
Engine::Routine SpecialOfferTraderTrigger::StartShowRoutine() {
    if (IsBlockedByCooldown() || _isBlocked) {
        ShowTrader(false);
        while (IsBlockedByCooldown()) {
            co_yield nullptr;
        }
        while (_isBlocked) {
            co_yield nullptr;
        }
    }
    ShowTrader(true);
    // ShowTrader may have refused, for example because the store is closed. Waiting here also
    // guarantees that _config is set before it is dereferenced below.
    while (!IsAvailable()) {
        co_yield nullptr;
    }
    const std::shared_ptr<OffersArea> save = CurrentSaveArea<OffersArea>();
    if (!_config->showOnEnable || !save || !save->CanShowOnEnable(_bundleType)) {
        co_return;
    }
    // The mark is written after this wait, so a routine stopped during the delay leaves the
    // presentation still to come.
    co_yield Engine::WaitForSeconds{_config->showOnEnableDelay};
    // Stored whether or not the offer is queued now: presented once per player.
    save->WasShownOnEnable(_bundleType);
    if (!_receiver || _receiver->JustPurchased()) {
        ShowSpecialOffer(ActionSource, ActionInitiator::Game);
    }
}

void SpecialOfferTraderTrigger::PurchaseAndStartCooldown() {
    HideButton();
    // The restarted routine hides the trader only if the cooldown is already recorded when it
    // checks, so the purchase time has to be stored by then.
    StartShow();
}

// The event reports purchases of other bundles too, hence the filter. With a cooldown the routine
// restarts; otherwise ShowTrader recomputes, which removes a one-use bundle and lets a repeatable
// one stand on. The button goes in both cases.
void SpecialOfferTraderTrigger::OnBundlePurchased(IAPStoreBundleType type) {
    if (type != _bundleType) {
        return;
    }
    if (_isOfferWithCooldown) {
        PurchaseAndStartCooldown();
        return;
    }
    ShowTrader(true);
    HideButton();
}

void SpecialOfferTraderTrigger::OnBeginInteraction(ResourceCollector&) {
    // Entering is not retried: a player who walked in before the trader was available has to leave
    // and come back to get the button or the offer.
    if (!IsAvailable()) {
        return;
    }
    if (_showButton) {
        ShowButton();
    } else {
        ShowSpecialOffer(ActionSource, ActionInitiator::Game);
    }
}

void SpecialOfferTraderTrigger::OnEndInteraction(ResourceCollector&) {
    if (_showButton) {
        HideButton();
    } else {
        HideSpecialOffer();
    }
}

Engine::Ref<SpecialOfferButton>
SpecialOfferTraderTrigger::CreateButton(Engine::Ref<Engine::SceneObject> anchor) {
    if (!_config) {
        return {};
    }
    // The button receives a reference to this trader and the User initiator, so an offer opened by
    // a tap can be told from one the game started.
    return SpecialOfferButton::Create(
        _config->colorType, OfferTraderRef(Engine::Ref<SpecialOfferTraderTrigger>::From(this)),
        ActionSource, ActionInitiator::User, std::move(anchor));
}

void SpecialOfferTraderTrigger::HideSpecialOffer() {
    BuildingScreens::Current().CloseIfOpen(BundleScreen);
}

void SpecialOfferTraderTrigger::ShowSpecialOffer(const std::string& actionSource,
                                                 ActionInitiator actionInitiator) {
    SpecialOfferTraderOfferAction::Queue(
        OfferTraderRef(Engine::Ref<SpecialOfferTraderTrigger>::From(this)), actionSource,
        actionInitiator);
}

void SpecialOfferTraderTrigger::ShowSpecialOffer(const std::string& actionSource,
                                                 ActionInitiator actionInitiator,
                                                 std::function<void()> callback) {
    // The callback is how the queued action learns that it is done, so this early exit has to run
    // it as well.
    if (!_config) {
        callback();
        return;
    }
    const std::shared_ptr<LocationArea> save = CurrentSaveArea<LocationArea>();
    // The event goes out before the screen is tried, so an offer whose screen fails to open is
    // still reported. The location is empty without a location save.
    OfferTraderServices::Current().TrackIAPOfferEvent(
        "iap_offer_old", "iap_offer_pressed",
        {.offerId = _config->productId,
         .iapId = _config->productId,
         .location = save ? save->CurrentLocation() : std::string(),
         .source = ActionSource});
    // The bundle travels to the screen as its enum name, such as GemsPack. The screen's integer
    // result is dropped, since closing in whatever way ends the offer.
    const bool opened = BuildingScreens::Current().ShowScreen(
        {BundleScreen,
         {{"BundleSettings", Runtime::EnumName(_bundleType)},
          {"Source", actionSource},
          {"ActionInitiator", ActionInitiatorName(actionInitiator)}}},
        [callback](int) { callback(); });
    // A screen that cannot open never closes: the island's queue must not wait for it.
    if (!opened) {
        callback();
    }
}

RUNTIME_RECORD_CONVERSIONS(SpecialOfferTraderTrigger)

void RegisterSpecialOfferTraderComponentTypes() {
    Engine::ComponentTypes::Register<SpecialOfferTraderTrigger>();
}

}  // namespace Game
