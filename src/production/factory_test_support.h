#pragma once

// For the tests of factories, mines and exchange points: the production fixture with a game
// clock the test moves (frames advance it with their time), production settings written by the
// test, and the gameplay values table for capacities.

#include <memory>
#include <string>

#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/transform.h"
#include "platform/runtime/console.h"
#include "production/production_test_support.h"
#include "publisher/quill_kit_game_config.h"
#include "save/resource_mine_container.h"
#include "settings/game_settings.h"
#include "settings/game_settings_remote_config.h"
#include "world/gameplay_data.h"

namespace Game::Testing {

class FactoryTest : public ProductionTest {
protected:
    FactoryTest() { UseGameClock(); }

    void Restart() {
        ProductionTest::Restart();
        UseGameClock();
    }

    // Frames of `frame` seconds for `seconds` in all, the game clock moving with them.
    void Run(double seconds, float frame = 0.05f) {
        for (double done = 0; done < seconds - 1e-6; done += frame) {
            clock->now = clock->now.AddSeconds(frame);
            StepFrame(frame);
        }
    }

    // The game clock jumps while no frame runs: time away.
    void Away(double seconds) { clock->now = clock->now.AddSeconds(seconds); }

    // Replaces the factories' and mines' settings section members given in `membersJson`.
    static void SetProductionSettings(const std::string& membersJson) {
        QuillKitInternal::QuillKitGameConfig config;
        config.RemoteConfigJson = R"({"_resourceFactoryAndMineSettings": )" + membersJson + "}";
        GameSettingsRemoteConfig::Apply(GameSettings::Get(), config);
    }

    // The mine settings entry of `type`: `perMinute` units a minute, `fromCount` per batch.
    static std::string MineEntry(const std::string& type, double perMinute, int fromCount = 1) {
        return R"({"_resourceType": ")" + type + R"(", "_resourcesPerMinute": )"
               + std::to_string(perMinute) + R"(, "_fromCount": )" + std::to_string(fromCount)
               + "}";
    }

    // The gameplay values table (not initialised: capacities hold what tests set).
    static Engine::Ref<GameplayData> AddGameplayData() {
        return Engine::SceneObject::Create("GameplayData")->AddComponent<GameplayData>();
    }

    // The hero's collector over `storage` with a body, away from the zones at the origin.
    static Engine::Ref<ResourceCollector> NewHero(const std::string& storage = "PlayerStorage") {
        auto collector = NewCollector("Player", storage);
        collector->Transform().SetPosition({50, 0, 0});
        collector->SceneObject()->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
        collector->SceneObject()->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        return collector;
    }

    // Moves to x and runs a frame, so zones see the move.
    void MoveTo(const Engine::Component& mover, float x) {
        mover.Transform().SetPosition({x, 0, 0});
        Run(0.05, 0.05f);
    }

    // A zone of radius 1 at the origin: an inactive object with its trigger sphere.
    static Engine::Ref<Engine::SceneObject> NewZoneObject(const std::string& name) {
        auto object = Engine::SceneObject::Create(name);
        object->SetActive(false);
        auto sphere = object->AddComponent<Engine::SphereCollider>();
        sphere->SetIsTrigger(true);
        sphere->SetRadius(1);
        return object;
    }

    ResourceMineContainer& Timer(const std::string& id) {
        return save->GetResourceMineContainer(id);
    }

    std::shared_ptr<RecordingServices> clock;

private:
    void UseGameClock() {
        clock = std::make_shared<RecordingServices>();
        GameSaveServices::SetCurrent(clock);
    }
};

}  // namespace Game::Testing
