#pragma once

// Things bought piece by piece with resources (a bridge, a building, a farm plot):
// - UnlockableByResource ties the thing to the receiver that sells it. While the receiver is not
//   full the thing is hidden (a placeholder may stand in) and so are the receivers that only this
//   purchase reveals; once full the thing shows, the receiver goes, and the purchase unlocks its
//   upgrade types, its blueprint and its monument boost, then raises Purchased. A reverted
//   purchase (the receiver's Empty) hides it again. It binds itself once, on its first enable,
//   from the save: a receiver found full then is purchased at once.
// - UnlockByResourceActionExecuter runs its scene actions once, at a purchase made while the
//   scene is loaded: never for a product the save lists as bought when it wakes.
// - IResourceReceiverFullHandler: the scene message "OnResourceReceiverFull", which scripted
//   sequences send to an object to buy what stands on it without a receiver.

#include <string>
#include <tuple>
#include <vector>

#include "buildings/message_handler.h"
#include "game/play/base_action.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/limited_resource_receiver_base.h"
#include "settings/upgrade_type.h"

namespace Game {

class IResourceReceiverFullHandler {
public:
    virtual ~IResourceReceiverFullHandler() = default;

    virtual void OnResourceReceiverFull() = 0;
};

class UnlockableByResource final : public Engine::Behaviour, public IResourceReceiverFullHandler {
public:
    // The thing was unlocked (also when it was found bought on its first enable).
    Runtime::Event<> Purchased;

    const Engine::Ref<LimitedResourceReceiverBase>& Receiver() const { return _resourceReceiver; }

    const std::string& BlueprintToUnlock() const { return _blueprintToUnlock; }

    const Engine::Ref<Engine::SceneObject>& Object() const { return _object; }

    struct Parts {
        Engine::Ref<LimitedResourceReceiverBase> resourceReceiver{};
        Engine::Ref<Engine::SceneObject> object{};
        Engine::Ref<Engine::SceneObject> placeholder{};
        std::vector<UpgradeType> upgradesToUnlock{};
        std::string blueprintToUnlock{};
        Engine::Ref<Engine::SceneObject> purchaseMessageAnchor{};
        Engine::Ref<MessageHandler> messageHandler{};
    };

    void SetParts(Parts parts);

    // Shows the thing, takes the receiver away and records the purchase, then the unlocks and
    // Purchased. The unlocks run on every call; the save makes the blueprint and the boost count
    // once.
    void Purchase();

    // Asks the receiver to undo its purchase; its Empty hides the thing.
    void UnPurchase();

    // The thing, the receivers this purchase reveals (those not full yet) and, the other way
    // round, the placeholder.
    void SetActive(bool value);

    // The purchase message, then the purchase.
    void OnResourceReceiverFull() override;

    template <class Self = UnlockableByResource>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceReceiver", &Self::_resourceReceiver),
                          Field("_object", &Self::_object),
                          Field("_placeholder", &Self::_placeholder),
                          Field("_upgradesToUnlock", &Self::_upgradesToUnlock),
                          Field("_blueprintToUnlock", &Self::_blueprintToUnlock),
                          Field("_purchaseMessageAnchor", &Self::_purchaseMessageAnchor),
                          Field("_messageHandler", &Self::_messageHandler)};
    }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Bind();

    Engine::Ref<LimitedResourceReceiverBase> _resourceReceiver;
    Engine::Ref<Engine::SceneObject> _object;
    Engine::Ref<Engine::SceneObject> _placeholder;
    std::vector<UpgradeType> _upgradesToUnlock;
    std::string _blueprintToUnlock;
    Engine::Ref<Engine::SceneObject> _purchaseMessageAnchor;
    Engine::Ref<MessageHandler> _messageHandler;
    bool _initialized = false;
    Runtime::ScopedSubscription _full;
    Runtime::ScopedSubscription _empty;
};

class UnlockByResourceActionExecuter final : public Engine::Behaviour {
public:
    void Set(Engine::Ref<UnlockableByResource> unlockable,
             std::vector<Engine::Ref<BaseAction>> actions) {
        _unlockableByResource = std::move(unlockable);
        _actions = std::move(actions);
    }

    template <class Self = UnlockByResourceActionExecuter>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_unlockableByResource", &Self::_unlockableByResource),
                          Field("_actions", &Self::_actions)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPurchased();

    Engine::Ref<UnlockableByResource> _unlockableByResource;
    std::vector<Engine::Ref<BaseAction>> _actions;
    Runtime::ScopedSubscription _purchased;
};

// The receiver of the first UnlockableByResource on `object` or above it; none without one.
Engine::Ref<LimitedResourceReceiverBase>
ParentUnlockableReceiver(const Engine::SceneObject& object);

RUNTIME_TYPE_NAME(UnlockableByResource, "Game.UnlockableByResource");
RUNTIME_TYPE_NAME(UnlockByResourceActionExecuter, "Game.UnlockByResourceActionExecuter");

// The conversions of these components' fields compile once, in unlockable_by_resource.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UnlockableByResource);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UnlockByResourceActionExecuter);

}  // namespace Game
