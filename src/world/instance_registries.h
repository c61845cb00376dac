#pragma once

// Registries of the enabled instances of a component type, so that world objects find each other
// without a scene search. A component joins its registry when enabled and leaves it when
// disabled (a destroyed one is disabled first), so a registry holds exactly the live, active
// instances, in order of enabling. Each is one process-wide list per type (or per key type and
// type), shared by all scenes, holding plain pointers it never owns; the process reset empties
// it.
//
// - MultiInstanceBehaviour<T>: every instance.
// - TypedInstanceBehaviour<TType, T>: every instance, and the first enabled one of a key.
// - TypedMultyInstanceBehaviour<TType, T>: the instances by their authored key.
// - ZoneMultyInstanceBehaviour<TZone, T>: the instances by the zone they lie in, and all of them.
//
// Derived types derive from the base of their own type (class GrassAgent : public
// MultiInstanceBehaviour<GrassAgent>) and call the base's OnEnable and OnDisable when they
// override them.

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/ordered_set.h"
#include "platform/runtime/process_resets.h"

namespace Game {

namespace Detail {

// The one value of `Registry` for this instantiation, emptied by the process reset.
template <class Registry, class Tag>
Registry& ProcessWideRegistry() {
    static Registry registry;
    [[maybe_unused]] static const bool registered =
        Runtime::ProcessResets::Register(Runtime::ResetLayer::Game, [] { registry = Registry(); });
    return registry;
}

template <class T>
void EraseFirst(std::vector<T*>& list, T* element) {
    auto found = std::find(list.begin(), list.end(), element);
    if (found != list.end()) {
        list.erase(found);
    }
}

}  // namespace Detail

template <class T>
class MultiInstanceBehaviour : public Engine::Behaviour {
public:
    static const std::vector<T*>& GetInstances() { return Instances(); }

protected:
    void OnEnable() override { Instances().push_back(static_cast<T*>(this)); }

    void OnDisable() override { Detail::EraseFirst(Instances(), static_cast<T*>(this)); }

private:
    static std::vector<T*>& Instances() {
        return Detail::ProcessWideRegistry<std::vector<T*>, MultiInstanceBehaviour>();
    }
};

// The list of MultiInstanceBehaviour<T>, with a key per instance.
template <class TType, class T>
class TypedInstanceBehaviour : public MultiInstanceBehaviour<T> {
public:
    virtual TType Type() const = 0;

    // The first instance, in order of enabling, whose key equals `type`; none when there is none.
    static T* GetInstance(const TType& type) {
        for (T* instance : MultiInstanceBehaviour<T>::GetInstances()) {
            if (instance->Type() == type) {
                return instance;
            }
        }
        return nullptr;
    }
};

template <class TType, class T>
class TypedMultyInstanceBehaviour : public Engine::Behaviour {
public:
    const TType& Type() const { return _type; }

    void SetType(TType type) { _type = std::move(type); }

    // The instances of that key, the list created empty when the key is new.
    static const std::vector<T*>& GetInstances(const TType& type) { return ByType()[type]; }

protected:
    void OnEnable() override { ByType()[_type].push_back(static_cast<T*>(this)); }

    void OnDisable() override { Detail::EraseFirst(ByType()[_type], static_cast<T*>(this)); }

private:
    using Map = std::unordered_map<TType, std::vector<T*>>;

    static Map& ByType() { return Detail::ProcessWideRegistry<Map, TypedMultyInstanceBehaviour>(); }

    TType _type{};
};

// The registry by zone remembers the zone an instance joined under and leaves that zone's set
// when the instance is disabled, live zone or not; a zone's set is dropped once it is empty, so
// no set stays behind under a zone that is gone.
template <class TZone, class T>
class ZoneMultyInstanceBehaviour : public Engine::Behaviour {
public:
    using InstanceSet = Runtime::OrderedSet<T*>;

    // The zone the instance lies in, or none.
    virtual Engine::Ref<TZone> Type() = 0;

    // The instances in `zone`, in order of enabling (empty for a zone without any). Read it at
    // once: the set goes when its last instance leaves.
    static const InstanceSet& GetInstances(const TZone* zone) {
        const auto& byZone = State().byZone;
        auto found = byZone.find(zone);
        static const InstanceSet kNone;
        return found == byZone.end() ? kNone : found->second;
    }

    // Every instance, in a zone or not.
    static const InstanceSet& GetInstances() { return State().all; }

protected:
    void OnEnable() override {
        RegistryState& state = State();
        Engine::Ref<TZone> zone = Type();
        if (zone) {
            state.byZone[zone.Get()].insert(static_cast<T*>(this));
            _registeredZone = std::move(zone);
        }
        state.all.insert(static_cast<T*>(this));
    }

    void OnDisable() override {
        RegistryState& state = State();
        if (_registeredZone.IsSet()) {
            auto found = state.byZone.find(_registeredZone.Get());
            if (found != state.byZone.end()) {
                found->second.erase(static_cast<T*>(this));
                if (found->second.empty()) {
                    state.byZone.erase(found);
                }
            }
            _registeredZone = nullptr;
        }
        state.all.erase(static_cast<T*>(this));
    }

private:
    struct RegistryState {
        std::unordered_map<const TZone*, InstanceSet> byZone;
        InstanceSet all;
    };

    static RegistryState& State() {
        return Detail::ProcessWideRegistry<RegistryState, ZoneMultyInstanceBehaviour>();
    }

    // The zone whose set holds this instance, kept so that it leaves that set even when the zone
    // was destroyed first (a scene unload).
    Engine::Ref<TZone> _registeredZone;
};

}  // namespace Game
