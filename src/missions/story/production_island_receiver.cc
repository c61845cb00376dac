/*
 * Forwards the missions' questions to one production receiver held in `_receiver`, and raises its
 * own Full whenever that receiver's is raised. For finds or adds the adapter and binds it before
 * handing it out, and Unbind ends the link on destruction. While `_receiver` is empty, queries
 * answer with empty strings, false or no price, and setters do nothing.
 */
#include "missions/story/production_island_receiver.h"

#include "platform/engine/scene_object.h"
#include "production/limited_resource_receiver_base.h"

namespace Game {

namespace {

// Id and ProductId return references, so their empty answer must outlive the call.
const std::string kNone;

}  // namespace

ProductionIslandReceiver& ProductionIslandReceiver::For(LimitedResourceReceiverBase& receiver) {
    Engine::SceneObject& object = *receiver.SceneObject();
    for (const auto& component : object.Components()) {
        auto* adapter = dynamic_cast<ProductionIslandReceiver*>(component.get());
        // One object may carry several receivers, so an adapter is reused only if it is bound to
        // this very one.
        if (adapter != nullptr && adapter->_receiver.Get() == &receiver) {
            return *adapter;
        }
    }
    auto adapter = object.AddComponent<ProductionIslandReceiver>();
    adapter->Bind(receiver);
    return *adapter;
}

void ProductionIslandReceiver::Bind(LimitedResourceReceiverBase& receiver) {
    _receiver = Engine::Ref<LimitedResourceReceiverBase>::From(&receiver);
    // The handler captures a bare `this`, so it must be removed before the adapter's memory goes.
    _full = receiver.Full.Add([this] { Full.Raise(); });
}

ProductionIslandReceiver::~ProductionIslandReceiver() {
    Unbind();
}

void ProductionIslandReceiver::OnDestroy() {
    Unbind();
    IslandReceiver::OnDestroy();
}

// Runs from both OnDestroy and the destructor; clearing `_receiver` makes the second run do
// nothing.
void ProductionIslandReceiver::Unbind() {
    if (_receiver) {
        _receiver->Full.Remove(_full);
    }
    _receiver = {};
}

const std::string& ProductionIslandReceiver::Id() const {
    return _receiver ? _receiver->Id() : kNone;
}

const std::string& ProductionIslandReceiver::ProductId() const {
    return _receiver ? _receiver->ProductId() : kNone;
}

bool ProductionIslandReceiver::IsFull() const {
    return _receiver && _receiver->IsFull();
}

std::vector<ResourceSet> ProductionIslandReceiver::Price() const {
    return _receiver ? _receiver->ResourceSets() : std::vector<ResourceSet>{};
}

bool ProductionIslandReceiver::IsLocked() const {
    return _receiver && _receiver->IsLocked();
}

void ProductionIslandReceiver::UpdateLockedByParentState() {
    if (_receiver) {
        _receiver->UpdateLockedByParentState();
    }
}

bool ProductionIslandReceiver::JustPurchased() const {
    return _receiver && _receiver->JustPurchased();
}

bool ProductionIslandReceiver::IsLockedByTutorial() const {
    return _receiver && _receiver->IsLockedByTutorial();
}

void ProductionIslandReceiver::SetIsLockedByTutorial(bool value) {
    if (_receiver) {
        _receiver->SetIsLockedByTutorial(value);
    }
}

}  // namespace Game
