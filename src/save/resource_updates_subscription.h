#pragma once

// A hold on the resource events of one storage of the save: subscribed while its owner listens
// (a running mission condition, an enabled container), let go of when the owner stops or goes,
// also when the save was replaced meanwhile.

#include <memory>
#include <string>

#include "save/game_save_data.h"

namespace Game {

template <class Owner>
class ResourceUpdatesSubscription {
public:
    using Method = void (Owner::*)(ResourceType, int, int, const std::string&);

    ResourceUpdatesSubscription() = default;
    ResourceUpdatesSubscription(const ResourceUpdatesSubscription&) = delete;
    ResourceUpdatesSubscription& operator=(const ResourceUpdatesSubscription&) = delete;

    ~ResourceUpdatesSubscription() { Unsubscribe(); }

    void Subscribe(const std::shared_ptr<GameSaveData>& save, std::string storage, Owner* owner,
                   Method method) {
        Unsubscribe();
        save->SubscribeResourceUpdatedEvent(storage, owner, method);
        _save = save;
        _storage = std::move(storage);
        _owner = owner;
        _method = method;
    }

    void Unsubscribe() {
        if (auto save = _save.lock()) {
            save->UnsubscribeResourceUpdatedEvent(_storage, _owner, _method);
        }
        _save.reset();
    }

private:
    std::weak_ptr<GameSaveData> _save;
    std::string _storage;
    Owner* _owner = nullptr;
    Method _method = nullptr;
};

}  // namespace Game
