/*
 * Drives the sales, countdowns, drops and camera requests of the settlement's buildings, mostly in
 * answer to events. The handlers subscribe in Awake or OnEnable and give the subscription up in
 * the matching OnDestroy or OnDisable. The lighthouse runs a loop: a payment credits the item,
 * drops its pickup, starts the saved countdown and hides the receiver, and the countdown's end
 * shows the receiver again. The museum, lab and monument parts keep little state and pass their
 * requests on to the current IslandZoneServices.
 */
#include "level/zones/settlement_buildings.h"

#include "level/objects/resource.h"
#include "level/zones/island_zone_services.h"
#include "level/zones/zones_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/production_area.h"
#include "save/purchases_area.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/products_settings.h"
#include "world/location.h"

namespace Game {

void SettlementLighthouseHandler::SetParts(Parts parts) {
    _resourceType = parts.resourceType;
    _spawnResourceTransform = std::move(parts.spawnResourceTransform);
    _resourceReceiver = std::move(parts.resourceReceiver);
    _timerView = std::move(parts.timerView);
}

void SettlementLighthouseHandler::Awake() {
    // The controller has to exist before OnEnable, because LoadTimer may start a saved countdown
    // on it at once.
    _timer = std::make_shared<Loomwork::Timer::TweenTimerController>();
    _countdownEnded =
        _timer->Ended().Subscribe(this, &SettlementLighthouseHandler::OnCountdownEnded);
    if (_timerView) {
        _timerView->Attach(_timer);
    }
}

void SettlementLighthouseHandler::OnDestroy() {
    // Without an earlier Awake there is no controller, so there is nothing to release.
    if (!_timer) {
        return;
    }
    // The subscription goes first, so that nothing raised during disposal can call back into a
    // handler that is being destroyed.
    _countdownEnded.Reset();
    _timer->Dispose();
}

void SettlementLighthouseHandler::OnEnable() {
    // The delay is only written into the container by the next sale; a countdown resumed by
    // LoadTimer runs on with the interval already saved.
    _delay = GameSettings::Get().ProductsSettings().MapPurchaseTimeout();
    LoadTimer();
    if (_resourceReceiver) {
        _paid = _resourceReceiver->Full.Subscribe(this, &SettlementLighthouseHandler::OnPaid);
    }
}

void SettlementLighthouseHandler::OnDisable() {
    _paid.Reset();
    Engine::Tweens::Kill(this);
}

void SettlementLighthouseHandler::LoadTimer() {
    std::shared_ptr<ProductionArea> save = CurrentSaveArea<ProductionArea>();
    // Both the save area and the container may be absent, in which case the receiver is shown as
    // if no countdown were running.
    _timeContainer = save != nullptr ? save->GetTimeContainer(TimerSaveId) : nullptr;
    if (_timeContainer != nullptr && _timeContainer->IsActive()) {
        EnableTimer(true);
        StartCountdown();
    } else {
        EnableTimer(false);
    }
}

void SettlementLighthouseHandler::StartCountdown() {
    // The save keeps the container for as long as the save lives; the handler's destruction
    // disposes of the controller first.
    TimeContainer* container = _timeContainer;
    // The remaining time is read from the saved container on demand, so the countdown follows the
    // saved times and not the time this object has been enabled.
    _timer->Start([container] { return container->GetCurrentTimeSpan(); },
                  container->GetStartingTimeSpan());
}

void SettlementLighthouseHandler::EnableTimer(bool isEnable) {
    // View and receiver are each optional: without a view the receiver is still hidden during the
    // countdown.
    if (_timerView) {
        _timerView->SceneObject()->SetActive(isEnable);
    }
    if (_resourceReceiver) {
        _resourceReceiver->SceneObject()->SetActive(!isEnable);
    }
}

void SettlementLighthouseHandler::OnPaid() {
    std::shared_ptr<ResourceStorageArea> save = CurrentSaveArea<ResourceStorageArea>();
    if (save == nullptr || _timeContainer == nullptr) {
        return;
    }
    _resourceReceiver->MarkPurchased();
    // The item is the player's from the moment it is paid; the pickup only shows it, so a quit
    // before it is picked up loses nothing.
    save->AddResourceForPlayer(_resourceType, 1, TimerSaveId, true);
    // Without a spawn point the pickup drops at the lighthouse's own position.
    Engine::Vector3 position = _spawnResourceTransform
                                   ? _spawnResourceTransform->Transform().Position()
                                   : Transform().Position();
    // The amount matches the one item credited above, and AlreadyCredited marks the drop as being
    // in the save already.
    Resource::CreateDrop(
        _resourceType, position, 1,
        ResourceBehaviourType::DontDestroy | ResourceBehaviourType::AlreadyCredited, TimerSaveId);
    _resourceReceiver->ResetState();
    EnableTimer(true);
    // The interval and the iteration time go into the container before StartCountdown, which reads
    // the starting time span from it.
    _timeContainer->SetInterval(_delay);
    _timeContainer->UpdateLastIterationTime(0);
    StartCountdown();
}

void SettlementMuseumPurchasingHandler::Awake() {
    // Fullness is checked only here, so the receiver must be set before Awake runs.
    if (_resourceReceiver && !_resourceReceiver->IsFull()) {
        _purchased = _resourceReceiver->Full.Subscribe(
            this, &SettlementMuseumPurchasingHandler::OnPurchased);
        _subscribed = true;
    }
}

void SettlementMuseumPurchasingHandler::OnDestroy() {
    _purchased.Reset();
}

void SettlementMuseumPurchasingHandler::OnPurchased() {
    IslandZoneServices::Current().ShowMuseumScreen();
}

void SettlementResearchLabHandler::Awake() {
    // The ids are collected once from what lies under the lab's object; the set drops duplicates.
    for (std::string& id :
         IslandZoneServices::Current().UnlockableBlueprintsUnder(*SceneObject())) {
        _researchableBlueprints.insert(std::move(id));
    }
}

void SettlementResearchLabHandler::OnEnable() {
    _save = CurrentSaveArea<PurchasesArea>();
    if (_save) {
        _blueprintPurchased = _save->BlueprintPurchased.Subscribe(
            this, &SettlementResearchLabHandler::OnBlueprintPurchased);
    }
}

void SettlementResearchLabHandler::OnDisable() {
    // The event lives in the save area, so the subscription ends before the handler lets go of
    // that save.
    _blueprintPurchased.Reset();
    _save = nullptr;
}

void SettlementResearchLabHandler::OnBlueprintPurchased(const std::string& id) {
    const Engine::Ref<Location>& location = Location::Instance();
    // The event also reports blueprints that are not the lab's. The location is tested before its
    // hero is asked for, and without a hero there is no place to drop the pickup.
    if (!_researchableBlueprints.contains(id) || !location || !location->PlayerCharacter()) {
        return;
    }
    IslandZoneServices::Current().CreateBlueprintResource(
        id, location->PlayerCharacter()->Transform().Position());
}

void MonumentLink::TryShowMonument() {
    IslandZoneServices::Current().QueueCameraFocus(_linkedTransform);
}

RUNTIME_RECORD_CONVERSIONS(SettlementMuseumPurchasingHandler)

void RegisterSettlementMuseumComponentTypes() {
    Engine::ComponentTypes::Register<SettlementMuseumPurchasingHandler>();
}

void RegisterSettlementResearchLabComponentTypes() {
    Engine::ComponentTypes::Register<SettlementResearchLabHandler>();
}

}  // namespace Game
