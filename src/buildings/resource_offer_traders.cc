/*
 * Runs the traders that sell offers from a zone: one kind sells a configured resource offer with a
 * cooldown after purchase, the others open the VIP, miner VIP and starter pack screens. Standing
 * in a zone shows a button. The ShowSpecialOffer without a callback only queues an action on the
 * island, while the overload with one opens the screen and has to run the callback on every path,
 * because the queue waits for it. The resource trader reads its config in Awake, works out its
 * visibility on each enable, and keeps purchase times and shown marks in the save, so a cooldown
 * carries on while the trader is off.
 */
#include "buildings/resource_offer_traders.h"

#include <algorithm>
#include <utility>

#include "buildings/building_screens.h"
#include "buildings/buildings_component_types.h"
#include "buildings/special_offer_trader_offer_action.h"
#include "buildings/trader_character.h"
#include "buildings/unlockable_by_resource.h"
#include "buildings/upgrade_control_button.h"
#include "game/play/game_session.h"
#include "platform/engine/component_types.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "save/offers_area.h"
#include "settings/game_settings.h"
#include "settings/iap_settings.h"
#include "settings/resource_hint_settings.h"
#include "store/helpers/bundle_offers_helper.h"

namespace Game {

// The offer id has to be in place before Awake, which looks the config up by it; changing it later
// leaves the old config. The receiver may stay null, as OnEnable then searches the parents for
// one.
void ResourceOfferTraderTrigger::SetUp(Setup setup) {
    _offerId = std::move(setup.offerId);
    SetAnchor(std::move(setup.anchor));
    _collider = std::move(setup.collider);
    _viewBase = std::move(setup.viewBase);
    _navMeshObstacle = std::move(setup.navMeshObstacle);
    _receiver = std::move(setup.receiver);
}

// Returns a reference, so the case without a config needs an empty list that outlives the call.
const std::vector<StoreScreenRewardSettings>& ResourceOfferTraderTrigger::Rewards() const {
    static const std::vector<StoreScreenRewardSettings> kNone;
    return _config ? _config->rewards : kNone;
}

// The first override with this offer id wins; without one the shared default title is used.
const std::string& ResourceOfferTraderTrigger::TragerTypeLocalizeKey() const {
    const auto& hints = GameSettings::Get().ResourceHintSettingsData().OfferHintSettings();
    for (const auto& entry : hints.HintTitleKeysOverride()) {
        if (entry.OfferId() == _offerId) {
            return entry.HintTitleKey();
        }
    }
    return hints.DefaultResourceOfferTitleKey();
}

void ResourceOfferTraderTrigger::Awake() {
    // An empty id leaves the config unset, which fails the check below and switches the object
    // off.
    if (!_offerId.empty()) {
        _config = OfferTraderServices::Current().GetOfferResourcesSettings(_offerId);
    }
    // An offer that can never be sold here switches its trader off for the scene.
    SceneObject()->SetActive(IsAllowedWithConfig());
}

// Covers the conditions that do not depend on time. A true result also guarantees that _config is
// set, and its callers dereference it on that ground.
bool ResourceOfferTraderTrigger::IsAllowedWithConfig() const {
    const GameSettings& settings = GameSettings::Get();
    return settings.IapStoreAvailable() && !settings.IAPSettings().IsResourceOfferBlocked(_offerId)
           && _config && !_config->rewards.empty();
}

// Adds the cooldown to the check and, as a side effect, stores the end time that
// ActivateAfterTimer waits for. With a cooldown of 3600 s and a purchase at 12:00:00, the offer
// returns after 13:00:00; at exactly that second it is still refused. No recorded purchase, or no
// save, means no cooldown.
bool ResourceOfferTraderTrigger::IsAllowedWithTimer() {
    if (!IsAllowedWithConfig()) {
        return false;
    }
    const std::shared_ptr<OffersArea> save = CurrentSaveArea<OffersArea>();
    const std::optional<Runtime::DateTime> purchased =
        save ? save->TryGetResourceOfferPurchaseTime(_offerId) : std::nullopt;
    if (!purchased) {
        return true;
    }
    _availabilityTime = purchased->AddSeconds(_config->cooldownSec);
    return GameSaveServices::Current().DeviceUtcNow() > *_availabilityTime;
}

void ResourceOfferTraderTrigger::OnEnable() {
    ResourceCollectorTrigger::OnEnable();
    if (!_receiver) {
        _receiver = ParentUnlockableReceiver(*SceneObject());
    }
    // Has to come before the routine below, which reads the _isActive that this sets.
    UpdateState();
    _onEnableRoutine = StartRoutine(OnEnableRoutine());
}

// The result covers config and cooldown only. While purchases are disabled it can be true with the
// trader hidden, so code that needs the visible state reads _isActive.
bool ResourceOfferTraderTrigger::UpdateState() {
    const bool active = IsAllowedWithTimer();
    SetTraderVisibility(active);
    // A timer is of use only when the cooldown is the one thing in the way. The old wait is
    // stopped first, so repeated updates never leave two running.
    if (IsAllowedWithConfig() && !active) {
        StopRoutine(_timerRoutine);
        _timerRoutine = StartRoutine(ActivateAfterTimer());
    }
    return active;
}

// The one place that sets _isActive, together with the body, collider and obstacle, so flag and
// scene agree. Disabled purchases override a request to show, including the one made when the
// cooldown ends.
void ResourceOfferTraderTrigger::SetTraderVisibility(bool isActive) {
    _isActive = isActive && OfferTraderServices::Current().PurchasesEnabled();
    SetCharacterShown(_viewBase, _collider, _navMeshObstacle, _isActive);
}

Engine::Routine ResourceOfferTraderTrigger::ActivateAfterTimer() {
    if (_availabilityTime) {
        // For a 3600 s cooldown with 600 s gone this waits 3000 s. The clock may pass the end time
        // between the check and this line, hence the floor of zero.
        const double seconds =
            (*_availabilityTime - GameSaveServices::Current().DeviceUtcNow()).TotalSeconds();
        co_yield Engine::WaitForSecondsRealtime{static_cast<float>(std::max(seconds, 0.0))};
    } else {
        co_yield nullptr;
    }
    SetTraderVisibility(true);
    _timerRoutine = {};
    if (const std::shared_ptr<OffersArea> save = CurrentSaveArea<OffersArea>()) {
        // With the purchase time cleared, the next check finds no purchase and allows the offer
        // without comparing times.
        save->ResetOfferPurchaseTime(_offerId);
    }
}

void ResourceOfferTraderTrigger::RecordShown() const {
    if (const std::shared_ptr<OffersArea> save = CurrentSaveArea<OffersArea>()) {
        save->SpecialOfferWasShown(_offerId);
    }
}

Engine::Routine ResourceOfferTraderTrigger::OnEnableRoutine() {
    if (_isActive) {
        // Waits a frame before recording, so a trader switched off at once, which stops this
        // routine, is not counted as shown.
        co_yield nullptr;
        RecordShown();
    }
    const std::shared_ptr<OffersArea> save = CurrentSaveArea<OffersArea>();
    if (!_config || !_config->showOnEnable || !save || !save->CanShowOnEnable(_offerId)
        || !_isActive) {
        co_return;
    }
    // If the trader is disabled during this delay the routine stops before the mark below is
    // stored, so the offer can still present itself on a later enable.
    co_yield Engine::WaitForSeconds{_config->showOnEnableDelay};
    // Stored whether or not the offer is queued now: presented once per player.
    save->WasShownOnEnable(_offerId);
    // A trader under an unlockable receiver presents itself only when that receiver has just been
    // purchased; one without a receiver has no such condition.
    if (!_receiver || _receiver->JustPurchased()) {
        ShowSpecialOffer(ActionSource, ActionInitiator::Game);
    }
}

void ResourceOfferTraderTrigger::OnDisable() {
    Engine::Tweens::Kill(this);
    if (_viewBase) {
        Engine::Tweens::Kill(_viewBase.Get());
    }
    // Stopping the cooldown wait loses nothing: the next OnEnable works out the remaining time
    // again from the purchase time in the save.
    StopRoutine(_timerRoutine);
    StopRoutine(_onEnableRoutine);
    WorldButtonZone<ResourceSpecialOfferButton>::OnDisable();
}

void ResourceOfferTraderTrigger::OnBeginInteraction(ResourceCollector&) {
    ShowButton();
}

void ResourceOfferTraderTrigger::OnEndInteraction(ResourceCollector&) {
    HideButton();
}

Engine::Ref<ResourceSpecialOfferButton>
ResourceOfferTraderTrigger::CreateButton(Engine::Ref<Engine::SceneObject> anchor) {
    // Blue stays in use when the settings give no color for this offer, which is why the lookup's
    // result is dropped.
    ResourceSpecialOfferColor color = ResourceSpecialOfferColor::Blue;
    (void)GameSettings::Get().TryGetResourceSpecialOfferColor(_offerId, color);
    Engine::Ref<ResourceSpecialOfferButton> button = ResourceSpecialOfferButton::Create(
        color, OfferTraderRef(Engine::Ref<ResourceOfferTraderTrigger>::From(this)), _offerId,
        _config ? &*_config : nullptr, ActionSource, ActionInitiator::User, std::move(anchor));
    // Seeing the button counts as having been shown the offer, even if its screen is never opened.
    RecordShown();
    return button;
}

void ResourceOfferTraderTrigger::ShowSpecialOffer(const std::string& actionSource,
                                                  ActionInitiator actionInitiator) {
    SpecialOfferTraderOfferAction::Queue(
        OfferTraderRef(Engine::Ref<ResourceOfferTraderTrigger>::From(this)), actionSource,
        actionInitiator);
}

void ResourceOfferTraderTrigger::ShowSpecialOffer(const std::string& actionSource,
                                                  ActionInitiator actionInitiator,
                                                  std::function<void()> callback) {
    if (!IsAllowedWithConfig()) {
        callback();
        return;
    }
    RecordShown();
    // The screen may outlive the trader.
    const std::weak_ptr<ResourceOfferTraderTrigger> weak =
        Engine::Ref<ResourceOfferTraderTrigger>::From(this).Shared();
    // The callback is copied into the close handler, not moved, because it is needed again below
    // if the screen does not open.
    const bool opened = BuildingScreens::Current().ShowScreen(
        {OfferScreen,
         {{"Config", _offerId},
          {"AdditionalConfig", _config->hasAdditionalOffer ? _offerId : std::string()},
          {"Source", actionSource},
          {"ActionInitiator", ActionInitiatorName(actionInitiator)}}},
        [weak, callback](int) {
            if (const auto self = Engine::Ref<ResourceOfferTraderTrigger>(weak.lock())) {
                // A purchase recorded while the screen was open takes effect here: the update
                // finds the cooldown, hides the trader and starts the timer. The button is
                // separate and must be hidden explicitly.
                self->UpdateState();
                if (!self->_isActive) {
                    self->HideButton();
                }
            }
            // Outside the check on the trader, so the queue goes on even when the trader is gone.
            callback();
        });
    // A screen that cannot open never closes: the island's queue must not wait for it.
    if (!opened) {
        callback();
    }
}

Engine::Ref<ShopOfferButton>
BaseVipOfferTraderTrigger::CreateButton(Engine::Ref<Engine::SceneObject> anchor) {
    return ShopOfferButton::Create(
        ButtonType(), OfferTraderRef(Engine::Ref<BaseVipOfferTraderTrigger>::From(this)),
        ActionSource, ActionInitiator::User, std::move(anchor));
}

void BaseVipOfferTraderTrigger::ShowSpecialOffer(const std::string& actionSource,
                                                 ActionInitiator actionInitiator) {
    SpecialOfferTraderOfferAction::Queue(
        OfferTraderRef(Engine::Ref<BaseVipOfferTraderTrigger>::From(this)), actionSource,
        actionInitiator);
}

void BaseVipOfferTraderTrigger::OnDisable() {
    Engine::Tweens::Kill(this);
    // The button shrinks away rather than vanishing.
    HideButton();
    WorldButtonZone<ShopOfferButton>::OnDisable();
}

void BaseVipOfferTraderTrigger::OnBeginInteraction(ResourceCollector&) {
    ShowButton();
}

void BaseVipOfferTraderTrigger::OnEndInteraction(ResourceCollector&) {
    HideButton();
}

void VipOfferTraderTrigger::ShowSpecialOffer(const std::string& actionSource,
                                             ActionInitiator actionInitiator,
                                             std::function<void()> callback) {
    // The screen's bool result is dropped, as the queue only needs to know that the screen is
    // done. The handler does not touch the trader, so unlike the resource offer it needs no weak
    // reference.
    GameSession::ShowVipScreen(actionSource, actionInitiator,
                               [callback = std::move(callback)](bool) { callback(); });
}

void MinerVipOfferTraderTrigger::ShowSpecialOffer(const std::string& actionSource,
                                                  ActionInitiator actionInitiator,
                                                  std::function<void()> callback) {
    GameSession::ShowMinerVipScreen(actionSource, actionInitiator,
                                    [callback = std::move(callback)](bool) { callback(); });
}

// Only showing the button depends on the sale; leaving the zone still hides it through the base
// class.
void StarterPackTraderController::OnBeginInteraction(ResourceCollector& collector) {
    if (BundleOffersHelper::IsStarterPackOnSale()) {
        BaseVipOfferTraderTrigger::OnBeginInteraction(collector);
    }
}

void StarterPackTraderController::ShowSpecialOffer(const std::string& actionSource,
                                                   ActionInitiator actionInitiator,
                                                   std::function<void()> callback) {
    // The screen may outlive the trader.
    const std::weak_ptr<StarterPackTraderController> weak =
        Engine::Ref<StarterPackTraderController>::From(this).Shared();
    const bool opened = BuildingScreens::Current().ShowScreen(
        {StarterPackScreen,
         {{"Source", actionSource}, {"ActionInitiator", ActionInitiatorName(actionInitiator)}}},
        [weak, callback](int) {
            const auto self = Engine::Ref<StarterPackTraderController>(weak.lock());
            // Once the pack is off sale, for instance after being bought on this screen, the
            // button goes at once instead of waiting for the hero to leave the zone.
            if (self && !BundleOffersHelper::IsStarterPackOnSale()) {
                self->HideButton();
            }
            callback();
        });
    // A screen that cannot open never closes: the island's queue must not wait for it.
    if (!opened) {
        callback();
    }
}

// A new concrete trader needs a line both here and in the registration below.
// BaseVipOfferTraderTrigger is in neither list, as only its derived types are registered as
// components.
RUNTIME_RECORD_CONVERSIONS(ResourceOfferTraderTrigger)
RUNTIME_RECORD_CONVERSIONS(VipOfferTraderTrigger)
RUNTIME_RECORD_CONVERSIONS(MinerVipOfferTraderTrigger)
RUNTIME_RECORD_CONVERSIONS(StarterPackTraderController)

void RegisterResourceOfferTradersComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<ResourceOfferTraderTrigger>();
    ComponentTypes::Register<VipOfferTraderTrigger>();
    ComponentTypes::Register<MinerVipOfferTraderTrigger>();
    ComponentTypes::Register<StarterPackTraderController>();
}

}  // namespace Game
