/*
 * Adapts a production receiver to the interface the missions use, by forwarding questions to the
 * receiver held in `_receiver`. For() finds or adds the adapter, and SetReceiver() stores the
 * receiver and subscribes to its Full event, which OnReceiverFull() raises again as the adapter's
 * own. `_subscribed` records which receiver the subscription belongs to, so Follow() can be called
 * repeatedly. Without a receiver the queries answer with empty or false values.
 */
#include "missions/story/island_resource_receiver.h"

#include "missions/story/island_missions_set.h"
#include "missions/story/mission_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_value.h"

namespace Game {

namespace {

// Id() and ProductId() return references, so their fallback has to be a string that outlives the
// call.
const std::string& Empty() {
    static const std::string empty;
    return empty;
}

}  // namespace

IslandResourceReceiver& IslandResourceReceiver::For(LimitedResourceReceiverBase& receiver) {
    Engine::SceneObject& object = *receiver.SceneObject();
    for (const auto& component : object.Components()) {
        auto* adapter = dynamic_cast<IslandResourceReceiver*>(component.get());
        // The type alone is not enough: an object with two receivers carries two adapters, and
        // each must be matched to its own receiver.
        if (adapter != nullptr && adapter->_receiver.Get() == &receiver) {
            return *adapter;
        }
    }
    auto adapter = object.AddComponent<IslandResourceReceiver>();
    adapter->SetReceiver(Engine::Ref<LimitedResourceReceiverBase>::From(&receiver));
    return *adapter;
}

const std::string& IslandResourceReceiver::Id() const {
    return _receiver ? _receiver->Id() : Empty();
}

const std::string& IslandResourceReceiver::ProductId() const {
    return _receiver ? _receiver->ProductId() : Empty();
}

bool IslandResourceReceiver::IsFull() const {
    return _receiver && _receiver->IsFull();
}

std::vector<ResourceSet> IslandResourceReceiver::Price() const {
    return _receiver ? _receiver->ResourceSets() : std::vector<ResourceSet>{};
}

bool IslandResourceReceiver::IsLocked() const {
    return _receiver && _receiver->IsLocked();
}

void IslandResourceReceiver::UpdateLockedByParentState() {
    if (_receiver) {
        _receiver->UpdateLockedByParentState();
    }
}

bool IslandResourceReceiver::JustPurchased() const {
    return _receiver && _receiver->JustPurchased();
}

std::vector<LimitedResourceReceiverBase*>
IslandResourceReceiver::OfProduct(std::string_view productId) {
    std::vector<LimitedResourceReceiverBase*> receivers;
    const auto& set = IslandMissionsSet::Instance();
    if (!set) {
        return receivers;
    }
    for (const Engine::Ref<IslandReceiver>& listed : set->Receivers()) {
        // Entries of the set that are another kind of receiver fail the cast and are skipped, as
        // are adapters that hold no receiver.
        const auto* adapter = dynamic_cast<const IslandResourceReceiver*>(listed.Get());
        if (adapter != nullptr && adapter->_receiver && adapter->ProductId() == productId) {
            receivers.push_back(adapter->_receiver.Get());
        }
    }
    return receivers;
}

void IslandResourceReceiver::SetReceiver(Engine::Ref<LimitedResourceReceiverBase> receiver) {
    _receiver = std::move(receiver);
    Follow();
}

void IslandResourceReceiver::Awake() {
    Follow();
}

void IslandResourceReceiver::Follow() {
    // Both SetReceiver() and Awake() come here, in either order; the second call for the same
    // receiver leaves the subscription as it is.
    if (_subscribed == _receiver) {
        return;
    }
    _receiverFull.Reset();
    _subscribed = _receiver;
    if (_subscribed) {
        _receiverFull = _subscribed->Full.Subscribe(this, &IslandResourceReceiver::OnReceiverFull);
    }
}

IslandResourceReceiver::~IslandResourceReceiver() {
    Unfollow();
}

void IslandResourceReceiver::OnDestroy() {
    Unfollow();
    // Cleared here but not in Unfollow(), so that queries after destruction get the answers given
    // without a receiver.
    _receiver = {};
}

void IslandResourceReceiver::Unfollow() {
    _receiverFull.Reset();
    _subscribed = {};
}

void IslandResourceReceiver::OnLockedByTutorialChanged(bool value) {
    if (_receiver) {
        _receiver->SetIsLockedByTutorial(value);
    }
}

void IslandResourceReceiver::OnReceiverFull() {
    Full.Raise();
}

RUNTIME_RECORD_CONVERSIONS(IslandResourceReceiver)

void RegisterIslandResourceReceiverComponentTypes() {
    Engine::ComponentTypes::Register<IslandResourceReceiver>();
}

}  // namespace Game
