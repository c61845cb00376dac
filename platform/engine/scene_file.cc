/*
 * Reads scene and prefab files, captures live objects into the same form, and creates objects from
 * it. Parse checks the JSON and stores it as a flat list of objects in which a parent comes before
 * its children; Capture builds the same list from a live tree. Instantiate hands the list to
 * Build, which creates the objects inactive, adds the components and then reads their fields,
 * recursing for prefab copies. Activation is a separate last pass, so components have their fields
 * before their objects wake. Ids tie references together and are local to one file.
 */
#include "platform/engine/scene_file.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/engine/component_types.h"
#include "platform/engine/layers.h"
#include "platform/engine/prefab.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"

namespace Engine {

struct SceneFile::Data {
    struct Component {
        int id = 0;
        std::string type;
        const ComponentTypes::Type* registered = nullptr;
        // Kept as JSON and converted for each instance, since references in it resolve to
        // different objects every time.
        nlohmann::ordered_json fields;
    };

    struct Object {
        int id = 0;
        std::string name = "GameObject";
        std::string tag = "Untagged";
        int layer = 0;
        bool active = true;
        int parent = -1;  // index among the objects, -1 for a root
        Vector3 position;
        Quaternion rotation = Quaternion::Identity();
        Vector3 scale = Vector3::One();
        std::vector<Component> components;
        // Set: the object is a copy of this prefab (prefab.h), placed, named and activated as
        // the entry says, with the prefab's own components and children.
        std::string prefab;
        // Tells a name given in the file from the default, so that a prefab's copy without one
        // keeps the prefab's name.
        bool named = false;
    };

    // A nested class sees the file's private members.
    static const Data& Of(const SceneFile& file) { return *file._data; }

