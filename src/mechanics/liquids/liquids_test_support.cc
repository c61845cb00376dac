/*
 * Builds the world that the liquids tests run in. Construction starts a run: it registers the
 * component types, loads the real layer table and installs the save, the random source and the
 * settings; destruction clears it again. The provider outlives a restart, which is how saved data
 * passes from one run to the next, while the other services are installed anew. Pools come from
 * scene text, so they go through the same parsing and reference binding as a scene file.
 */
#include "mechanics/liquids/liquids_test_support.h"

#include "game/clock/time_manager.h"
#include "mechanics/liquids/liquid_zone.h"
#include "mechanics/liquids/liquids_component_types.h"
#include "platform/engine/layers.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/random_test_support.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/date_time.h"
#include "save/save_test_support.h"
#include "testing/source_tree.h"

namespace Game::Testing {

LiquidsTest::LiquidsTest() : provider(std::make_shared<RecordingProvider>()) {
    StartRun();
}

LiquidsTest::~LiquidsTest() {
    Restart();
}

void LiquidsTest::StartRun() {
    RegisterLiquidsComponentTypes();
    Engine::Physics::RegisterComponentTypes();
    // The island's layers, so the tool's aim sees the "LiquidZone" layer.
    Engine::Layers::Load((SourceTree::Assets() / "engine" / "layers.json").string());
    // The provider goes in before its data is read, and it is the same object in each run, so
    // `save` keeps what an earlier run stored.
    InstallSaveProvider(provider);
    save = provider->Data();
    random = Engine::Testing::ScriptedRandom::Install();
    InstallSettings("{}");
}

void LiquidsTest::NextRun() {
    Restart();
    StartRun();
}

Engine::Ref<Engine::SceneObject> LiquidsTest::Object(const std::string& name) {
    return Engine::SceneObject::Create(name);
}

void LiquidsTest::SetClock(long long unixSeconds) {
    // The time is written as the saved one and then loaded, so the clock picks it up from there.
    TimeManager::SaveTime(Runtime::FromUnixTimeSeconds(unixSeconds));
    TimeManager::LoadSavedTime();
}

Engine::Ref<LiquidZone> LiquidsTest::Pool(const PoolLayout& layout, int a, int b) {
    // Queued before the scene is instantiated, so the two draws are ready when the pool's rebuild
    // asks for them.
    random->Ints({a, b});
    // The ids tie the parts together: the zone (3) points at the terrain (2), and the optional
    // regenerator (4) points at the zone.
    const std::string regenerate =
        layout.regenerate
            ? R"(, {"id": 4, "type": "Game.LiquidZoneRegenerate", "fields": {"_liquidZone": 3}})"
            : "";
    // The name, resource type and sides are pasted in unescaped; sides must be a whole JSON
    // object, the other two plain text without quotes.
    const std::string text =
        R"({"objects": [{"id": 1, "name": ")" + layout.name + R"(", "components": [
          {"id": 2, "type": "Engine.Terrain", "fields": {"_dataName": ")"
        + layout.name + R"(Data", "_heightmapResolution": )" + std::to_string(layout.resolution)
        + R"(, "_size": {"x": )" + std::to_string(layout.sizeX) + R"(, "y": 1, "z": )"
        + std::to_string(layout.sizeZ) + R"(}}},
          {"id": 3, "type": "Game.LiquidZone", "fields": {"_targetTerrain": 2,
            "_resourceType": ")"
        + layout.resourceType + R"(", "_pipeFlowType": "Lava",
            "_initialHeight": )"
        + std::to_string(layout.initialHeight) + R"(, "_resourceCount": )"
        + std::to_string(layout.resourceCount) + R"(,
            "_sides": )"
        + layout.sides + R"(,
            "_liquidZoneStateInfos": [{"fillFactor": 0, "visualFactor": 0.5, "newMaterial": "Low"},
                                      {"fillFactor": 1, "visualFactor": 1, "newMaterial": "Full"}]}})"
        + regenerate + "]}]}";
    auto roots = Engine::SceneFile::Parse(layout.name + ".json", text)
                     ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
    return roots.at(0)->GetComponent<LiquidZone>();
}

}  // namespace Game::Testing
