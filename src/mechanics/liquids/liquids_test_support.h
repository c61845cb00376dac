#pragma once

// For the liquids tests: a scene test with a player save in memory, the game clock and the
// random draws under the test's control, and pools built from scene text as a designer lays
// them out.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/ref.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/console.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Engine::Testing {
class ScriptedRandom;
}  // namespace Engine::Testing

namespace Game {
class GameSaveData;
class LiquidZone;
}  // namespace Game

namespace Game::Testing {

class RecordingProvider;

struct PoolLayout {
    std::string name = "Pool";
    int resolution = 9;
    float sizeX = 7;
    float sizeZ = 7;
    float initialHeight = 1;
    int resourceCount = 256;
    // x: last row, y: row 0, z: last column, w: column 0.
    std::string sides = R"({"x": 1, "y": 1, "z": 0, "w": 0})";
    std::string resourceType = "Lava";
    bool regenerate = false;
};

class LiquidsTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    LiquidsTest();
    ~LiquidsTest() override;

    // The next run of the game: every object gone, the saved data kept.
    void NextRun();

    // Sets the game clock to `unixSeconds`.
    static void SetClock(long long unixSeconds);

    // An object named `name` at the root.
    static Engine::Ref<Engine::SceneObject> Object(const std::string& name);

    // A pool laid out at the origin; the rebuild's centre is drawn as (a, b).
    Engine::Ref<LiquidZone> Pool(const PoolLayout& layout = {}, int a = 4, int b = 4);

    std::shared_ptr<RecordingProvider> provider;
    std::shared_ptr<GameSaveData> save;
    std::shared_ptr<Engine::Testing::ScriptedRandom> random;
    Runtime::ConsoleCapture console;

private:
    void StartRun();
};

}  // namespace Game::Testing
