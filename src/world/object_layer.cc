/*
 * Looks up layer and area names in the engine's tables once and serves the numbers from a cache
 * afterwards. A public getter passes its enum value to LayerOf, MaskOf or AreaOf, which index the
 * arrays returned by Tables(); the first such call fills all the arrays together. The layer table
 * must therefore be loaded before the first getter runs: nothing here refreshes the numbers after
 * a later load except the process reset, which empties the cache.
 */
#include "world/object_layer.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/engine/layers.h"
#include "platform/engine/navigation/nav_mesh.h"
#include "platform/runtime/process_resets.h"

namespace Game {
namespace {

// The layers in their declared order; the index into the table below.
enum class Layer : std::size_t {
    Default,
    Water,
    Player,
    PlayerTrigger,
    Resource,
    ResourceTrigger,
    DefaultTrigger,
    Projectile,
    InreriorObject,
    Sand,
    SandTrigger,
    Render3Dto2DSecond,
    Render3Dto2D,
    UI,
    Construction,
    ConstructionTrigger,
    LiquidZone,
    LiquidZoneTrigger,
    // Sizes the name table, so it must stay last; it has no name of its own.
    Count
};

// The enum value is the index, so the names must keep the order of Layer: Render3Dto2D is 12 and
// picks "3D to 2D". A name too many does not compile, but one left out shifts those after it and
// leaves an empty name at the end. The index is not the engine's layer number.
constexpr std::array<std::string_view, static_cast<std::size_t>(Layer::Count)> kLayerNames = {
    "Default",        "Water",
    "Player",         "PlayerTrigger",
    "Resource",       "ResourceTrigger",
    "DefaultTrigger", "Projectile",
    "InreriorObject", "Sand",
    "SandTrigger",    "3D to 2D 2nd",
    "3D to 2D",       "UI",
    "Construction",   "ConstructionTrigger",
    "LiquidZone",     "LiquidZoneTrigger",
};

enum class Area : std::size_t {
    Walkable,
    NotWalkable,
    Jump,
    Water,
    EnemyGround,
    Count
};

constexpr std::array<std::string_view, static_cast<std::size_t>(Area::Count)> kAreaNames = {
    "Walkable", "Not Walkable", "Jump", "Water", "EnemyGround"};

struct ResolvedTables {
    std::array<int, kLayerNames.size()> layers{};
    std::array<int, kLayerNames.size()> masks{};
    std::array<int, kAreaNames.size()> areas{};
};

std::optional<ResolvedTables>& Cache() {
    static std::optional<ResolvedTables> cache;
    return cache;
}

// Without this, numbers resolved from one layer table would survive a reset and still be served
// after a different table is loaded.
RUNTIME_PROCESS_RESET(Game, [] { Cache().reset(); });

const ResolvedTables& Tables() {
    std::optional<ResolvedTables>& cache = Cache();
    if (!cache) {
        ResolvedTables& tables = cache.emplace();
        for (std::size_t i = 0; i < kLayerNames.size(); ++i) {
            tables.layers[i] = Engine::Layers::NameToLayer(kLayerNames[i]);
            // A missing name gives mask 0 rather than a shift by its layer number -1, so it can be
            // ORed into a combined mask without a check.
            tables.masks[i] = Engine::Layers::GetMask({kLayerNames[i]});
        }
        for (std::size_t i = 0; i < kAreaNames.size(); ++i) {
            tables.areas[i] = Engine::NavMesh::GetAreaFromName(kAreaNames[i]);
        }
    }
    return *cache;
}

int LayerOf(Layer layer) {
    return Tables().layers[static_cast<std::size_t>(layer)];
}

int MaskOf(Layer layer) {
    return Tables().masks[static_cast<std::size_t>(layer)];
}

int AreaOf(Area area) {
    return Tables().areas[static_cast<std::size_t>(area)];
}

}  // namespace

// The argument serves both as the method name and as the enumerator, so a new layer needs an
// enumerator, a name at the same position, both header declarations and a line below.
#define GAME_WORLD_LAYER(name)                                                                     \
    int ObjectLayer::name() {                                                                      \
        return LayerOf(Layer::name);                                                               \
    }                                                                                              \
    int ObjectLayerMask::name() {                                                                  \
        return MaskOf(Layer::name);                                                                \
    }

GAME_WORLD_LAYER(Default)
GAME_WORLD_LAYER(Water)
GAME_WORLD_LAYER(Player)
GAME_WORLD_LAYER(PlayerTrigger)
GAME_WORLD_LAYER(Resource)
GAME_WORLD_LAYER(ResourceTrigger)
GAME_WORLD_LAYER(DefaultTrigger)
GAME_WORLD_LAYER(Projectile)
GAME_WORLD_LAYER(InreriorObject)
GAME_WORLD_LAYER(Sand)
GAME_WORLD_LAYER(SandTrigger)
GAME_WORLD_LAYER(Render3Dto2DSecond)
GAME_WORLD_LAYER(Render3Dto2D)
GAME_WORLD_LAYER(UI)
GAME_WORLD_LAYER(Construction)
GAME_WORLD_LAYER(ConstructionTrigger)
GAME_WORLD_LAYER(LiquidZone)
GAME_WORLD_LAYER(LiquidZoneTrigger)

#undef GAME_WORLD_LAYER

int ObjectLayerMask::ProjectileTarget() {
    return MaskOf(Layer::Default) | MaskOf(Layer::Player);
}

int ObjectLayerMask::ConstructionObstacle() {
    return MaskOf(Layer::Construction) | MaskOf(Layer::Default);
}

// Area masks are computed on each call from the cached number instead of being cached themselves:
// area 4 gives 1 << 4 = 16.
#define GAME_WORLD_AREA(name)                                                                      \
    int NavMeshLayer::name() {                                                                     \
        return AreaOf(Area::name);                                                                 \
    }                                                                                              \
    int NavMeshLayerMask::name() {                                                                 \
        return Mask(AreaOf(Area::name));                                                           \
    }

GAME_WORLD_AREA(Walkable)
GAME_WORLD_AREA(NotWalkable)
GAME_WORLD_AREA(Jump)
GAME_WORLD_AREA(Water)
GAME_WORLD_AREA(EnemyGround)

#undef GAME_WORLD_AREA

}  // namespace Game
