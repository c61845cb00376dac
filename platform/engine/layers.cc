/*
 * Holds the process-wide table of layer names and the collision matrix, and fills it from the
 * project's JSON file. Lookups and setters work on the one static table, while Load edits a copy
 * and swaps it in at the end. Matrix edits go through SetPair, which keeps both halves of the
 * matrix equal and raises the version that caches compare.
 */
#include "platform/engine/layers.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "platform/engine/application_paths.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"

namespace Engine {

namespace {

struct LayerMatrix {
    std::array<std::string, Layers::kCount> names;
    // Bit b of row a: layers a and b collide.
    std::array<std::uint32_t, Layers::kCount> collide;
    unsigned matrixVersion = 0;

    LayerMatrix() {
        names[0] = "Default";
        names[1] = "TransparentFX";
        names[2] = "Ignore Raycast";
        names[4] = "Water";
        names[5] = "UI";
        // All 32 bits set: each layer collides with every layer, itself included.
        collide.fill(~0u);
    }
};

LayerMatrix& LayerTable() {
    static LayerMatrix table;
    return table;
}

// The version keeps growing, so that a cache never mistakes the reset table for its own.
RUNTIME_PROCESS_RESET(Engine, [] {
    // Read before the assignment below, which would put the count back to 0: a table at version 7
    // comes out of the reset at 8.
    const unsigned version = LayerTable().matrixVersion + 1;
    LayerTable() = LayerMatrix();
    LayerTable().matrixVersion = version;
});

bool IsLayer(int layer) {
    return layer >= 0 && layer < Layers::kCount;
}

void CheckLayer(int layer, const char* argument) {
    if (!IsLayer(layer)) {
        throw Runtime::ArgumentOutOfRangeException(argument);
    }
}

// The file's form.
struct LayersFile {
    std::map<std::string, std::string> layers;
    std::vector<std::vector<std::string>> ignoredCollisions;

    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("layers", &LayersFile::layers),
                          Runtime::Field("ignoredCollisions", &LayersFile::ignoredCollisions)};
    }
};

int LayerOf(const LayerMatrix& table, const std::string& name) {
    // Unnamed layers hold an empty string, so without this check an empty name would find the
    // first unnamed index, 3 in the built-in table.
    if (name.empty()) {
        return -1;
    }
    // Names need not be unique; the lowest index with the name wins.
    for (int layer = 0; layer < Layers::kCount; ++layer) {
        if (table.names[static_cast<std::size_t>(layer)] == name) {
            return layer;
        }
    }
    return -1;
}

void SetPair(LayerMatrix& table, int a, int b, bool collide) {
    // The shift is unsigned because layer 31 uses the top bit, which a signed 1 is not meant to
    // reach.
    const auto bit = [](int layer) {
        return 1u << static_cast<unsigned>(layer);
    };
    auto& rowA = table.collide[static_cast<std::size_t>(a)];
    auto& rowB = table.collide[static_cast<std::size_t>(b)];
    // Each pair is stored twice, as bit b of row a and bit a of row b, so Collide needs to read
    // only one row. For a equal to b both lines write the same bit.
    rowA = collide ? rowA | bit(b) : rowA & ~bit(b);
    rowB = collide ? rowB | bit(a) : rowB & ~bit(a);
    // Counts even when the pair already had this value, so a cache may rebuild needlessly but does
    // not miss a change.
    ++table.matrixVersion;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    return LayerOf(LayerTable(), std::string(name));
}

// The view points into the table's own string, so it must not be kept across SetName, Load or a
// process reset.
std::string_view Layers::LayerToName(int layer) {
    return IsLayer(layer) ? std::string_view(LayerTable().names[static_cast<std::size_t>(layer)])
                          : std::string_view();
}

// With "Player" at 8, {"Default", "Player"} gives 1 | 256 = 0x101. A mask that includes layer 31
// comes out as a negative int.
int Layers::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer >= 0) {
            mask |= 1u << static_cast<unsigned>(layer);
        }
    }
    return static_cast<int>(mask);
}

// Leaves the matrix version alone, since collisions are stored by index and a new name does not
// change them.
void Layers::SetName(int layer, std::string name) {
    CheckLayer(layer, "layer");
    LayerTable().names[static_cast<std::size_t>(layer)] = std::move(name);
}

bool Layers::Collide(int layerA, int layerB) {
    CheckLayer(layerA, "layerA");
    CheckLayer(layerB, "layerB");
    return (LayerTable().collide[static_cast<std::size_t>(layerA)] >> layerB & 1u) != 0;
}

void Layers::SetCollide(int layerA, int layerB, bool collide) {
    CheckLayer(layerA, "layerA");
    CheckLayer(layerB, "layerB");
    SetPair(LayerTable(), layerA, layerB, collide);
}

void Layers::Load(const std::string& path) {
    // Does not return: it throws with the path in front of the reason, so the code after a call
    // can rely on the checked condition.
    auto fail = [&](const std::string& reason) {
        throw Runtime::InvalidDataException(path + ": " + reason);
    };
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        fail("the file cannot be read");
    }
    std::ostringstream text;
    text << stream.rdbuf();
    LayersFile file;
    try {
        Runtime::PopulateFromJsonText(text.str(), Runtime::RecordRef(file));
    } catch (const Runtime::InvalidDataException& error) {
        fail(error.Message());
    }
    // Built into a copy, so a bad entry leaves the table as it was.
    LayerMatrix table = LayerTable();
    for (const auto& [index, name] : file.layers) {
        int layer = -1;
        try {
            std::size_t used = 0;
            layer = std::stoi(index, &used);
            // stoi stops at the first character that is no digit, so "8x" would pass as 8;
            // comparing the used length with the whole key rejects it.
            layer = used == index.size() ? layer : -1;
        } catch (const std::exception&) {
            layer = -1;
        }
        if (!IsLayer(layer)) {
            fail("layers." + index + ": not a layer index (0 to 31)");
        }
        table.names[static_cast<std::size_t>(layer)] = name;
    }
    for (std::size_t i = 0; i < file.ignoredCollisions.size(); ++i) {
        const auto& pair = file.ignoredCollisions[i];
        const std::string where = "ignoredCollisions[" + std::to_string(i) + "]";
        if (pair.size() != 2) {
            fail(where + ": expected two layer names");
        }
        // Looked up in the copy, after the names are in, so a pair can use names given in the same
        // file.
        const int a = LayerOf(table, pair[0]);
        const int b = LayerOf(table, pair[1]);
        if (a < 0 || b < 0) {
            fail(where + ": no layer is named \"" + (a < 0 ? pair[0] : pair[1]) + "\"");
        }
        // Pairs are only switched off here: one ignored before the load and absent from the file
        // stays ignored.
        SetPair(table, a, b, false);
    }
    // A file without pairs raises the version too, as SetPair was not called for it.
    ++table.matrixVersion;
    LayerTable() = std::move(table);
}

unsigned Layers::MatrixVersion() {
    return LayerTable().matrixVersion;
}

std::string Layers::ProjectFile() {
    return ApplicationPaths::DataPath() + "/engine/layers.json";
}

}  // namespace Engine
