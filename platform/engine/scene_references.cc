/*
 * Translates between ids and live objects while a file is read or a tree is written. Scopes form a
 * stack through one static pointer: a new scope becomes current and remembers the one before, and
 * its destructor restores that one, so scopes must end in reverse order. Lookups ask the innermost
 * scope only.
 */
#include "platform/engine/scene_references.h"

namespace Engine {

namespace {

// Files are read on the main thread only.
ReferenceScope*& CurrentScope() {
    static ReferenceScope* current = nullptr;
    return current;
}

}  // namespace

// The map is held by reference and must outlive the scope.
ReferenceScope::ReferenceScope(const std::map<int, std::shared_ptr<Object>>& ids)
    : _ids(ids)
    , _outer(CurrentScope()) {
    CurrentScope() = this;
}

ReferenceScope::ReferenceScope(std::map<int, std::shared_ptr<Object>>& ids, AddOutside)
    : ReferenceScope(ids) {
    _addTo = &ids;
}

ReferenceScope::~ReferenceScope() {
    CurrentScope() = _outer;
}

std::shared_ptr<Object> ReferenceScope::Find(int id) {
    if (CurrentScope() == nullptr) {
        return nullptr;
    }
    auto it = CurrentScope()->_ids.find(id);
    return it != CurrentScope()->_ids.end() ? it->second : nullptr;
}

int ReferenceScope::IdOf(const Object* object) {
    if (CurrentScope() == nullptr) {
        return 0;
    }
    for (const auto& [id, each] : CurrentScope()->_ids) {
        if (each.get() == object) {
            return id;
        }
    }
    if (auto* addTo = CurrentScope()->_addTo; addTo != nullptr && object != nullptr) {
        // The map is sorted, so its last key is the highest: after ids 1, 2 and 7 comes 8, and an
        // empty map starts at 1. That leaves 0 free to mean "no id".
        const int id = addTo->empty() ? 1 : addTo->rbegin()->first + 1;
        addTo->emplace(id, const_cast<Object*>(object)->shared_from_this());
        return id;
    }
    return 0;
}

std::shared_ptr<Object> Detail::ReadFileObject(Runtime::DataReader& reader, int& id) {
    // Stored in the caller's variable before the lookup, so a later type mismatch can name the id
    // too.
    id = static_cast<int>(reader.ReadInteger(1, INT32_MAX, "id"));
    auto object = ReferenceScope::Find(id);
    if (object == nullptr) {
        reader.Fail("no object or component of the file has id " + std::to_string(id));
    }
    return object;
}

void Detail::FailNotOfType(const Runtime::DataReader& reader, int id, std::string_view typeName) {
    reader.Fail("id " + std::to_string(id) + " is no " + std::string(typeName));
}

void Detail::FailNoAsset(const Runtime::DataReader& reader, const std::string& path) {
    reader.Fail("no asset \"" + path + "\"");
}

}  // namespace Engine
