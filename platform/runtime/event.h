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
// A handler that captures its owner is best held by the owner: Subscribe adds it as Add does and
// returns a ScopedSubscription, which removes it when destroyed, reset or assigned over. Keep it
// as a member and the handler ends with its owner; reset it where the handler must stop earlier
// (OnDisable for one subscribed in OnEnable). It may outlive the event: then it removes nothing.
//
//     Runtime::ScopedSubscription _currencyChanged;  // a member of Wallet
//     _currencyChanged = CurrencyChanged.Subscribe(this, &Wallet::OnCurrencyChanged);
//     _currencyChanged.Reset();
//
// Remove stays for handlers that no single object owns.
//
// Raise calls the handlers of a snapshot taken when the raise starts: a handler added during the
// raise first runs on the next raise, and one removed during the raise still gets the current
// one. An exception from a handler ends the raise and reaches the caller; the handlers after it
// are not called. A raise allocates nothing (the list is copied on write by Add and Remove).
//
// The event does not keep owners alive: remove an owner's handlers before it is destroyed.
// Main thread only. The handler list lives in a small shared block that scoped subscriptions see
// weakly, so a raise reads it through one more pointer; each handler has a shared block of its
// own, so copying the list on write copies no handler.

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

namespace EventDetail {

// The handlers of an event, whatever its arguments: each handler is held type-erased (the event
// knows its type), so that the list's copying and removal compile once (event.cc) and not for
// every event type in every unit that adds to one.
class HandlerList {
public:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<const void> handler;  // the event's std::function
        std::optional<MethodIdentity> identity;
    };

    using Entries = std::vector<Entry>;

    // Adds to the end of the list, made on the first call; returns the handler's id.
    [[nodiscard]] static std::uint64_t Append(std::shared_ptr<HandlerList>& list,
                                              std::shared_ptr<const void> handler,
                                              std::optional<MethodIdentity> identity);

    bool RemoveId(std::uint64_t id);

    // Takes out the last entry with this identity.
    bool RemoveIdentity(const MethodIdentity& identity);

    // Copied on write by Append and the removals, so that a raise runs on a snapshot; null while
    // no handler is added.
    std::shared_ptr<const Entries> entries;

private:
    template <class Predicate>
    bool RemoveLast(Predicate matches);

    std::uint64_t _nextId = 1;
};

}  // namespace EventDetail

// Owns one handler of an Event (see Subscribe): removes it when destroyed, reset or assigned over,
// and does nothing when the handler or the event is already gone. Move-only; a default one holds
// nothing.
class [[nodiscard]] ScopedSubscription {
public:
    ScopedSubscription() = default;
    ScopedSubscription(const ScopedSubscription&) = delete;
    ScopedSubscription& operator=(const ScopedSubscription&) = delete;

    ScopedSubscription(ScopedSubscription&& other) noexcept
        : _source(std::move(other._source))
        , _id(std::exchange(other._id, 0)) {}

    ScopedSubscription& operator=(ScopedSubscription&& other) noexcept;

    ~ScopedSubscription();

    // Whether it was given a handler (and has not been reset since).
    bool IsValid() const { return _id != 0; }

    void Reset();

private:
    template <class...>
    friend class Event;

    ScopedSubscription(std::weak_ptr<EventDetail::HandlerList> source, std::uint64_t id)
        : _source(std::move(source))
        , _id(id) {}

    std::weak_ptr<EventDetail::HandlerList> _source;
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
        return Append(Bind(owner, method), MethodIdentity::Of(owner, method));
    }

    template <class Owner>
    EventSubscription Add(const Owner* owner, void (Owner::*method)(Args...) const) {
        return Append(Bind(owner, method), MethodIdentity::Of(owner, method));
    }

    // Adds as Add does; the handler is removed with the returned subscription.
    ScopedSubscription Subscribe(Handler handler) {
        return Scope(Append(std::move(handler), std::nullopt));
    }

    template <class Owner>
    ScopedSubscription Subscribe(Owner* owner, void (Owner::*method)(Args...)) {
        return Scope(Add(owner, method));
    }

    template <class Owner>
    ScopedSubscription Subscribe(const Owner* owner, void (Owner::*method)(Args...) const) {
        return Scope(Add(owner, method));
    }

    // False when the subscription is not (or no longer) in the list.
    bool Remove(EventSubscription subscription) {
        return _list != nullptr && _list->RemoveId(subscription._id);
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
        if (_list == nullptr) {
            return;
        }
        std::shared_ptr<const EventDetail::HandlerList::Entries> snapshot = _list->entries;
        if (snapshot == nullptr) {
            return;
        }
        for (const EventDetail::HandlerList::Entry& entry : *snapshot) {
            (*static_cast<const Handler*>(entry.handler.get()))(args...);
        }
    }

    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

    // Removes every handler; a raise in progress still calls its snapshot.
    void Clear() {
        if (_list != nullptr) {
            _list->entries.reset();
        }
    }

    std::size_t Count() const {
        return _list == nullptr || _list->entries == nullptr ? 0 : _list->entries->size();
    }

    bool Empty() const { return Count() == 0; }

private:
    template <class Owner, class Method>
    static Handler Bind(Owner* owner, Method method) {
        return [owner, method](Args... args) {
            (owner->*method)(std::forward<Args>(args)...);
        };
    }

    EventSubscription Append(Handler handler, std::optional<MethodIdentity> identity) {
        if (!handler) {
            return {};
        }
        return EventSubscription(EventDetail::HandlerList::Append(
            _list, std::make_shared<Handler>(std::move(handler)), identity));
    }

    ScopedSubscription Scope(EventSubscription subscription) {
        if (!subscription.IsValid()) {
            return {};
        }
        return ScopedSubscription(_list, subscription._id);
    }

    bool RemoveIdentity(const MethodIdentity& identity) {
        return _list != nullptr && _list->RemoveIdentity(identity);
    }

    std::shared_ptr<EventDetail::HandlerList> _list;  // made by the first Add
};

// The argument-less event, read by most units, compiles once (event.cc).
extern template class Event<>;

}  // namespace Runtime