    std::string name;
    std::vector<Object> objects;
    // Objects outside a captured tree that its components point at, under ids above the tree's.
    std::map<int, std::shared_ptr<Engine::Object>> outside;
};

namespace {

using Json = nlohmann::ordered_json;

[[noreturn]] void Fail(const std::string& where, const std::string& reason) {
    throw Runtime::InvalidDataException(where + ": " + reason);
}

std::string Describe(const SceneFile::Data::Object& object) {
    return "object '" + object.name + "' (id " + std::to_string(object.id) + ")";
}

int ReadId(const Json& json, const std::string& where) {
    const auto it = json.find("id");
    // The integer test comes first, so text or 1.5 gets this error rather than one from the JSON
    // library. Reading as 64 bits lets 3000000000 be seen as too large instead of being cut to an
    // int.
    if (it == json.end() || !it->is_number_integer() || it->get<std::int64_t>() <= 0
        || it->get<std::int64_t>() > INT32_MAX) {
        Fail(where, "id: expected a positive whole number");
    }
    return it->get<int>();
}

Vector3 ReadVector(const Json& json, const char* key, const Vector3& fallback,
                   const std::string& where) {
    const auto it = json.find(key);
    if (it == json.end()) {
        return fallback;
    }
    Vector3 value = fallback;
    try {
        Runtime::PopulateFromJson(*it, Runtime::RecordRef(value));
    } catch (const Runtime::InvalidDataException& error) {
        // The key goes in front of the codec's own message, so the error names the full path to
        // the bad value.
        Fail(where, std::string(key) + "." + error.Message());
    }
    return value;
}

template <class T>
T ReadOptional(const Json& json, const char* key, T fallback, const std::string& where,
               bool (Json::*check)() const, const char* expected) {
    const auto it = json.find(key);
    if (it == json.end()) {
        return fallback;
    }
    // Testing before get keeps the library's own exception type from escaping. A key that is
    // present with null is not treated as missing: it fails the check.
    if (!((*it).*check)()) {
        Fail(where, std::string(key) + ": expected " + expected);
    }
    return it->get<T>();
}

int ReadLayer(const Json& json, const std::string& where) {
    const auto it = json.find("layer");
    if (it == json.end()) {
        return 0;
    }
    if (it->is_string()) {
        // A negative index means that no layer has the name.
        const int layer = Layers::NameToLayer(it->get<std::string>());
        if (layer < 0) {
            Fail(where, "layer: no layer is named \"" + it->get<std::string>() + "\"");
        }
        return layer;
    }
    if (!it->is_number_integer() || it->get<std::int64_t>() < 0
        || it->get<std::int64_t>() >= Layers::kCount) {
        Fail(where, "layer: expected a layer name or an index from 0 to 31");
    }
    return it->get<int>();
}

SceneFile::Data::Object ReadObject(const Json& json, std::size_t index,
                                   const std::map<int, int>& objectIndex, std::set<int>& ids,
                                   const std::string& file) {
    // Errors name the object by its position until its id and name have been read; after that they
    // use the description.
    const std::string at = file + ": objects[" + std::to_string(index) + "]";
    if (!json.is_object()) {
        Fail(at, "expected an object");
    }
    SceneFile::Data::Object object;
    object.id = ReadId(json, at);
    object.named = json.contains("name");
    object.name =
        ReadOptional<std::string>(json, "name", object.name, at, &Json::is_string, "a string");
    const std::string where = file + ": " + Describe(object);
    // Objects and components share one set of ids, because a reference may name either kind by
    // number alone.
    if (!ids.insert(object.id).second) {
        Fail(where, "id " + std::to_string(object.id) + " is used twice");
    }
    object.tag =
        ReadOptional<std::string>(json, "tag", object.tag, where, &Json::is_string, "a string");
    object.layer = ReadLayer(json, where);
    object.active =
        ReadOptional<bool>(json, "active", true, where, &Json::is_boolean, "true or false");
    if (const auto parent = json.find("parent"); parent != json.end() && !parent->is_null()) {
        // The map holds only the objects read so far, so a parent must be listed earlier. That
        // rules out cycles and lets Build find the parent already created.
        const auto found =
            parent->is_number_integer() ? objectIndex.find(parent->get<int>()) : objectIndex.end();
        if (found == objectIndex.end()) {
            Fail(where, "parent: " + parent->dump() + " is the id of no object above this one");
        }
        object.parent = found->second;
    }
    object.position = ReadVector(json, "position", {}, where);
    // The file gives Euler angles; the stored form is a quaternion.
    object.rotation = Quaternion::Euler(ReadVector(json, "rotation", {}, where));
    object.scale = ReadVector(json, "scale", Vector3::One(), where);
    object.prefab =
        ReadOptional<std::string>(json, "prefab", "", where, &Json::is_string, "a prefab's name");
    const auto components = json.find("components");
    if (components == json.end()) {
        return object;
    }
    // Even an empty array is refused here, since the check is for the key and not for its
    // contents.
    if (!object.prefab.empty()) {
        Fail(where, "components: a prefab's copy has the prefab's components");
    }
    if (!components->is_array()) {
        Fail(where, "components: expected an array");
    }
    for (std::size_t i = 0; i < components->size(); ++i) {
        const Json& entry = (*components)[i];
        const std::string componentAt = where + ": components[" + std::to_string(i) + "]";
        if (!entry.is_object()) {
            Fail(componentAt, "expected an object");
        }
        SceneFile::Data::Component component;
        component.id = ReadId(entry, componentAt);
        if (!ids.insert(component.id).second) {
            Fail(componentAt, "id " + std::to_string(component.id) + " is used twice");
        }
        component.type = ReadOptional<std::string>(entry, "type", "", componentAt, &Json::is_string,
                                                   "a type name");
        component.registered = ComponentTypes::Find(component.type);
        if (component.registered == nullptr) {
            Fail(componentAt, "type: \"" + component.type + "\" is no registered component type");
        }
        if (const auto fields = entry.find("fields"); fields != entry.end()) {
            if (!fields->is_object()) {
                Fail(componentAt, "fields: expected an object");
            }
            // A type without a reader still accepts an empty object, which Build later skips.
            if (!fields->empty() && !component.registered->read) {
                Fail(componentAt, "fields: " + component.type + " has no fields");
            }
            component.fields = *fields;
        }
        object.components.push_back(std::move(component));
    }
    return object;
}

}  // namespace

std::shared_ptr<const SceneFile> SceneFile::Read(const std::string& path) {
    // "scenes/Yard.json" gives "Yard.json". Without a slash, npos + 1 wraps to 0 and the whole
    // path is the name.
    const std::string name = path.substr(path.find_last_of('/') + 1);
    // Binary mode leaves line endings alone, so the byte position in a JSON error matches the file
    // on disk.
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        Fail(name, "the file cannot be read");
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return Parse(name, text.str());
}

std::shared_ptr<const SceneFile> SceneFile::Parse(const std::string& name,
                                                  const std::string& text) {
    Json document;
    try {
        document = Json::parse(text);
    } catch (const Json::parse_error& error) {
        Fail(name, "invalid JSON at byte " + std::to_string(error.byte));
    }
    const auto objects = document.find("objects");
    // On a document that is not an object, find returns end, so looking the key up before this
    // test does no harm.
    if (!document.is_object() || objects == document.end() || !objects->is_array()) {
        Fail(name, "objects: expected an array of objects");
    }
    auto data = std::make_shared<Data>();
    data->name = name;
    std::map<int, int> objectIndex;
    std::set<int> ids;
    for (std::size_t i = 0; i < objects->size(); ++i) {
        data->objects.push_back(ReadObject((*objects)[i], i, objectIndex, ids, name));
        // Added after the object is read, so an object cannot name itself as its parent.
        objectIndex.emplace(data->objects.back().id, static_cast<int>(i));
    }
    return std::make_shared<SceneFile>(std::move(data));
}

std::shared_ptr<const SceneFile> SceneFile::Capture(const SceneObject& root) {
    auto data = std::make_shared<Data>();
    data->name = root.Name();
    // Parents first: each object's index is known before its children are listed.
    std::vector<const SceneObject*> objects{&root};
    std::vector<int> parents{-1};
    // The list grows while it is walked, which gives breadth-first order. A root with children A
    // and B, where A has a child C, becomes root, A, B, C with parents -1, 0, 0, 1.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const Transform& transform = objects[i]->Transform();
        for (int c = 0; c < transform.ChildCount(); ++c) {
            objects.push_back(transform.GetChild(c).SceneObject().Get());
            parents.push_back(static_cast<int>(i));
        }
    }
    std::map<int, std::shared_ptr<Engine::Object>> ids;
    int nextId = 1;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const SceneObject& live = *objects[i];
        Data::Object object;
        // One counter serves objects and components: a root with two components takes ids 1 to 3
        // and the next object gets 4.
        object.id = nextId++;
        object.name = live.Name();
        object.tag = live.Tag();
        object.layer = live.Layer();
        object.active = live.ActiveSelf();
        object.parent = parents[i];
        object.position = live.Transform().LocalPosition();
        object.rotation = live.Transform().LocalRotation();
        object.scale = live.Transform().LocalScale();
        ids.emplace(object.id, const_cast<SceneObject&>(live).shared_from_this());
        for (const auto& component : live.Components()) {
            const ComponentTypes::Type* type = ComponentTypes::FindOf(*component);
            // Throws rather than leaving the component out, which would make a copy that silently
            // differs from its source. It also keeps the entry's component list in step with the
            // live one.
            if (type == nullptr) {
                throw Runtime::InvalidOperationException(
                    Describe(object)
                    + " has a component of an unregistered type; it cannot be "
                      "copied.");
            }
            Data::Component entry;
            entry.id = nextId++;
            entry.type = type->name;
            entry.registered = type;
            ids.emplace(entry.id, component);
            object.components.push_back(std::move(entry));
        }
        data->objects.push_back(std::move(object));
    }
    {
        // Opened only once every object and component of the tree has its id, so a field can refer
        // to something later in the list. Objects met outside the tree are added to the map under
        // new ids.
        const ReferenceScope scope(ids, ReferenceScope::AddOutside{});
        std::size_t index = 0;
        for (const SceneObject* live : objects) {
            Data::Object& object = data->objects[index++];
            for (std::size_t c = 0; c < object.components.size(); ++c) {
                // Without a writer the fields stay null, which counts as empty when the copy is
                // built.
                if (object.components[c].registered->write) {
                    object.components[c].registered->write(*live->Components()[c],
                                                           object.components[c].fields);
                }
            }
        }
    }
    // Keeps what the scope added: if the tree used ids 1 to 6, nextId is 7 and the entries from 7
    // up are taken. Their shared pointers keep those objects' memory alive as long as the captured
    // data, while the tree's own objects are not held.
    for (auto it = ids.upper_bound(nextId - 1); it != ids.end(); ++it) {
        data->outside.insert(*it);
    }
    return std::make_shared<SceneFile>(std::move(data));
}

