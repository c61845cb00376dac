#pragma once

// A multicast event: handlers run in the order they were added when the event is raised.
//
//     Event<int> CurrencyChanged;
//     EventSubscription s = CurrencyChanged.Add([](int amount) { ... });
//     CurrencyChanged.Add(this, &Wallet::OnCurrencyChanged);
//     CurrencyChanged.Raise(5);
//     CurrencyChanged.Remove(s);
//     CurrencyChanged.Remove(this, &Wallet::OnCurrencyChanged);
//
// A handler added with an owner and a member function is equal to any other with the same owner
// object and function, as delegates compare: the same pair may be added several times, and
// removing it takes out the last occurrence. Other handlers are removed by the subscription that
// Add returned.
//
// Raise calls the handlers of a snapshot taken when the raise starts: a handler added during the
// raise first runs on the next raise, and one removed during the raise still gets the current
// one. An exception from a handler ends the raise and reaches the caller; the handlers after it
// are not called. A raise allocates nothing (the list is copied on write by Add and Remove).
//
// The event does not keep owners alive: remove an owner's handlers before it is destroyed.
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/runtime/method_identity.h"

namespace Runtime {

// Names one handler of an Event. A default subscription names none.
class EventSubscription {
public:
    constexpr EventSubscription() = default;

    bool IsValid() const { return _id != 0; }

    bool operator==(const EventSubscription&) const = default;

private:
    template <class...>
    friend class Event;

    explicit EventSubscription(std::uint64_t id) : _id(id) {}

    std::uint64_t _id = 0;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // An empty handler is ignored and gives a subscription that names none.
    EventSubscription Add(Handler handler) { return Append(std::move(handler), std::nullopt); }

    template <class Owner>
    EventSubscription Add(Owner* owner, void (Owner::*method)(Args...)) {
        return Append(
            [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); },
            MethodIdentity::Of(owner, method));
    }

    template <class Owner>
    EventSubscription Add(const Owner* owner, void (Owner::*method)(Args...) const) {
        return Append(
            [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); },
            MethodIdentity::Of(owner, method));
    }

    // False when the subscription is not (or no longer) in the list.
    bool Remove(EventSubscription subscription) {
        return RemoveLast([&](const Entry& entry) { return entry.id == subscription._id; });
    }

    // Takes out the last occurrence of the pair; false when there is none.
    template <class Owner>
    bool Remove(Owner* owner, void (Owner::*method)(Args...)) {
        return RemoveIdentity(MethodIdentity::Of(owner, method));
    }

    template <class Owner>
    bool Remove(const Owner* owner, void (Owner::*method)(Args...) const) {
        return RemoveIdentity(MethodIdentity::Of(owner, method));
    }

    void Raise(Args... args) const {
        std::shared_ptr<const List> snapshot = _entries;
        if (snapshot == nullptr) {
            return;
        }
        for (const Entry& entry : *snapshot) {
            entry.handler(args...);
        }
    }

    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

    // Removes every handler; a raise in progress still calls its snapshot.
    void Clear() { _entries.reset(); }

    std::size_t Count() const { return _entries == nullptr ? 0 : _entries->size(); }

    bool Empty() const { return Count() == 0; }

private:
    struct Entry {
        std::uint64_t id;
        Handler handler;
        std::optional<MethodIdentity> identity;
    };

    using List = std::vector<Entry>;

    EventSubscription Append(Handler handler, std::optional<MethodIdentity> identity) {
        if (!handler) {
            return {};
        }
        auto list =
            _entries == nullptr ? std::make_shared<List>() : std::make_shared<List>(*_entries);
        std::uint64_t id = _nextId++;
        list->push_back({id, std::move(handler), identity});
        _entries = std::move(list);
        return EventSubscription(id);
    }

    bool RemoveIdentity(const MethodIdentity& identity) {
        return RemoveLast([&](const Entry& entry) { return entry.identity == identity; });
    }

    template <class Predicate>
    bool RemoveLast(Predicate matches) {
        if (_entries == nullptr) {
            return false;
        }
        for (std::size_t i = _entries->size(); i > 0; --i) {
            if (matches((*_entries)[i - 1])) {
                if (_entries->size() == 1) {
                    _entries.reset();
                    return true;
                }
                auto list = std::make_shared<List>(*_entries);
                list->erase(list->begin() + static_cast<std::ptrdiff_t>(i - 1));
                _entries = std::move(list);
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<const List> _entries;  // null while no handler is added
    std::uint64_t _nextId = 1;
};

}  // namespace Runtime
