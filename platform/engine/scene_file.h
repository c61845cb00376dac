#pragma once

// Scenes and prefabs as data: one JSON form for both, read once and instantiated any number of
// times.
//
//     {"objects": [
//         {"id": 1, "name": "Gate", "tag": "Untagged", "layer": "Default", "active": true,
//          "position": {"x": 0, "y": 0, "z": 5}, "rotation": {"x": 0, "y": 90, "z": 0},
//          "scale": {"x": 1, "y": 1, "z": 1},
//          "components": [{"id": 2, "type": "Engine.BoxCollider",
//                          "fields": {"size": {"x": 4, "y": 3, "z": 1}}}]},
//         {"id": 3, "name": "Hinge", "parent": 1, ...}]}
//
// - Objects are listed parents first: "parent" is the id of an object above. Position, rotation
//   (Euler angles, degrees) and scale are local. "layer" is an index or a layer's name (layers.h).
//   Every key but "id" may be left out: the name "GameObject", "Untagged", layer 0, active, no
//   move, no turn, scale 1, no components.
// - Components name a registered type (component_types.h); their "fields" are read through the
//   type's data-record declaration. A handle field holds the id of an object or component of the
//   file, or an asset's path (scene_references.h). Ids are unique within a file.
// - An object with "prefab": "<name>" is a copy of that prefab (prefab.h) in place of an object of
//   its own: the entry gives the copy's parent, pose and activity (and its name, when it has
//   one), the prefab its components and children; objects of the file may go under it. Copies
//   nest up to eight deep.
// - Instantiating creates every object inactive, adds the components, reads their fields, then
//   activates what is authored active, so that Awake and OnEnable see the fields and references
//   already set, parents before children.
//
// A bad file fails with an invalid-data error that names the file, the object and the field
// ("Island.json: object 'Gate' (id 1): components[0] Engine.BoxCollider: size.x: expected
// double, got string"); a failed instantiation destroys what it created, which never woke.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/scene.h"

namespace Engine {

class SceneObject;
class Transform;

class SceneFile {
public:
    // Reads the file and checks its form (the component fields are read on instantiation).
    static std::shared_ptr<const SceneFile> Read(const std::string& path);
    // The same from text; `name` stands for the file in errors.
    static std::shared_ptr<const SceneFile> Parse(const std::string& name, const std::string& text);
    // The tree of a live object as it stands, with `root` as the one root: names, tags, layers,
    // own activity, local poses and every component with its fields. References into the tree
    // point into each copy; references to anything else stay as they are. A component of an
    // unregistered type (component_types.h) cannot be written: an invalid-operation error.
    static std::shared_ptr<const SceneFile> Capture(const SceneObject& root);

    // The file's name, for errors.
    const std::string& Name() const;
    // The objects without a parent in the file.
    int RootCount() const;

    // Creates the file's objects; its roots go under `parent`, or to the roots of `scene` when
    // there is none. Returns the roots created, in file order.
    std::vector<Ref<SceneObject>> Instantiate(Scene scene, Transform* parent) const;

    struct Data;

    explicit SceneFile(std::shared_ptr<const Data> data) : _data(std::move(data)) {}

private:
    std::shared_ptr<const Data> _data;
};

}  // namespace Engine
