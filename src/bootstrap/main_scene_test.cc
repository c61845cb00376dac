// The shipped first scene started as the runner starts it, on a new save of the test's own: the
// services its host composes and what the first level finds of the built-in content.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "bootstrap/bootstrap.h"
#include "bootstrap/island_animal_services.h"
#include "bootstrap/island_game_manager_services.h"
#include "bootstrap/island_game_zone_services.h"
#include "bootstrap/island_location_services.h"
#include "bootstrap/island_player_services.h"
#include "bootstrap/island_travel_services.h"
#include "bootstrap/island_world_object_services.h"
#include "buildings/buildings_component_types.h"
#include "extensions/sound/audio_service.h"
#include "extensions/sound/sound_tarnger.h"
#include "extensions/sound/tarn_function_sound_tarnger.h"
#include "game/play/game_play_component_types.h"
#include "level/objects/world_object_component_types.h"
#include "level/offers/world_offers_component_types.h"
#include "level/pets/pets_component_types.h"
#include "level/travel/travel_component_types.h"
#include "level/workers/workers_component_types.h"
#include "missions/story/mission_component_types.h"
#include "platform/content/addressables.h"
#include "platform/engine/layers.h"
#include "platform/engine/navigation/nav_mesh.h"
#include "platform/engine/navigation/nav_mesh_agent.h"
#include "platform/engine/physics/capsule_collider.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_update_registry.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/console.h"
#include "player/character_health.h"
#include "player/equipment/equipment_component_types.h"
#include "player/player_component_types.h"
#include "production/animals/animals_component_types.h"
#include "production/production_component_types.h"
#include "settings/game_settings_loader.h"
#include "testing/source_tree.h"
#include "world/location.h"
#include "world/view/world_view_component_types.h"
#include "world/world_component_types.h"

namespace Game {
namespace {

constexpr int kMaxStartFrames = 600;

class MainSceneTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    MainSceneTest() {
        Restart();
        Engine::ApplicationPaths::SetDataPath(SourceTree::Assets().string());
        Engine::Tweens::Install();
        Engine::UI::CanvasUpdateRegistry::Install();
        Engine::Layers::Load(Engine::Layers::ProjectFile());
        Engine::Physics::RegisterComponentTypes();
        Engine::NavMesh::RegisterComponentTypes();
        Engine::UI::RegisterComponentTypes();
        RegisterGamePlayComponentTypes();
        RegisterMissionComponentTypes();
        RegisterWorldComponentTypes();
        RegisterWorldViewComponentTypes();
        RegisterPlayerComponentTypes();
        RegisterEquipmentComponentTypes();
        RegisterPetsComponentTypes();
        RegisterWorldOffersComponentTypes();
        RegisterProductionComponentTypes();
        RegisterWorkersComponentTypes();
        RegisterAnimalsComponentTypes();
        RegisterBuildingsComponentTypes();
        RegisterTravelComponentTypes();
        RegisterWorldObjectComponentTypes();
        LocationServices::SetCurrent(std::make_shared<IslandLocationServices>());
        GameManagerServices::SetCurrent(std::make_shared<IslandGameManagerServices>());
        PlayerServices::SetCurrent(std::make_shared<IslandPlayerServices>());
        WorldObjectServices::SetCurrent(std::make_shared<IslandWorldObjectServices>());
        TravelServices::SetCurrent(std::make_shared<IslandTravelServices>());
        AnimalServices::SetCurrent(std::make_shared<IslandAnimalServices>());
        IslandZoneServices::SetCurrent(std::make_shared<IslandGameZoneServices>());
        GameSettingsLoader::RegisterBuiltInAsset();
    }

    // Loads "Main" and steps frames until its host has run; false when it did not.
    bool Start() {
        Bootstrap::RegisterMainScene();
        static_cast<void>(Engine::SceneManager::LoadSceneAsync("Main"));
        for (int frame = 0; frame < kMaxStartFrames; ++frame) {
            StepFrame(1.0f / 60);
            if (const Runtime::Task<>& run = Bootstrap::HostRun(); run && run.IsCompleted()) {
                return run.IsCompletedSuccessfully();
            }
        }
        return false;
    }

    // The save's folder; the game reads the shipped assets.
    Engine::ScopedTestFolders _folders;
};

// The sound manager of the first scene wakes before the host composes its audio service, which
// is then the manager's, and the level's ant enemies are built-in content, downloaded as it
// starts and loaded as their template; nothing of it is a warning or an error.
TEST_F(MainSceneTest, TheHostPlaysThroughTheSoundManagerAndTheLevelHasItsEnemies) {
    Runtime::ConsoleCapture console;
    ASSERT_TRUE(Start());

    const auto sound = Tarn::SoundTarnger::SoundTarnger::Instance();
    ASSERT_TRUE(sound);
    EXPECT_TRUE(sound->Mixer());
    EXPECT_TRUE(sound->Listener());
    EXPECT_TRUE(sound->IsActiveAndEnabled());
    const std::shared_ptr<Loomwork::IAudioService> audio = Loomwork::AudioService::Instance();
    ASSERT_NE(std::dynamic_pointer_cast<Loomwork::TarnFunctionSoundTarnger>(audio), nullptr);
    audio->SetMuteMusic(true);
    EXPECT_TRUE(sound->MuteMusic());

    const auto location = Location::Instance();
    ASSERT_TRUE(location);
    for (int frame = 0; frame < 60 && !location->HasFullEnemySet(); ++frame) {
        StepFrame(1.0f / 60);
    }
    EXPECT_TRUE(location->HasFullEnemySet());
    // The template as the enemies' factory would copy it: a character to hit, on the mesh.
    const Content::AsyncOperationHandle ant = Content::Addressables::LoadAssetAsync("AntEnemy");
    StepFrame(1.0f / 60);
    ASSERT_TRUE(ant.IsDone());
    const auto antObject = ant.Result().As<Engine::SceneObject>();
    ASSERT_TRUE(antObject);
    const auto health = antObject->GetComponent<CharacterHealth>();
    ASSERT_TRUE(health);
    EXPECT_EQ(health->Id(), "Enemy");
    EXPECT_TRUE(antObject->GetComponent<Engine::NavMeshAgent>());
    EXPECT_TRUE(antObject->GetComponent<Engine::CapsuleCollider>());
    Content::Addressables::Release(ant);
    for (const Runtime::ConsoleEntry& entry : console.Entries()) {
        EXPECT_EQ(entry.type, Runtime::LogType::Log) << entry.message;
    }
}

}  // namespace
}  // namespace Game
