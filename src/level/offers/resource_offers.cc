/*
 * Gives the hero resources at places in the world in return for an ad or a ticket. A handler is a
 * zone that creates a button for a hero inside it; the button's module reports a completed ad or
 * ticket, Paid stamps the offer's time in OffersArea, and the handler's GiveOffer drops the
 * resources. ResourceOfferHandler also asks that enough of its resource was gained, and waits for
 * that while the hero stays. ResourcePackOfferHandler is a visible pack that hides after its drop
 * and returns once its cooldown is over. Change events of OffersArea keep amounts and buttons up
 * to date.
 */
#include "level/offers/resource_offers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "buildings/trader_character.h"
#include "buildings/unlockable_by_resource.h"
#include "hud/ui_animation_extensions.h"
#include "level/objects/resource.h"
#include "level/offers/world_offers_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/process_resets.h"
#include "production/base_resource_emitter.h"
#include "production/resource_icons.h"
#include "publisher/analytics/analytics_helper.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "save/offers_area.h"
#include "save/purchases_area.h"
#include "save/resource_storage_area.h"
#include "save/upgrade_level_container.h"
#include "settings/game_settings.h"
#include "settings/offer_settings.h"

namespace Game {

namespace {

// Used for a resource type that has no offer config; a config that exists is taken at its word,
// even if its amount is zero.
constexpr int kAmountWithoutConfig = 30;

// The clock for both stamping and checking the cooldowns, so the two ends of each interval are
// comparable.
Runtime::DateTime DeviceNow() {
    return GameSaveServices::Current().DeviceUtcNow();
}

const ResourceOfferSettings& OfferSettings() {
    return GameSettings::Get().ResourceOfferSettings();
}

std::string PlusAmount(int amount) {
    return "+" + std::to_string(amount);
}

}  // namespace

// A static inside the function is built on first use, so code that subscribes during static
// initialization finds it ready.
Runtime::Event<Engine::SceneObject&, ResourceOfferStep, ResourceType, int>&
ResourceOfferReported() {
    static Runtime::Event<Engine::SceneObject&, ResourceOfferStep, ResourceType, int> reported;
    return reported;
}

// The event lives as long as the process, so its subscribers have to be dropped explicitly on a
// reset.
RUNTIME_PROCESS_RESET(Game, [] { ResourceOfferReported().Clear(); });

// Seconds between parts: larger packs fall faster. The division is whole, so 20 to 39 give one
// step and 0.03 s, 40 gives two and 0.015 s, and from 60 on the period stays at 0.01 s.
float ResourcePackDrop::Period(int amount) {
    // Below 20 the step count is 0, which the drop reads as the slowest period.
    const int steps = amount / 20;
    return steps <= 0 ? 0.03f : std::clamp(0.03f / static_cast<float>(steps), 0.01f, 0.03f);
}

// Two parts for every three units, rounded down and held between 5 and 40: 30 gives 20 parts, 50
// gives 33, 3 still gives 5, and anything above 60 stays at 40.
int ResourcePackDrop::Parts(int amount) {
    return static_cast<int>(std::clamp(static_cast<float>(amount) / 1.5f, 5.0f, 40.0f));
}

// Zero or less means the cooldown is over; the result is not clamped. With a cooldown of 60 and
// 45.5 s passed, 14.5 are left. A last time ahead of the clock gives more than the full cooldown.
double ResourceOfferCooldownLeft(Runtime::DateTime last, Runtime::DateTime now, int cooldown) {
    return static_cast<double>(cooldown) - (now - last).TotalSeconds();
}

// Whole seconds until the pack may show, with fractions of the elapsed time dropped: 45.9 s into a
// cooldown of 60 counts as 45 and leaves 15. The elapsed time is limited before the cast, because
// converting a double outside int's range is undefined. A last time a second or more ahead of the
// clock becomes -1 and gives 0, so the pack shows at once.
int ResourcePackTimeToShow(Runtime::DateTime last, Runtime::DateTime now, int cooldown) {
    const double elapsed = std::trunc((now - last).TotalSeconds());
    const int whole = elapsed >= static_cast<double>(std::numeric_limits<int>::max())
                          ? std::numeric_limits<int>::max()
                          : static_cast<int>(std::max(elapsed, -1.0));
    return whole >= 0 && whole < cooldown ? cooldown - whole : 0;
}

// --- the buttons ---

template <class TSelf, class THandler>
void BaseResourceOfferButton<TSelf, THandler>::Awake() {
    WorldControlButton::Awake();
    if (_module) {
        // Remembers the module's own setting, because a payment switches tickets off and Begin
        // must be able to restore it.
        _usesTickets = _module->UseTickets();
        _module->Initialize(TSelf::kAdPlacement, TSelf::kTicketPlacement);
        // The subscription lasts from Awake to OnDestroy, across several uses of the same button.
        // _paid lets one success through per Begin; a failed ad or ticket changes nothing, so the
        // player may try again.
        _useCompleted = _module->TicketAdUseCompleted.Subscribe([this](bool, bool success) {
            if (success && !_paid) {
                _paid = true;
                // The button shrinks away: a second tap on its ticket spends nothing.
                _module->SetUseTickets(false);
                Paid();
            }
        });
    }
}

template <class TSelf, class THandler>
void BaseResourceOfferButton<TSelf, THandler>::OnDisable() {
    // Lets go of the zone, so a button put away holds no link to the handler of its last use.
    _handler = {};
    WorldControlButton::OnDisable();
}

template <class TSelf, class THandler>
void BaseResourceOfferButton<TSelf, THandler>::OnDestroy() {
    _useCompleted.Reset();
    WorldControlButton::OnDestroy();
}

template <class TSelf, class THandler>
void BaseResourceOfferButton<TSelf, THandler>::Begin(THandler& handler, ResourceType type,
                                                     Engine::Ref<Engine::SceneObject> anchor) {
    // Everything left from an earlier use is overwritten before the base class starts the button
    // at its anchor.
    _handler = Engine::Ref<THandler>::From(&handler);
    _resourceType = type;
    _paid = false;
    if (_icon) {
        SetResourceIcon(*_icon, type);
    }
    if (_module) {
        // Undoes the SetUseTickets(false) of an earlier payment, provided the button used tickets
        // in the first place.
        _module->SetUseTickets(_usesTickets);
        _module->Initialize({}, {});
    }
    WorldControlButton::Initialize(std::move(anchor));
}

template <class TSelf, class THandler>
void BaseResourceOfferButton<TSelf, THandler>::SetOfferAmount(int amount) {
    // The number is kept apart from the text because Paid hands it to the handler; a button
    // without a text still pays the right amount.
    _offerAmount = amount;
    if (_text) {
        _text->SetText(PlusAmount(amount));
    }
}

// The template's method bodies are in this file, so both buttons are instantiated here for the
// code elsewhere that uses them.
template class BaseResourceOfferButton<ResourceOfferButton, ResourceOfferHandler>;
template class BaseResourceOfferButton<ResourcePackOfferButton, ResourcePackOfferHandler>;

int ResourceOfferButton::LevelAmount(ResourceType type, int level) {
    const ResourceOfferConfig* config = OfferSettings().GetResourceOfferConfig(type);
    return config ? config->GetResourceOfferAmount(level) : kAmountWithoutConfig;
}

Engine::Ref<ResourceOfferButton>
ResourceOfferButton::Create(ResourceOfferHandler& handler, ResourceType type,
                            Engine::Ref<Engine::SceneObject> anchor, UpgradeType upgradeType) {
    Engine::Ref<ResourceOfferButton> button = TakeWorldButton<ResourceOfferButtonFactory>();
    if (!button) {
        return {};
    }
    // Without an upgrade type the amount follows the offer's own level while the button stands.
    // With one, it is read once from the upgrade's level.
    if (upgradeType == UpgradeType::None) {
        if (const auto offers = CurrentSaveArea<OffersArea>()) {
            // In this branch the amount arrives solely through the callback. The raw pointer is
            // valid because the button owns the subscription and drops it in OnDisable.
            button->_level = offers->ResourceOffer().SubscribeLevelChanged(
                type, [raw = button.Get(), type](std::int32_t level) {
                    raw->SetOfferAmount(LevelAmount(type, level));
                });
        }
    } else {
        int level = 0;
        if (const auto purchases = CurrentSaveArea<PurchasesArea>()) {
            // A level index below zero counts as level 0, and so does a missing purchases area.
            level = std::max(0, purchases->GetUpgradeLevelContainer({}, upgradeType).LevelIndex());
        }
        button->SetOfferAmount(LevelAmount(type, level));
    }
    button->Begin(handler, type, std::move(anchor));
    return button;
}

void ResourceOfferButton::OnDisable() {
    // Without this, a button taken again for another resource would still get amounts for the
    // previous one.
    _level.Reset();
    BaseResourceOfferButton::OnDisable();
}

void ResourceOfferButton::Paid() {
    const std::shared_ptr<OffersArea> offers = CurrentSaveArea<OffersArea>();
    if (!offers) {
        return;
    }
    // The level rises first, so a subscribed button passes on the next level's amount.
    const Engine::Ref<ResourceOfferHandler> handler = Handler();
    // The handler was copied first because a new offer time can reach its OfferTimeChanged, which
    // hides this button, and OnDisable empties the stored handler. The copy keeps the way to
    // GiveOffer open.
    offers->SetLastResourceOfferTime(Resource(), DeviceNow());
    offers->ResourceOffer().IncreaseLevelIndex(Resource());
    if (handler) {
        handler->GiveOffer(OfferAmount());
    }
}

Engine::Ref<ResourcePackOfferButton>
ResourcePackOfferButton::Create(ResourcePackOfferHandler& handler, ResourceType type,
                                int offerAmount, Engine::Ref<Engine::SceneObject> anchor) {
    Engine::Ref<ResourcePackOfferButton> button = TakeWorldButton<ResourcePackOfferButtonFactory>();
    if (!button) {
        return {};
    }
    // The amount is fixed for this button's life; level changes are followed by the handler, which
    // passes the current amount in.
    button->SetOfferAmount(offerAmount);
    button->Begin(handler, type, std::move(anchor));
    return button;
}

void ResourcePackOfferButton::Paid() {
    const Engine::Ref<ResourcePackOfferHandler> handler = Handler();
    if (!handler) {
        return;
    }
    if (const auto offers = CurrentSaveArea<OffersArea>()) {
        // The time is stamped before the drop, because HidePack, run at the drop's end, reads it
        // to learn how long to stay away. The level is raised by the handler's GiveOffer, not
        // here.
        offers->SetLastResourcePackOfferTime(handler->PackOfferID(), DeviceNow());
    }
    handler->GiveOffer();
}

// --- the resource offer ---

ResourceType ResourceOfferHandler::Type() {
    // A type set on the component or found earlier wins. A failed search is not remembered, so the
    // next call searches and logs again.
    if (_resourceType != ResourceType::None) {
        return _resourceType;
    }
    const Engine::Ref<UnlockableByResource> unlockable =
        SceneObject()->GetComponentInParent<UnlockableByResource>();
    if (!unlockable) {
        Runtime::Console::LogError(
            "Cannot found UnlockableByResource to set resource type for ResourceOfferHandler!");
        return ResourceType::None;
    }
    // The flag includes inactive children, so the type is found even while the emitters are
    // switched off. The first emitter that names a type decides.
    for (const Engine::Ref<BaseResourceEmitter>& giver :
         unlockable->SceneObject()->GetComponentsInChildren<BaseResourceEmitter>(true)) {
        if (const std::optional<ResourceType> type = giver->EmittedResourceType()) {
            _resourceType = *type;
            break;
        }
    }
    if (_resourceType == ResourceType::None) {
        Runtime::Console::LogError(unlockable->SceneObject()->Name()
                                   + " Cannot set resource type for ResourceOfferHandler!");
    }
    return _resourceType;
}

void ResourceOfferHandler::Awake() {
    // Set once, not on every enable: after Unblock has run, switching the object off and on does
    // not block the offer again.
    _isBlocked = _availableAfterDelay;
}

void ResourceOfferHandler::OnEnable() {
    WorldButtonZone::OnEnable();
    const ResourceOfferSettings& settings = OfferSettings();
    // Calling Type here also fills _resourceType, which the storage and offer time callbacks
    // compare against without searching.
    _config = settings.ResourceOfferEnabled() ? settings.GetResourceOfferConfig(Type()) : nullptr;
    if (_config == nullptr) {
        // Switches the object off before anything is subscribed, so a place without an offer
        // neither counts gains nor shows a button.
        SceneObject()->SetActive(false);
        return;
    }
    ListenTo(_linkedResourceStorage);
    for (const Engine::Ref<ResourceStorage>& storage : _linkedResourceStorages) {
        ListenTo(storage);
    }
    if (const auto offers = CurrentSaveArea<OffersArea>()) {
        _subscriptions.push_back(offers->LastResourceOfferTimeWasChanged.Subscribe(
            [this](ResourceType type) { OfferTimeChanged(type); }));
    }
    if (_availableAfterDelay) {
        StartRoutine(Unblock());
    }
}

void ResourceOfferHandler::OnDisable() {
    // The callbacks capture this handler, so they go before the rest is taken down; OnEnable
    // subscribes anew.
    _subscriptions.clear();
    StopRoutine(_interactionRoutine);
    _interactionRoutine = {};
    WorldButtonZone::OnDisable();
}

void ResourceOfferHandler::ListenTo(const Engine::Ref<ResourceStorage>& storage) {
    const std::shared_ptr<ResourceStorageArea> storages = CurrentSaveArea<ResourceStorageArea>();
    if (!storage || !storages) {
        return;
    }
    _subscriptions.push_back(storages->GetStorage(storage->Id())
                                 .ResourceUpdated.Subscribe([this](ResourceType type, int now,
                                                                   int before, const std::string&) {
                                     // Gains of the offer's own resource count towards unlocking
                                     // it: 12 to 20 adds 8, while spending from 20 to 5 takes
                                     // nothing back.
                                     if (type != _resourceType || now <= before) {
                                         return;
                                     }
                                     if (const auto offers = CurrentSaveArea<OffersArea>()) {
                                         offers->ChangeResourceOfferBlocker(type, now - before);
                                     }
                                 }));
}

Engine::Routine ResourceOfferHandler::Unblock() {
    co_yield Engine::WaitForSeconds{kAvailableDelay};
    _isBlocked = false;
}

bool ResourceOfferHandler::IsAvailable() {
    const std::shared_ptr<OffersArea> offers = CurrentSaveArea<OffersArea>();
    // Beyond these guards two conditions must hold together: enough of the resource gained, and
    // the cooldown of the last offer over.
    if (_config == nullptr || _isBlocked || !offers) {
        return false;
    }
    const ResourceType type = Type();
    return offers->GetResourceOfferBlocker(type) >= _config->ResourceOfferAvailableAfterAmount()
           && ResourceOfferCooldownLeft(offers->GetLastResourceOfferTime(type), DeviceNow(),
                                        OfferSettings().ResourceOfferCooldown())
                  <= 0;
}

void ResourceOfferHandler::StartWaiting() {
    // A wait already running is replaced, so two of them cannot both show a button.
    StopRoutine(_interactionRoutine);
    _interactionRoutine = StartRoutine(WaitForOffer());
}

Engine::Routine ResourceOfferHandler::WaitForOffer() {
    // The check is repeated while the hero stays inside, so the button appears when the last
    // condition is met, without leaving and coming back.
    co_yield Engine::WaitUntil{[this] {
        return IsAvailable();
    }};
    // The handle is cleared first, since the wait is done and nothing called from ShowButton
    // should try to stop it.
    _interactionRoutine = {};
    ShowButton();
}

void ResourceOfferHandler::OnBeginInteraction(ResourceCollector&) {
    StartWaiting();
}

void ResourceOfferHandler::OnEndInteraction(ResourceCollector&) {
    // The wait ends before the button is hidden, so none can appear after the hero has left.
    StopRoutine(_interactionRoutine);
    _interactionRoutine = {};
    HideButton();
}

void ResourceOfferHandler::OfferTimeChanged(ResourceType type) {
    // The offer time is kept per resource, so taking the offer at one place also reaches the other
    // places with that resource. Their buttons go, and where a hero still stands inside, the wait
    // for the next offer begins.
    if (type != _resourceType || IsAvailable()) {
        return;
    }
    HideButton();
    if (!Targets().empty()) {
        StartWaiting();
    }
}

Engine::Ref<ResourceOfferButton>
ResourceOfferHandler::CreateButton(Engine::Ref<Engine::SceneObject> anchor) {
    const ResourceType type = Type();
    int level = 0;
    // The level comes from the same source that ResourceOfferButton::Create uses, so the amount
    // tested here belongs to the button about to be made.
    if (_upgradeType != UpgradeType::None) {
        if (const auto purchases = CurrentSaveArea<PurchasesArea>()) {
            level = purchases->GetUpgradeLevelContainer({}, _upgradeType).LevelIndex();
        }
    } else if (const auto offers = CurrentSaveArea<OffersArea>()) {
        level = offers->ResourceOffer().GetLevelIndex(type);
    }
    // Nothing to offer: a config whose amounts are not positive shows no button.
    if (ResourceOfferButton::LevelAmount(type, std::max(0, level)) <= 0) {
        return {};
    }
    Engine::Ref<ResourceOfferButton> button =
        ResourceOfferButton::Create(*this, type, std::move(anchor), _upgradeType);
    if (button) {
        // Reported after the button exists, with the amount it really carries.
        ResourceOfferReported().Raise(*SceneObject(), ResourceOfferStep::ButtonShown, type,
                                      button->OfferAmount());
    }
    return button;
}

std::string ResourceOfferHandler::SourceId() const {
    // The single storage goes before the list, and of the list just the first entry is asked; the
    // id names the source in the analytics.
    if (_linkedResourceStorage) {
        return _linkedResourceStorage->Id();
    }
    if (!_linkedResourceStorages.empty() && _linkedResourceStorages.front()) {
        return _linkedResourceStorages.front()->Id();
    }
    return {};
}

void ResourceOfferHandler::GiveOffer(int offerAmount) {
    const ResourceType type = Type();
    AnalyticsHelper::ResourceOfferWasTaken(offerAmount, type, SourceId(), false);
    ResourceOfferReported().Raise(*SceneObject(), ResourceOfferStep::Taken, type, offerAmount);
    // Two parts for every three units, rounded down, so 30 fall as 20 parts. The period is fixed,
    // unlike the pack's, which depends on the amount.
    StartRoutine(Resource::CreateDistributedSet(
        type, SpawnPoint().Transform().Position(), offerAmount, ResourceBehaviourType::DontDestroy,
        "resource_offer", 0.03f, static_cast<int>(static_cast<float>(offerAmount) / 1.5f), {}, {}));
}

// --- the resource pack ---

std::string ResourcePackOfferHandler::PackOfferID() const {
    return _enityId ? _enityId->Id() : std::string();
}

bool ResourcePackOfferHandler::OfferBlockedRemotely() const {
    const ResourceOfferSettings& settings = OfferSettings();
    // Settings can switch off all packs, one pack by its id, or all packs of a resource; any of
    // the three is enough.
    return !settings.ResourcePackOfferEnabled()
           || settings.IsResourcePackOfferDisabled(PackOfferID())
           || settings.IsResourcePackOfferDisabled(_resourceType);
}

int ResourcePackOfferHandler::TimeToShow() const {
    const std::shared_ptr<OffersArea> offers = CurrentSaveArea<OffersArea>();
    // Without a save there is no last time to wait for, so the pack counts as ready.
    if (!offers) {
        return 0;
    }
    return ResourcePackTimeToShow(offers->GetLastResourcePackOfferTime(PackOfferID()), DeviceNow(),
                                  OfferSettings().ResourcePackOfferCooldown());
}

bool ResourcePackOfferHandler::IsAvailable() {
    return SceneObject()->ActiveInHierarchy() && !_isBlocked && !OfferBlockedRemotely()
           && TimeToShow() <= 0;
}

void ResourcePackOfferHandler::Awake() {
    _isBlocked = _availableAfterDelay;
}

void ResourcePackOfferHandler::OnEnable() {
    WorldButtonZone::OnEnable();
    if (const auto offers = CurrentSaveArea<OffersArea>()) {
        _subscriptions.push_back(
            offers->LastResourcePackOfferTimeWasChanged.Subscribe([this](const std::string& id) {
                // Every pack hears of each change, so the id picks out this one. The button goes
                // when the new time has started the cooldown.
                if (id == PackOfferID() && !IsAvailable()) {
                    HidePackButton();
                }
            }));
        _subscriptions.push_back(offers->ResourcePackOffer().SubscribeLevelChanged(
            _resourceType, [this](std::int32_t level) {
                const ResourcePackOfferConfig* config =
                    OfferSettings().GetResourcePackOfferConfig(_resourceType);
                // A level without a positive amount keeps the previous one, and the text is
                // written either way.
                if (config != nullptr && config->GetResourceOfferAmount(level) > 0) {
                    _offerAmount = config->GetResourceOfferAmount(level);
                }
                if (_offerAmountText) {
                    _offerAmountText->SetText(PlusAmount(_offerAmount));
                }
            }));
    }
    if (_availableAfterDelay) {
        StartRoutine(Unblock());
    }
    if (OfferBlockedRemotely()) {
        if (_viewBase) {
            // A tween still running on the view could scale it up again, so it is killed before
            // the scale is set to zero.
            Engine::Tweens::Kill(_viewBase.Get());
            _viewBase->Transform().SetLocalScale(Engine::Vector3::Zero());
        }
        ShowAmountText(false);
        if (_collider) {
            _collider->SetEnabled(false);
        }
        if (_navMeshObstacle) {
            _navMeshObstacle->SetActive(false);
        }
        return;
    }
    // This is also the normal start: HidePack schedules ShowPack after whatever is left of the
    // cooldown, which with 0 left follows without a wait.
    HidePack();
}

void ResourcePackOfferHandler::OnDisable() {
    _subscriptions.clear();
    Engine::Tweens::Kill(this);
    if (_viewBase) {
        // HidePack's delayed ShowPack carries the view as its id, so this cancels it too. The next
        // OnEnable works out the remaining time afresh.
        Engine::Tweens::Kill(_viewBase.Get());
    }
    WorldButtonZone::OnDisable();
}

Engine::Routine ResourcePackOfferHandler::Unblock() {
    co_yield Engine::WaitForSeconds{kAvailableDelay};
    _isBlocked = false;
}

void ResourcePackOfferHandler::OnBeginInteraction(ResourceCollector&) {
    // Asked once on entry; unlike the resource offer, no routine goes on waiting for the cooldown.
    if (IsAvailable()) {
        ShowButton();
    }
}

void ResourcePackOfferHandler::OnEndInteraction(ResourceCollector&) {
    HidePackButton();
}

Engine::Ref<ResourcePackOfferButton>
ResourcePackOfferHandler::CreateButton(Engine::Ref<Engine::SceneObject> anchor) {
    if (_offerAmount <= 0) {
        return {};
    }
    Engine::Ref<ResourcePackOfferButton> button =
        ResourcePackOfferButton::Create(*this, _resourceType, _offerAmount, std::move(anchor));
    if (button) {
        // The button shows the amount itself, so the pack's own text gives way until
        // HidePackButton brings it back.
        ShowAmountText(false);
        ResourceOfferReported().Raise(*SceneObject(), ResourceOfferStep::ButtonShown, _resourceType,
                                      _offerAmount);
    }
    return button;
}

void ResourcePackOfferHandler::HidePackButton() {
    // Without this check, a hero leaving the zone of a hidden pack would make its amount text
    // appear.
    if (Button()) {
        HideButton();
        ShowAmountText(true);
    }
}

void ResourcePackOfferHandler::ShowAmountText(bool shown) {
    if (!_offerAmountText) {
        return;
    }
    const Engine::Ref<Engine::UI::CanvasGroup> group =
        _offerAmountText->SceneObject()->GetComponent<Engine::UI::CanvasGroup>();
    if (!group) {
        return;
    }
    if (shown) {
        UIAnimationExtensions::ShowCanvasGroup(*group, 0.15f, 0.15f);
    } else {
        UIAnimationExtensions::HideCanvasGroup(*group, 0, 0.15f);
    }
}

void ResourcePackOfferHandler::GiveOffer() {
    AnalyticsHelper::ResourceOfferWasTaken(_offerAmount, _resourceType, PackOfferID(), true);
    if (const auto offers = CurrentSaveArea<OffersArea>()) {
        offers->ResourcePackOffer().IncreaseLevelIndex(_resourceType);
    }
    // Copied after the level rise, by which time the subscription from OnEnable may have moved
    // _offerAmount to the next level. The report and the drop share this one number, whatever
    // changes later.
    const int amount = _offerAmount;
    ResourceOfferReported().Raise(*SceneObject(), ResourceOfferStep::Taken, _resourceType, amount);
    ShowAmountText(false);
    if (_viewBase) {
        UIAnimationExtensions::LightBounce(_viewBase->Transform(), _viewAnimationTimes,
                                           _viewAnimationMaxScale, _viewAnimationMinScale, 0,
                                           _viewAnimationTimeDuration);
    }
    // The amount sets both pace and parts: 60 falls as 40 parts, 0.01 s apart. The pack stays
    // visible during the drop and hides when it ends.
    StartRoutine(Resource::CreateDistributedSet(
        _resourceType, SpawnPoint().Transform().Position(), amount,
        ResourceBehaviourType::DontDestroy, "resource_pack_offer", ResourcePackDrop::Period(amount),
        ResourcePackDrop::Parts(amount),
        // The drop is this handler's routine, stopped with it: the handler outlives the call.
        [this] { HidePack(); }, {}));
}

void ResourcePackOfferHandler::HidePack() {
    SetCharacterShown(_viewBase, _collider, _navMeshObstacle, false);
    ShowAmountText(false);
    if (!_viewBase) {
        return;
    }
    const int wait = TimeToShow();
    // A pack hidden with nothing left to wait for, as on a normal start, returns right away and is
    // not reported as hidden.
    if (wait > 0) {
        ResourceOfferReported().Raise(*SceneObject(), ResourceOfferStep::PackHidden, _resourceType,
                                      wait);
    }
    // The view serves as the sequence's id so that OnDisable can cancel it, and the callback
    // checks that the handler still exists before using it.
    Engine::Tweens::Sequence()
        .AppendInterval(static_cast<float>(wait))
        .AppendCallback([self = Engine::Ref<ResourcePackOfferHandler>::From(this)] {
            if (self) {
                self->ShowPack();
            }
        })
        .SetId(_viewBase.Get());
}

void ResourcePackOfferHandler::ShowPack() {
    SetCharacterShown(_viewBase, _collider, _navMeshObstacle, true);
    ResourceOfferReported().Raise(*SceneObject(), ResourceOfferStep::PackShown, _resourceType,
                                  _offerAmount);
    // A button already showing carries the amount, so the pack's text stays hidden beside it.
    if (!Button()) {
        ShowAmountText(true);
    }
}

RUNTIME_RECORD_CONVERSIONS(ResourceOfferButton)
RUNTIME_RECORD_CONVERSIONS(ResourcePackOfferButton)
RUNTIME_RECORD_CONVERSIONS(ResourceOfferButtonFactory)
RUNTIME_RECORD_CONVERSIONS(ResourcePackOfferButtonFactory)
RUNTIME_RECORD_CONVERSIONS(ResourceOfferHandler)
RUNTIME_RECORD_CONVERSIONS(ResourcePackOfferHandler)

void RegisterResourceOffersComponentTypes() {
    using Engine::ComponentTypes;
    // The same six types as in the conversions above; a component added to one list belongs in the
    // other too.
    ComponentTypes::Register<ResourceOfferButton>();
    ComponentTypes::Register<ResourcePackOfferButton>();
    ComponentTypes::Register<ResourceOfferButtonFactory>();
    ComponentTypes::Register<ResourcePackOfferButtonFactory>();
    ComponentTypes::Register<ResourceOfferHandler>();
    ComponentTypes::Register<ResourcePackOfferHandler>();
}

}  // namespace Game
