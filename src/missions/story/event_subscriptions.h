#pragma once

// Handlers held on events that outlive their listener: an event of the player save (the save may
// have been replaced by the time the listener lets go) and a static event of another area. Each
// removes its handler on Reset or destruction.

#include <memory>

#include "platform/runtime/event.h"

namespace Game {

class GameSaveData;

// One handler on an event of the player save, removed on Reset or destruction; the save may be
// gone by then.
template <class... Args>
class SaveEventSubscription {
public:
    SaveEventSubscription() = default;
    SaveEventSubscription(const SaveEventSubscription&) = delete;
    SaveEventSubscription& operator=(const SaveEventSubscription&) = delete;

    ~SaveEventSubscription() { Reset(); }

    void Set(const std::shared_ptr<GameSaveData>& save, Runtime::Event<Args...>& event,
             typename Runtime::Event<Args...>::Handler handler) {
        Reset();
        _save = save;
        _event = &event;
        _subscription = event.Add(std::move(handler));
    }

    void Reset() {
        if (_event != nullptr && !_save.expired()) {
            _event->Remove(_subscription);
        }
        _event = nullptr;
        _save.reset();
    }

private:
    std::weak_ptr<GameSaveData> _save;
    Runtime::Event<Args...>* _event = nullptr;
    Runtime::EventSubscription _subscription;
};

// One handler on an event that lives for the process (a static event of another area), removed
// on Reset or destruction, so a condition torn down with its scene never hears it again.
template <class... Args>
class StaticEventSubscription {
public:
    StaticEventSubscription() = default;
    StaticEventSubscription(const StaticEventSubscription&) = delete;
    StaticEventSubscription& operator=(const StaticEventSubscription&) = delete;

    ~StaticEventSubscription() { Reset(); }

    void Set(Runtime::Event<Args...>& event, typename Runtime::Event<Args...>::Handler handler) {
        Reset();
        _event = &event;
        _subscription = event.Add(std::move(handler));
    }

    void Reset() {
        if (_event != nullptr) {
            _event->Remove(_subscription);
        }
        _event = nullptr;
    }

private:
    Runtime::Event<Args...>* _event = nullptr;
    Runtime::EventSubscription _subscription;
};

}  // namespace Game
