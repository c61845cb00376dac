#pragma once

// An island area whose elements (trees, holes, spawn points, enemy sets) managers pick from, and
// the base of those elements: a zone-keyed instance registry whose zone is the nearest Zone on
// the element's object or its parents.

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/type_info.h"
#include "world/entity_id.h"
#include "world/instance_registries.h"

namespace Game {

class Zone : public Engine::Behaviour {
public:
    // The zone's entity id text; empty without an entity id.
    std::string Id() const { return _enityId ? _enityId->Id() : std::string(); }

    void SetEntityId(Engine::Ref<EntityId> entityId) { _enityId = std::move(entityId); }

    // Whether the zone is open; a zone that no enemy set locks always is.
    bool Active() const { return true; }

    // The nearest Zone on `object` or its parents, or none.
    static Engine::Ref<Zone> FindAbove(const Engine::SceneObject& object);

    template <class Self = Zone>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_enityId", &Self::_enityId)};
    }

private:
    Engine::Ref<EntityId> _enityId;
};

RUNTIME_TYPE_NAME(Zone, "Game.Zone")

template <class T>
class ZoneElement : public ZoneMultyInstanceBehaviour<Game::Zone, T> {
public:
    // The zone, looked up on first use and again whenever the one found is gone.
    Engine::Ref<Game::Zone> Type() override {
        if (!_type) {
            _type = Game::Zone::FindAbove(*this->SceneObject());
        }
        return _type;
    }

    Engine::Ref<Game::Zone> Zone() { return Type(); }

    // The element's stable id: its entity id's text, empty without one.
    std::string Id() const { return _enityId ? _enityId->Id() : std::string(); }

    void SetEntityId(Engine::Ref<EntityId> entityId) { _enityId = std::move(entityId); }

    bool UseFirst() const { return _useFirst; }

    void SetUseFirst(bool value) { _useFirst = value; }

    virtual bool Active() const { return _active; }

    virtual void SetActive(bool value) { _active = value; }

    template <class Self = ZoneElement>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_enityId", &Self::_enityId), Field("_useFirst", &Self::_useFirst)};
    }

protected:
    // From the second enable on.
    virtual void OnEnableAgain() {}

    // On every enable, before the element joins its registry.
    virtual void OnInstantEnable() {}

    void OnEnable() override {
        if (_firstEnableFinished) {
            OnEnableAgain();
        }
        _firstEnableFinished = true;
        OnInstantEnable();
        ZoneMultyInstanceBehaviour<Game::Zone, T>::OnEnable();
    }

private:
    Engine::Ref<EntityId> _enityId;
    Engine::Ref<Game::Zone> _type;
    bool _useFirst = false;
    bool _firstEnableFinished = false;
    bool _active = false;
};

}  // namespace Game
