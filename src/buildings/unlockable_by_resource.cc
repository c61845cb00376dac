/*
 * Carries a purchase from the receiver's events into the scene and the save. Bind subscribes to
 * Full and Empty and sets the starting state; Full leads through OnResourceReceiverFull to
 * Purchase, Empty to SetActive(false). Loading a bought product, paying for it and the scene
 * message all end in Purchase, so its steps must bear repeating. The action executer hangs on
 * Purchased and has to subscribe before the purchase it reacts to.
 */
#include "buildings/unlockable_by_resource.h"

#include <memory>

#include "buildings/buildings_component_types.h"
#include "buildings/buildings_services.h"
#include "buildings/upgrade_controller.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "save/boosts_area.h"
#include "save/current_save.h"
#include "save/purchases_area.h"
#include "settings/game_settings.h"
#include "settings/products_settings.h"

namespace Game {

void UnlockableByResource::SetParts(Parts parts) {
    _resourceReceiver = std::move(parts.resourceReceiver);
    _object = std::move(parts.object);
    _placeholder = std::move(parts.placeholder);
    _upgradesToUnlock = std::move(parts.upgradesToUnlock);
    _blueprintToUnlock = std::move(parts.blueprintToUnlock);
    _purchaseMessageAnchor = std::move(parts.purchaseMessageAnchor);
    _messageHandler = std::move(parts.messageHandler);
}

void UnlockableByResource::OnEnable() {
    // A second Bind would repeat Purchase, with its unlocks and its event, whenever the receiver
    // is full.
    if (!_initialized) {
        Bind();
    }
}

void UnlockableByResource::Bind() {
    _initialized = true;
    // With nothing to pay, the thing simply shows; no unlocks run and Purchased is not raised.
    if (!_resourceReceiver) {
        SetActive(true);
        return;
    }
    // Both subscriptions come before the full check and outlive its early return, so a thing found
    // bought still hides when its purchase is reverted.
    _full = _resourceReceiver->Full.Subscribe([this] { OnResourceReceiverFull(); });
    _empty = _resourceReceiver->Empty.Subscribe([this] { SetActive(false); });
    if (_resourceReceiver->IsFull()) {
        Purchase();
        return;
    }
    SetActive(false);
    if (_messageHandler) {
        // A product without a message yields an empty string, which OnResourceReceiverFull takes
        // as nothing to show.
        const std::string* message =
            GameSettings::Get().ProductsSettings().GetProductPurchaseMessage(
                _resourceReceiver->ProductId());
        _messageHandler->SetMessage(message != nullptr ? *message : std::string(),
                                    _purchaseMessageAnchor);
    }
}

void UnlockableByResource::OnResourceReceiverFull() {
    if (_purchaseMessageAnchor && _messageHandler && !_messageHandler->HasTask()
        && !_messageHandler->Message().empty()) {
        _messageHandler->ShowMessage();
    }
    Purchase();
}

void UnlockableByResource::Purchase() {
    if (_resourceReceiver) {
        SetActive(true);
        _resourceReceiver->SceneObject()->SetActive(false);
        // The product is marked before the unlocks and Purchased, so their listeners run after the
        // receiver has recorded it.
        _resourceReceiver->MarkPurchased();
    }
    if (const Engine::Ref<UpgradeController>& controller = UpgradeController::Instance()) {
        for (UpgradeType type : _upgradesToUnlock) {
            controller->UnlockUpgrade(type);
        }
    }
    const std::shared_ptr<PurchasesArea> purchases = CurrentSaveArea<PurchasesArea>();
    const std::shared_ptr<BoostsArea> boosts = CurrentSaveArea<BoostsArea>();
    if (purchases && !_blueprintToUnlock.empty()) {
        purchases->PurchaseBlueprintProduct(_blueprintToUnlock);
    }
    if (boosts && _resourceReceiver) {
        boosts->AddProductBoost(_resourceReceiver->ProductId());
    }
    Purchased.Raise();
}

void UnlockableByResource::UnPurchase() {
    if (_resourceReceiver) {
        _resourceReceiver->UnPurchase();
    }
}

void UnlockableByResource::SetActive(bool value) {
    if (_object) {
        _object->SetActive(value);
    }
    if (_resourceReceiver) {
        for (const Engine::Ref<LimitedResourceReceiverBase>& locked :
             BuildingsServices::Current().IslandReceiversSelling(
                 _resourceReceiver->LockedProducts())) {
            // A full receiver keeps its state; showing it would put a product already paid for
            // back on offer.
            if (locked && !locked->IsFull()) {
                locked->SceneObject()->SetActive(value);
            }
        }
    }
    if (_placeholder) {
        _placeholder->SetActive(!value);
    }
}

void UnlockableByResource::OnDestroy() {
    // The handlers capture this, so they must be gone before the component is.
    _full.Reset();
    _empty.Reset();
}

Engine::Ref<LimitedResourceReceiverBase>
ParentUnlockableReceiver(const Engine::SceneObject& object) {
    const Engine::Ref<UnlockableByResource> unlockable =
        object.GetComponentInParent<UnlockableByResource>();
    return unlockable ? unlockable->Receiver() : Engine::Ref<LimitedResourceReceiverBase>();
}

void UnlockByResourceActionExecuter::Awake() {
    if (!_unlockableByResource) {
        return;
    }
    const std::shared_ptr<PurchasesArea> save = CurrentSaveArea<PurchasesArea>();
    const Engine::Ref<LimitedResourceReceiverBase>& receiver = _unlockableByResource->Receiver();
    // A product already saved gets no subscription, so the Purchase that Bind repeats on load
    // starts no actions.
    if (save && receiver && save->IsProductPurchased(receiver->Id())) {
        return;
    }
    _purchased = _unlockableByResource->Purchased.Subscribe([this] { OnPurchased(); });
}

void UnlockByResourceActionExecuter::OnPurchased() {
    // Unsubscribing first keeps a purchase caused by the actions from starting them again.
    _purchased.Reset();
    BaseActionExtention::TryExecute(&_actions);
}

void UnlockByResourceActionExecuter::OnDestroy() {
    _purchased.Reset();
}

RUNTIME_RECORD_CONVERSIONS(UnlockableByResource)
RUNTIME_RECORD_CONVERSIONS(UnlockByResourceActionExecuter)

void RegisterUnlockableByResourceComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<UnlockableByResource>();
    ComponentTypes::Register<MessageHandler>();
    ComponentTypes::Register<UnlockByResourceActionExecuter>();
}

}  // namespace Game
