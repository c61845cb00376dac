#pragma once

// The stable text ids of world objects, under which their state lives in the player save:
// - EntityId: the authored id, or "{id}-{index}" after ChangeId;
// - DynamicEntityId: base id (or "GeneratedId"), "_" and the lowest free index, for objects made
//   at run time, or a saved id restored with SetId;
// - StaticEntityId: "{id}-{scene name}-{static id}";
// - ProxyEntityId: "{id}_{reference id}_{level name}_({x}, {y}, {z})" with one decimal per
//   coordinate, then every "." and "," removed.
// The texts are save keys: they must stay exactly as they are.
//
// Dynamic indices are kept by the scene's DynamicEntityIdsController, which counts the holders
// of each index, so an index is free again only when no object holds it. A saved id whose index
// does not parse stays the object's id (its save record is still found) but holds no index.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "host/framework/singleton.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class EntityId : public Engine::Behaviour {
public:
    // (sender, previous id, new id) whenever an id is assigned, also an unchanged one.
    Runtime::Event<EntityId&, const std::string&, const std::string&> IdChanged;

    virtual const std::string& Id() const { return _id; }

    virtual bool IsValid() const { return true; }

    virtual void SetId(const std::string& id);

    virtual void ResetId() {}

    // Stores "{id}-{index}" ("Storage" and 2 give "Storage-2"), announces it and returns it.
    std::string ChangeId(const std::string& id, int index);

    template <class Self = EntityId>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_id", &Self::_id)};
    }

protected:
    void RaiseIdChangedEvent(const std::string& previousId, const std::string& id) {
        IdChanged.Raise(*this, previousId, id);
    }

    std::string _id;
};

RUNTIME_TYPE_NAME(EntityId, "Game.EntityId");

class DynamicEntityId : public EntityId {
public:
    const std::string& BaseID() const { return _id; }

    // The dynamic id once assigned, else the base id.
    const std::string& Id() const override { return _dynamicId.empty() ? _id : _dynamicId; }

    bool IsValid() const override { return !_dynamicId.empty(); }

    int Index() const { return _index; }

    void SetIndex(int index) { _index = index; }

    // Takes `id` (a saved id), or a generated one when it is empty, holds its index with the
    // controller (letting go of the one held before) and announces it.
    void SetId(const std::string& id) override;

    // Gives the index back; Id and IsValid stay as they are.
    void ResetId() override;

    template <class Self = DynamicEntityId>
    static constexpr auto Fields() {
        return Runtime::InheritedFields<EntityId, Self>();
    }

private:
    std::string _dynamicId;
    int _index = 0;
    // The index is held with the controller.
    bool _holdsIndex = false;
};

RUNTIME_TYPE_NAME(DynamicEntityId, "Game.DynamicEntityId");

class DynamicEntityIdsController : public Loomwork::Singleton<DynamicEntityIdsController> {
public:
    static constexpr std::string_view DefaultDynamicIdPrefix = "GeneratedId";
    static constexpr char DefaultIdSeparator = '_';

    // The entity's key, "_", and the lowest index nobody holds for that key (0 for a new key).
    // Generating holds nothing.
    std::string GenerateEntityId(const DynamicEntityId& entity) const;

    // The decimal number after the last "_" of the entity's Id; none when there is none or it
    // does not fit 32 bits.
    static std::optional<int> GetEntityIdIndex(const DynamicEntityId& entity);

    // One more holder of the entity's Index under its key.
    void AddDynamicEntityId(const DynamicEntityId& entity);

    // One holder less; an index nobody holds is left alone.
    void RemoveDynamicEntityId(const DynamicEntityId& entity);

    // Whether anybody holds `index` under `key`.
    bool IsHeld(const std::string& key, int index) const;

    // The entity's base id, or "GeneratedId" when it is empty.
    static std::string KeyOf(const DynamicEntityId& entity);

private:
    // Key -> index -> number of holders; keys and indices without holders are not kept.
    std::map<std::string, std::map<int, int>> _dynamicEntityIds;
};

RUNTIME_TYPE_NAME(DynamicEntityIdsController, "Game.DynamicEntityIdsController");

class StaticEntityId : public EntityId {
public:
    const std::string& StaticId() const { return _staticId; }

    void SetStaticId(std::string staticId) { _staticId = std::move(staticId); }

    // "{_id}-{scene name}-{static id}", computed on first read.
    const std::string& Id() const override;

    // Whether the object still lacks its static id (an authoring aid).
    bool TrySerializeStaticId() const { return _staticId.empty(); }

    void ForceSerializeStaticId() {}

    template <class Self = StaticEntityId>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<EntityId, Self>(),
                              std::tuple{Runtime::Field("_staticId", &Self::_staticId)});
    }

private:
    std::string _staticId;
    mutable std::string _staticObjectId;
};

RUNTIME_TYPE_NAME(StaticEntityId, "Game.StaticEntityId");

class ProxyEntityId : public EntityId {
public:
    const Engine::Vector3& PositionId() const { return _positionId; }

    void SetPositionId(const Engine::Vector3& position) { _positionId = position; }

    const Engine::Ref<EntityId>& Reference() const { return _reference; }

    void SetReference(Engine::Ref<EntityId> reference) { _reference = std::move(reference); }

    // Computed on first read from the reference's id and the loaded level's name; fails
    // without a reference or a level.
    const std::string& Id() const override;

    bool TrySerializePosition() const { return _positionId.SqrMagnitude() < 1e-10f; }

    void ForceSerializePosition() {}

    // The id text of these parts.
    static std::string Compose(const std::string& id, const std::string& referenceId,
                               const std::string& levelName, const Engine::Vector3& position);

    template <class Self = ProxyEntityId>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<EntityId, Self>(),
                              std::tuple{Runtime::Field("_reference", &Self::_reference),
                                         Runtime::Field("_positionId", &Self::_positionId)});
    }

private:
    Engine::Ref<EntityId> _reference;
    Engine::Vector3 _positionId;
    mutable std::string _proxyId;
};

RUNTIME_TYPE_NAME(ProxyEntityId, "Game.ProxyEntityId");

// The conversions of EntityId's fields compile once, in entity_id.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(EntityId);

}  // namespace Game
