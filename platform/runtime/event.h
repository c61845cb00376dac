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
// weakly, so a raise reads it through one more pointer.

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

// What a scoped subscription reaches of its event: removal by id, while the event exists.
class HandlerSource {
public:
    virtual bool RemoveId(std::uint64_t id) = 0;

protected:
    ~HandlerSource() = default;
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

    ScopedSubscription(std::weak_ptr<EventDetail::HandlerSource> source, std::uint64_t id)
        : _source(std::move(source))
        , _id(id) {}

    std::weak_ptr<EventDetail::HandlerSource> _source;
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
        std::shared_ptr<const Entries> snapshot = _list->entries;
        if (snapshot == nullptr) {
            return;
        }
        for (const Entry& entry : *snapshot) {
            entry.handler(args...);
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
    struct Entry {
        std::uint64_t id;
        Handler handler;
        std::optional<MethodIdentity> identity;
    };

    using Entries = std::vector<Entry>;

    // The handlers, copied on write by Add and Remove so that a raise runs on a snapshot.
    struct List final : EventDetail::HandlerSource {
        std::shared_ptr<const Entries> entries;  // null while no handler is added
        std::uint64_t nextId = 1;

        bool RemoveId(std::uint64_t id) override;

        template <class Predicate>
        bool RemoveLast(Predicate matches) {
            if (entries == nullptr) {
                return false;
            }
            for (std::size_t i = entries->size(); i > 0; --i) {
                if (matches((*entries)[i - 1])) {
                    if (entries->size() == 1) {
                        entries.reset();
                        return true;
                    }
                    auto copy = std::make_shared<Entries>(*entries);
                    copy->erase(copy->begin() + static_cast<std::ptrdiff_t>(i - 1));
                    entries = std::move(copy);
                    return true;
                }
            }
            return false;
        }
    };

    template <class Owner, class Method>
    static Handler Bind(Owner* owner, Method method) {
        return [owner, method](Args... args) {
            (owner->*method)(std::forward<Args>(args)...);
        };
    }

    EventSubscription Append(Handler handler, std::optional<MethodIdentity> identity);

    ScopedSubscription Scope(EventSubscription subscription) {
        if (!subscription.IsValid()) {
            return {};
        }
        return ScopedSubscription(_list, subscription._id);
    }

    bool RemoveIdentity(const MethodIdentity& identity) {
        return _list != nullptr
               && _list->RemoveLast([&](const Entry& entry) { return entry.identity == identity; });
    }

    std::shared_ptr<List> _list;  // made by the first Add
};

// Defined outside the class, so that the explicit instantiation below keeps users of the
// argument-less event from compiling them again.
template <class... Args>
bool Event<Args...>::List::RemoveId(std::uint64_t id) {
    return RemoveLast([&](const Entry& entry) { return entry.id == id; });
}

template <class... Args>
EventSubscription Event<Args...>::Append(Handler handler, std::optional<MethodIdentity> identity) {
    if (!handler) {
        return {};
    }
    if (_list == nullptr) {
        _list = std::make_shared<List>();
    }
    auto copy = _list->entries == nullptr ? std::make_shared<Entries>()
                                          : std::make_shared<Entries>(*_list->entries);
    std::uint64_t id = _list->nextId++;
    copy->push_back({id, std::move(handler), identity});
    _list->entries = std::move(copy);
    return EventSubscription(id);
}

// The argument-less event, read by most units, compiles once (event.cc).
extern template class Event<>;

}  // namespace Runtime
