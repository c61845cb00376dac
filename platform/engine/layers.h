#pragma once

// The project's 32 layers of scene objects: a name per index, and the collision matrix that
// says which pairs of layers the physics world lets touch. A layer mask is an int with bit n
// set for layer n.
//
// At start-up the table holds the built-in names ("Default" 0, "TransparentFX" 1,
// "Ignore Raycast" 2, "Water" 4, "UI" 5) and every pair of layers collides. The project's table
// is the data file "engine/layers.json" of the application data folder, read by Load:
//
//     {"layers": {"8": "Player", "9": "PlayerTrigger"},
//      "ignoredCollisions": [["Player", "PlayerTrigger"]]}
//
// Names given there replace the built-in ones at their index; a bad file names the file and the
// entry, and leaves the table as it was.

#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

class Layers {
public:
    static constexpr int kCount = 32;

    // The index of the layer with that name, or -1.
    static int NameToLayer(std::string_view name);
    // The layer's name; empty for an unnamed layer or an index out of range.
    static std::string_view LayerToName(int layer);
    // The mask of the named layers; names that are no layer add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);

    static void SetName(int layer, std::string name);

    // The collision matrix, symmetric: whether objects on the two layers can touch.
    static bool Collide(int layerA, int layerB);
    static void SetCollide(int layerA, int layerB, bool collide);

    // Grows with every change of the collision matrix, for the caches built on it.
    static unsigned MatrixVersion();

    // Reads the project's table from `path` (see above).
    static void Load(const std::string& path);

    // The project's file in the application data folder.
    static std::string ProjectFile();
};

}  // namespace Engine