const std::string& SceneFile::Name() const {
    return _data->name;
}

int SceneFile::RootCount() const {
    return static_cast<int>(std::count_if(_data->objects.begin(), _data->objects.end(),
                                          [](const auto& object) { return object.parent < 0; }));
}

namespace {

// Deeper than this, prefab copies are taken to contain themselves.
constexpr int kMaxPrefabDepth = 8;

struct Made {
    Ref<SceneObject> object;
    // The state wanted in the end, kept aside because the object itself stays inactive while it is
    // built.
    bool active = true;
};

// Creates the file's objects inactive, with their components and fields, and appends each to
// `made`, parents before children; returns the roots. Nothing wakes here.
std::vector<Ref<SceneObject>> Build(const SceneFile::Data& data, Scene scene, Transform* parent,
                                    std::vector<Made>& made, int depth) {
    // Holds one entry for each object of the file, at the same index, so parent indexes apply
    // directly. A prefab's copy adds only its root here, however many objects it brings to the
    // made list.
    std::vector<Ref<SceneObject>> created;
    created.reserve(data.objects.size());
    std::vector<Ref<SceneObject>> roots;
    // A fresh map for each call: a nested prefab may reuse the outer file's ids without a clash.
    // It starts with the outside objects so that captured references to them resolve.
    std::map<int, std::shared_ptr<Object>> ids = data.outside;
    try {
        for (const SceneFile::Data::Object& entry : data.objects) {
            // A root of the file goes under the caller's parent, or straight into the scene when
            // that is null.
            Transform* under = entry.parent >= 0
                                   ? &created[static_cast<std::size_t>(entry.parent)]->Transform()
                                   : parent;
            Ref<SceneObject> object;
            if (!entry.prefab.empty()) {
                // The outer file is depth 0, so prefab files at depths 1 to 8 can be built and a
                // prefab entry met at depth 8 fails. Without the limit, a prefab that contains
                // itself would recurse until the stack ran out.
                if (depth >= kMaxPrefabDepth) {
                    Fail(data.name + ": " + Describe(entry),
                         "prefab: copies of prefabs nest more than "
                             + std::to_string(kMaxPrefabDepth) + " deep");
                }
                // Taken before the nested build appends to the list, so it is the index where the
                // copy's root will land. A file's first object is necessarily a root, as a parent
                // has to be listed earlier.
                const std::size_t first = made.size();
                object = Build(SceneFile::Data::Of(Prefab::Load(entry.prefab)->File()), scene,
                               under, made, depth + 1)
                             .front();
                // The entry decides over the prefab: with no "active" key, the copy's root is
                // activated even if the prefab saved it inactive.
                made[first].active = entry.active;
                if (entry.named) {
                    object->SetName(entry.name);
                }
            } else {
                object = under != nullptr ? SceneObject::Create(entry.name, *under)
                                          : SceneObject::Create(entry.name, scene);
                // Inactive until its components have their fields.
                object->SetActive(false);
                object->SetTag(entry.tag);
                object->SetLayer(entry.layer);
                made.push_back({object, entry.active});
            }
            Transform& transform = object->Transform();
            // Applies to prefab copies too, replacing the placement that the prefab gave its own
            // root.
            transform.SetLocalPosition(entry.position);
            transform.SetLocalRotation(entry.rotation);
            transform.SetLocalScale(entry.scale);
            ids.emplace(entry.id, object.Shared());
            if (entry.parent < 0) {
                roots.push_back(object);
            }
            created.push_back(std::move(object));
        }
        // A second pass over all objects, so that every component exists before any field is read
        // and references may point forward as well as back.
        for (std::size_t i = 0; i < created.size(); ++i) {
            for (const SceneFile::Data::Component& component : data.objects[i].components) {
                ids.emplace(component.id, component.registered->add(*created[i]).Shared());
            }
        }
        const ReferenceScope scope(ids);
        for (std::size_t i = 0; i < created.size(); ++i) {
            const SceneFile::Data::Object& entry = data.objects[i];
            for (std::size_t c = 0; c < entry.components.size(); ++c) {
                const SceneFile::Data::Component& component = entry.components[c];
                // Also protects types that have no reader, whose fields can only be empty. A
                // component skipped here gets none of the checks that run as fields are read.
                if (component.fields.empty()) {
                    continue;
                }
                try {
                    component.registered->read(
                        *std::static_pointer_cast<Component>(ids.at(component.id)),
                        component.fields);
                } catch (const Runtime::InvalidDataException& error) {
                    // Adds the place to the codec's reason, as in "Yard.json: object 'Tower' (id
                    // 1): components[1] Engine.SceneCalls: ...".
                    Fail(data.name + ": " + Describe(entry) + ": components[" + std::to_string(c)
                             + "] " + component.type,
                         error.Message());
                }
            }
        }
    } catch (...) {
        // Never activated, the objects leave without a callback.
        for (const auto& root : roots) {
            // Roots are enough, as each other object of this file was created under one of them.
            Object::Destroy(root.Get());
        }
        // Passed on so that, when a nested prefab fails, each outer build destroys its own roots
        // as well.
        throw;
    }
    return roots;
}

}  // namespace

std::vector<Ref<SceneObject>> SceneFile::Instantiate(Scene scene, Transform* parent) const {
    std::vector<Made> made;
    made.reserve(_data->objects.size());
    std::vector<Ref<SceneObject>> roots = Build(*_data, scene, parent, made, 0);
    // Deepest first, so that each subtree wakes once, when its root becomes active.
    for (std::size_t i = made.size(); i-- > 0;) {
        // An object marked inactive is simply left as it was built; active objects below it are
        // still switched on themselves.
        if (made[i].active) {
            made[i].object->SetActive(true);
        }
    }
    return roots;
}

}  // namespace Engine
