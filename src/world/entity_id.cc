/*
 * Composes the text ids of world objects and counts who holds which dynamic index. A
 * DynamicEntityId takes a saved or generated text, parses the index back out of it and registers
 * with the scene's controller; ResetId or the next SetId undoes that registration. Static and
 * proxy ids are composed on the first read of Id and cached, so their parts must be set before
 * that read.
 */
#include "world/entity_id.h"

#include <charconv>
#include <limits>

#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/format.h"
#include "world/location.h"

namespace Game {

namespace {

DynamicEntityIdsController& Controller() {
    const Engine::Ref<DynamicEntityIdsController>& controller =
        DynamicEntityIdsController::Instance();
    if (!controller) {
        throw Runtime::InvalidOperationException(
            "No DynamicEntityIdsController is in the loaded scenes.");
    }
    return *controller;
}

}  // namespace

void EntityId::SetId(const std::string& id) {
    std::string previous = _id;
    _id = id;
    RaiseIdChangedEvent(previous, _id);
}

std::string EntityId::ChangeId(const std::string& id, int index) {
    std::string previous = _id;
    _id = Runtime::Format("{0}-{1}", id, index);
    RaiseIdChangedEvent(previous, _id);
    return _id;
}

void DynamicEntityId::SetId(const std::string& id) {
    // Fetched before anything changes: without a controller this throws, and the entity keeps its
    // id and index.
    DynamicEntityIdsController& controller = Controller();
    std::string previous = _dynamicId;
    // Must precede both the new index, because the removal reads Index(), and the generating, so
    // that the old index is free again: the sole holder of Boar_0 that asks for a generated id
    // gets Boar_0 once more.
    if (_holdsIndex) {
        controller.RemoveDynamicEntityId(*this);
        _holdsIndex = false;
    }
    _dynamicId = id.empty() ? controller.GenerateEntityId(*this) : id;
    // The parser reads Id(), which returns the new text only after the assignment above. Likewise
    // `_index` is set before registering, because the controller files the entity under Index().
    if (std::optional<int> index = DynamicEntityIdsController::GetEntityIdIndex(*this)) {
        _index = *index;
        controller.AddDynamicEntityId(*this);
        _holdsIndex = true;
    } else {
        Runtime::Console::LogWarning(
            Runtime::Format("The entity id '{0}' of '{1}' has no index; it holds none.", _dynamicId,
                            SceneObject() ? SceneObject()->Name() : std::string()));
    }
    RaiseIdChangedEvent(previous, _dynamicId);
}

void DynamicEntityId::ResetId() {
    // The flag makes a second call do nothing, so an index shared with another object isn't
    // released twice.
    if (_holdsIndex) {
        Controller().RemoveDynamicEntityId(*this);
        _holdsIndex = false;
    }
}

std::string DynamicEntityIdsController::KeyOf(const DynamicEntityId& entity) {
    return entity.BaseID().empty() ? std::string(DefaultDynamicIdPrefix) : entity.BaseID();
}

std::string DynamicEntityIdsController::GenerateEntityId(const DynamicEntityId& entity) const {
    std::string key = KeyOf(entity);
    auto found = _dynamicEntityIds.find(key);
    int index = 0;
    if (found != _dynamicEntityIds.end()) {
        // Presence in the map means held. With 0, 1 and 3 held, the loop stops at 2.
        while (found->second.contains(index)) {
            ++index;
        }
    }
    return key + DefaultIdSeparator + std::to_string(index);
}

std::optional<int> DynamicEntityIdsController::GetEntityIdIndex(const DynamicEntityId& entity) {
    const std::string& id = entity.Id();
    // Searching from the end lets the key itself contain the separator: "Big_Boar_3" gives 3.
    std::size_t separator = id.rfind(DefaultIdSeparator);
    if (separator == std::string::npos) {
        return std::nullopt;
    }
    const char* first = id.data() + separator + 1;
    const char* last = id.data() + id.size();
    int index = 0;
    auto [end, error] = std::from_chars(first, last, index);
    // The whole tail must be one number: "12x" stops early at the x, and an empty tail has no
    // digits. A minus sign is accepted, so "Wolf_-1" gives -1.
    if (first == last || error != std::errc() || end != last) {
        return std::nullopt;
    }
    return index;
}

void DynamicEntityIdsController::AddDynamicEntityId(const DynamicEntityId& entity) {
    // Both lookups create what is missing with a count of zero, so the first holder makes it 1.
    ++_dynamicEntityIds[KeyOf(entity)][entity.Index()];
}

void DynamicEntityIdsController::RemoveDynamicEntityId(const DynamicEntityId& entity) {
    auto key = _dynamicEntityIds.find(KeyOf(entity));
    if (key == _dynamicEntityIds.end()) {
        return;
    }
    auto index = key->second.find(entity.Index());
    if (index == key->second.end()) {
        return;
    }
    // The entry must go at zero, because GenerateEntityId and IsHeld look only at whether it
    // exists, not at the count.
    if (--index->second == 0) {
        key->second.erase(index);
    }
    if (key->second.empty()) {
        _dynamicEntityIds.erase(key);
    }
}

bool DynamicEntityIdsController::IsHeld(const std::string& key, int index) const {
    auto found = _dynamicEntityIds.find(key);
    return found != _dynamicEntityIds.end() && found->second.contains(index);
}

const std::string& StaticEntityId::Id() const {
    if (_staticObjectId.empty()) {
        _staticObjectId = _id + "-" + SceneObject()->Scene().Name() + "-" + _staticId;
    }
    return _staticObjectId;
}

std::string ProxyEntityId::Compose(const std::string& id, const std::string& referenceId,
                                   const std::string& levelName, const Engine::Vector3& position) {
    std::string text =
        id + "_" + referenceId + "_" + levelName + "_"
        + Runtime::Format("({0:F1}, {1:F1}, {2:F1})", position.x, position.y, position.z);
    // Runs over the whole text, so dots and commas in the ids and the level name vanish too. (1.5,
    // 2.0, -3.0) ends up as "(15 20 -30)"; the spaces still part the coordinates.
    std::erase(text, '.');
    std::erase(text, ',');
    return text;
}

const std::string& ProxyEntityId::Id() const {
    if (_proxyId.empty()) {
        const Engine::Ref<Location>& location = Location::Instance();
        // Throws before the cache is filled, so a later read, once a level is loaded, can still
        // succeed.
        if (!location) {
            throw Runtime::InvalidOperationException("No Location is in the loaded scenes.");
        }
        _proxyId = Compose(_id, _reference->Id(), location->LevelName(), _positionId);
    }
    return _proxyId;
}

RUNTIME_RECORD_CONVERSIONS(EntityId)

}  // namespace Game
