/*
 * Runs factory and mine tests on a game clock that the test owns. A recording service holding that
 * clock is put in the global save services slot, at construction and again after each restart.
 * Frames and clock move together in Run, while Away moves the clock alone. The other helpers build
 * the hero and trigger zones around the origin and write production settings as JSON.
 */
#include "production/factory_test_support.h"

#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "production/resource_collector.h"
#include "publisher/quill_kit_game_config.h"
#include "save/current_save.h"
#include "save/production_area.h"
#include "save/resource_mine_container.h"
#include "save/save_test_support.h"
#include "settings/game_settings.h"
#include "settings/game_settings_remote_config.h"
#include "world/gameplay_data.h"

namespace Game::Testing {

FactoryTest::FactoryTest() {
    UseGameClock();
}

FactoryTest::~FactoryTest() = default;

void FactoryTest::Restart() {
    // The clock goes in after the base restart, so it is the one in place on return. It is a new
    // object: a copy of the old `clock` pointer no longer moves the game's time.
    ProductionTest::Restart();
    UseGameClock();
}

void FactoryTest::Run(double seconds, float frame) {
    // The small slack stops rounding in the summed frames from adding an extra one. A span that is
    // no multiple of the frame runs over: 0.12 s in frames of 0.05 takes three frames and moves
    // the clock 0.15 s.
    for (double done = 0; done < seconds - 1e-6; done += frame) {
        // The clock moves first, so code run in the frame sees the time at the frame's end.
        clock->now = clock->now.AddSeconds(frame);
        StepFrame(frame);
    }
}

void FactoryTest::Away(double seconds) {
    clock->now = clock->now.AddSeconds(seconds);
}

void FactoryTest::SetProductionSettings(const std::string& membersJson) {
    QuillKitInternal::QuillKitGameConfig config;
    // The text is pasted in as the section's value, so it must be a complete JSON object with its
    // own braces.
    config.RemoteConfigJson = R"({"_resourceFactoryAndMineSettings": )" + membersJson + "}";
    GameSettingsRemoteConfig::Apply(GameSettings::Get(), config);
}

std::string FactoryTest::MineEntry(const std::string& type, double perMinute, int fromCount) {
    // The rate is written with six decimals, so 30 becomes 30.000000 and finer fractions are lost.
    return R"({"_resourceType": ")" + type + R"(", "_resourcesPerMinute": )"
           + std::to_string(perMinute) + R"(, "_fromCount": )" + std::to_string(fromCount) + "}";
}

Engine::Ref<GameplayData> FactoryTest::AddGameplayData() {
    return Engine::SceneObject::Create("GameplayData")->AddComponent<GameplayData>();
}

Engine::Ref<ResourceCollector> FactoryTest::NewHero(const std::string& storage) {
    auto collector = NewCollector("Player", storage);
    // With a body radius of 0.5 and a zone radius of 1, the two overlap only within 1.5 units, so
    // at 50 the hero starts well outside.
    collector->Transform().SetPosition({50, 0, 0});
    collector->SceneObject()->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
    // Kinematic, so gravity and collisions don't move the hero and only the test sets its
    // position.
    collector->SceneObject()->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    return collector;
}

void FactoryTest::MoveTo(const Engine::Component& mover, float x) {
    mover.Transform().SetPosition({x, 0, 0});
    Run(0.05, 0.05f);
}

Engine::Ref<Engine::SceneObject> FactoryTest::NewZoneObject(const std::string& name) {
    auto object = Engine::SceneObject::Create(name);
    // Inactive while it is being built, so a test can add and configure the zone's component
    // before activating the object.
    object->SetActive(false);
    auto sphere = object->AddComponent<Engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->SetRadius(1);
    return object;
}

ResourceMineContainer& FactoryTest::Timer(const std::string& id) {
    return SaveArea<ProductionArea>(save)->GetResourceMineContainer(id);
}

void FactoryTest::UseGameClock() {
    clock = std::make_shared<RecordingServices>();
    GameSaveServices::SetCurrent(clock);
}

}  // namespace Game::Testing
