/*
 * Connects small scene pieces to the save and the session. The message handler checks the storage
 * when a collector enters, then follows resource updates between enable and disable; every way of
 * taking the bubble down goes through HideMessage, with `_messageShown` as the record of whether
 * one is up. The cut scene action finishes either at once or through the callback it hands to its
 * trigger. The VIP handler does all its work on waking.
 */
#include "buildings/small_world_helpers.h"

#include "buildings/buildings_component_types.h"
#include "buildings/buildings_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/random.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/purchases_area.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/resource_factory_and_mine_settings.h"
#include "world/location.h"

namespace Game {

const std::string& MultiStringRandomMessageHandler::CommonStorageName() {
    // The flag is raised before the location is asked, so there is a single attempt. If no
    // location exists at that moment the name stays empty, and later calls return it without
    // looking again.
    if (_commonStorageName.empty() && !_storageNameRead) {
        _storageNameRead = true;
        if (const Engine::Ref<Location>& location = Location::Instance()) {
            _commonStorageName = location->CommonStorageName();
        }
    }
    return _commonStorageName;
}

std::string MultiStringRandomMessageHandler::RandomMessage() const {
    if (_messages.empty()) {
        return {};
    }
    // Relies on Range leaving out its upper bound: three messages give an index from 0 to 2. The
    // check above keeps an empty list from being indexed.
    return _messages[static_cast<std::size_t>(
        Engine::Random::Range(0, static_cast<int>(_messages.size())))];
}

bool MultiStringRandomMessageHandler::IsStorageFull() {
    const std::shared_ptr<ResourceStorageArea> save = CurrentSaveArea<ResourceStorageArea>();
    // Without a save the storage counts as not full, so no bubble appears.
    return save && save->IsStorageFull(CommonStorageName());
}

void MultiStringRandomMessageHandler::OnEnable() {
    ResourceCollectorTrigger::OnEnable();
    if (const std::shared_ptr<ResourceStorageArea> save = CurrentSaveArea<ResourceStorageArea>()) {
        _resourceUpdates = save->SubscribeResourceUpdates(
            CommonStorageName(), this, &MultiStringRandomMessageHandler::OnResourceUpdated);
    }
}

void MultiStringRandomMessageHandler::OnDisable() {
    // The subscriptions call back into this object, so they are dropped first and no update
    // arrives while the bubble is being hidden.
    _resourceUpdates.clear();
    HideMessage();
    ResourceCollectorTrigger::OnDisable();
}

void MultiStringRandomMessageHandler::OnBeginInteraction(ResourceCollector&) {
    // Fullness is tested on entry only; a storage that fills up while the collector is already
    // inside brings up no bubble until the next entry.
    if (!IsStorageFull()) {
        return;
    }
    BuildingsServices::Current().ShowMessageBubble(Anchor(), RandomMessage(), _icon);
    _messageShown = true;
}

void MultiStringRandomMessageHandler::OnEndInteraction(ResourceCollector&) {
    HideMessage();
}

void MultiStringRandomMessageHandler::OnResourceUpdated(ResourceType, int, int,
                                                        const std::string&) {
    // The arguments are ignored because an update of whatever type can matter; only the storage's
    // present state decides.
    if (_messageShown && !IsStorageFull()) {
        HideMessage();
    }
}

void MultiStringRandomMessageHandler::HideMessage() {
    if (_messageShown) {
        // Lowered before the call, so a repeated HideMessage, such as leaving the zone after the
        // storage got room, does nothing.
        _messageShown = false;
        BuildingsServices::Current().HideMessageBubble(Anchor());
    }
}

NewCharacterAppearanceAction::NewCharacterAppearanceAction(Engine::Ref<CutSceneHandlerBase> trigger)
    : GameSessionAction(GameSessionActionType::NewCharacterAppearAction)
    , _trigger(std::move(trigger)) {}

void NewCharacterAppearanceAction::Execute() {
    // With no trigger nobody would call the completion callback, so the action completes itself.
    // Otherwise it stays open until the cut scene calls back.
    if (!_trigger) {
        SetCompleted();
        return;
    }
    _trigger->ShowCutScene(CompletionCallback());
}

void VipDedicatedFactoriesHandler::Awake() {
    const std::shared_ptr<PurchasesArea> save = CurrentSaveArea<PurchasesArea>();
    // Nothing is granted without a purchases area and this code does not retry, so the save must
    // be in place before the component wakes.
    if (!save) {
        return;
    }
    for (const GameSettings::DedicatedFactoryDescriptor& factory :
         GameSettings::Get().DedicatedFactories()) {
        if (factory.IsVip()) {
            save->ForcePurchaseProduct(factory.ProductId(), factory.RecieverId(), false);
        }
    }
}

RUNTIME_RECORD_CONVERSIONS(MultiStringRandomMessageHandler)

void RegisterSmallWorldHelpersComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<MultiStringRandomMessageHandler>();
    ComponentTypes::Register<VipDedicatedFactoriesHandler>();
}

}  // namespace Game
