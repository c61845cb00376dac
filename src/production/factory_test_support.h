#pragma once

// For the tests of factories, mines and exchange points: the production fixture with a game
// clock the test moves (frames advance it with their time), production settings written by the
// test, and the gameplay values table for capacities.

#include <memory>
#include <string>

#include "platform/engine/ref.h"
#include "production/production_test_support.h"

namespace Engine {
class Component;
class SceneObject;
}  // namespace Engine

namespace Game {
class GameplayData;
class ResourceCollector;
class ResourceMineContainer;
}  // namespace Game

namespace Game::Testing {

class FactoryTest : public ProductionTest {
protected:
    FactoryTest();
    ~FactoryTest() override;

    void Restart();

    // Frames of `frame` seconds for `seconds` in all, the game clock moving with them.
    void Run(double seconds, float frame = 0.05f);

    // The game clock jumps while no frame runs: time away.
    void Away(double seconds);

    // Replaces the factories' and mines' settings section members given in `membersJson`.
    static void SetProductionSettings(const std::string& membersJson);

    // The mine settings entry of `type`: `perMinute` units a minute, `fromCount` per batch.
    static std::string MineEntry(const std::string& type, double perMinute, int fromCount = 1);

    // The gameplay values table (not initialised: capacities hold what tests set).
    static Engine::Ref<GameplayData> AddGameplayData();

    // The hero's collector over `storage` with a body, away from the zones at the origin.
    static Engine::Ref<ResourceCollector> NewHero(const std::string& storage = "PlayerStorage");

    // Moves to x and runs a frame, so zones see the move.
    void MoveTo(const Engine::Component& mover, float x);

    // A zone of radius 1 at the origin: an inactive object with its trigger sphere.
    static Engine::Ref<Engine::SceneObject> NewZoneObject(const std::string& name);

    ResourceMineContainer& Timer(const std::string& id);

    std::shared_ptr<RecordingServices> clock;

private:
    void UseGameClock();
};

}  // namespace Game::Testing
