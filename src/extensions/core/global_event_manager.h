#pragma once

// The typed global event bus: features that must not know each other announce events (a boss was
// killed, crops were watered) and whoever cares listens. The event type named by the caller is
// the channel: listeners of T receive every record raised as T, never records raised under
// another type, base or derived.
//
// - Listeners are called in the order they subscribed; subscribing an equal delegate again does
//   nothing; removing one that is not there does nothing.
// - A raise runs over the list as it was when the raise began: a listener added during the raise
//   is first called on the next one, a listener removed during it is still called if its turn
//   has not come.
// - A listener that throws ends the raise; the error reaches the raiser, the subscriptions stay.
//
// One component (a MonoSingleton) placed in the content carries the bus for the whole run; code
// that may run at shut-down tests MonoSingleton<GlobalEventManager>::IsReady() first. Main thread
// only; a raise may re-enter the bus.

#include <algorithm>
#include <concepts>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "extensions/core/base_event.h"
#include "extensions/core/event_delegate.h"
#include "extensions/core/mono_singleton.h"

namespace Tarn {

class GlobalEventManager : public MonoSingleton<GlobalEventManager> {
public:
    template <std::derived_from<BaseEvent> T>
    void AddListener(EventDelegate<T> listener) {
        auto current = Listeners<T>();
        if (current && std::find(current->begin(), current->end(), listener) != current->end()) {
            return;
        }
        auto list = current ? std::make_shared<List<T>>(*current) : std::make_shared<List<T>>();
        list->push_back(std::move(listener));
        _eventListeners[typeid(T)] = std::move(list);
    }

    template <std::derived_from<BaseEvent> T>
    void RemoveListener(const EventDelegate<T>& listener) {
        auto current = Listeners<T>();
        if (!current) {
            return;
        }
        auto it = std::find(current->begin(), current->end(), listener);
        if (it == current->end()) {
            return;
        }
        if (current->size() == 1) {
            _eventListeners.erase(typeid(T));
            return;
        }
        auto list = std::make_shared<List<T>>(*current);
        list->erase(list->begin() + (it - current->begin()));
        _eventListeners[typeid(T)] = std::move(list);
    }

    template <std::derived_from<BaseEvent> T>
    void RaiseEvent(const T& event) {
        // The snapshot keeps the list alive while listeners replace it.
        auto snapshot = Listeners<T>();
        if (!snapshot) {
            return;
        }
        for (const auto& listener : *snapshot) {
            listener(event);
        }
    }

protected:
    void Awake() override {
        MonoSingleton::Awake();
        _eventListeners.clear();
    }

private:
    template <class T>
    using List = std::vector<EventDelegate<T>>;

    template <class T>
    std::shared_ptr<const List<T>> Listeners() const {
        auto it = _eventListeners.find(typeid(T));
        if (it == _eventListeners.end()) {
            return nullptr;
        }
        return std::static_pointer_cast<const List<T>>(it->second);
    }

    // Event type to its listeners in subscription order (a List<T> behind each entry). Lists are
    // never changed in place; a type has an entry only while its list is not empty.
    std::unordered_map<std::type_index, std::shared_ptr<const void>> _eventListeners;
};

}  // namespace Tarn
