#pragma once

// A listener of the global event bus: one member function of an owner, taking the event record.
// Two delegates are equal when owner and function are the same, so code unsubscribes by handing
// over a fresh delegate of its own handler:
//
//     bus->AddListener<CropsWateredEvent>({this, &DailyCounter::OnCropsWatered});
//     bus->RemoveListener<CropsWateredEvent>({this, &DailyCounter::OnCropsWatered});
//
// An owner that is an engine object is kept in memory while a delegate of it exists, so a
// listener left subscribed by a destroyed component is called on valid memory (as the engine's
// handles do) rather than on freed memory. Owners still unsubscribe before they go.

#include <concepts>
#include <memory>

#include "platform/engine/object.h"
#include "platform/runtime/method_identity.h"

namespace Tarn {

template <class T>
class EventDelegate {
public:
    template <class Owner>
    EventDelegate(Owner* owner, void (Owner::*method)(const T&))
        : _identity(Runtime::MethodIdentity::Of(owner, method))
        , _invoke(&Invoke<Owner>) {
        if constexpr (std::derived_from<Owner, Engine::Object>) {
            _keepAlive = owner->weak_from_this().lock();
        }
    }

    void operator()(const T& event) const { _invoke(_identity, event); }

    bool operator==(const EventDelegate& other) const { return _identity == other._identity; }

private:
    using Invoker = void (*)(const Runtime::MethodIdentity&, const T&);

    template <class Owner>
    static void Invoke(const Runtime::MethodIdentity& identity, const T& event) {
        // The owner was given as non-const; the identity stores every owner as const.
        auto* owner = const_cast<Owner*>(static_cast<const Owner*>(identity.owner));
        (owner->*identity.MethodAs<void (Owner::*)(const T&)>())(event);
    }

    Runtime::MethodIdentity _identity;
    Invoker _invoke;
    std::shared_ptr<const Engine::Object> _keepAlive;
};

}  // namespace Tarn
