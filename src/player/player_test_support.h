#pragma once

// For the tests of the hero's and the fighters' components: a fresh process in manual time with
// the scene layer, tweens and the canvas pass, the game's layer table, the built-in settings and
// templates (the application data folder is the source tree's assets), and player services that
// record what the components asked of the areas above them.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/application_paths.h"
#include "platform/engine/layers.h"
#include "platform/engine/navigation/nav_mesh_surface.h"
#include "platform/engine/navigation/planar_navigation.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/ui/canvas_update_registry.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/enum_traits.h"
#include "player/player_character.h"
#include "player/player_component_types.h"
#include "player/player_services.h"
#include "publisher/quill_kit_game_config.h"
#include "settings/game_settings.h"
#include "settings/game_settings_loader.h"
#include "settings/game_settings_remote_config.h"
#include "testing/source_tree.h"

namespace Game::Testing {

class RecordingPlayerServices final : public PlayerServices {
public:
    struct Vfx {
        CustomVfxType type;
        Engine::Vector3 position;
    };

    struct Counter {
        int count;
        Engine::Vector3 position;
        Engine::Color color;
    };

    struct Shake {
        ShakeType type;
        float power;
        float delay;
    };

    std::vector<Vfx> vfx;
    std::vector<Counter> counters;
    std::vector<Shake> shakes;
    std::vector<bool> taskCards;
    std::vector<CharacterAction> toolUses;
    int heals = 0;

    struct StepHaptic {
        StepFeedback::HapticType type;
        float strength;
    };

    std::vector<StepHaptic> stepHaptics;
    std::vector<Engine::Ref<Engine::AudioClip>> sfx;
    std::vector<Engine::Vector3> placements;
    const Engine::Transform* camera = nullptr;
    int runLevels = 0;
    // Start reveries asked for; none of them can open, so each closes at once.
    int startReveries = 0;
    // Enemy type names by object name.
    std::map<std::string, std::string> enemyTypes;
    int trapHits = 0;
    int hitAttacks = 0;
    std::vector<Engine::Vector3> arrowHits;
    std::vector<BulletType> launches;
    bool anyActiveEnemy = false;
    IToolBoostOffers* toolBoosts = nullptr;
    // What the hero's death asked, in order ("kill unknown_killer", "revive screen", "cave
    // enemies", "cave emitters", "restart raid", "raid revive", ...).
    std::vector<std::string> deathLog;
    // The revive screen's answer; none keeps the screen open (its callback in `reviveClosed`).
    std::optional<bool> reviveAnswer = false;
    std::function<void(bool)> reviveClosed;
    std::vector<std::string> bosses;
    std::vector<bool> readyToCollect;
    std::map<UpgradeType, int> toolPowers;
    int bagLimit = -1;  // none set
    int deathSounds = 0;
    int deathLoops = 0;
    std::vector<Engine::Ref<Engine::SceneObject>> attachedVfx;
    int returnedVfx = 0;

    void TrackPlayerKill(std::string_view attackerId) override {
        deathLog.push_back("kill " + std::string(attackerId));
    }

    void TrackRaidRevive() override { deathLog.emplace_back("raid revive"); }

    void TrackRaidFailed() override { deathLog.emplace_back("raid failed"); }

    void TrackBossFailed(std::string_view attackerId) override {
        deathLog.push_back("boss failed " + std::string(attackerId));
    }

    bool IsBoss(const Engine::SceneObject& object) override {
        return std::find(bosses.begin(), bosses.end(), object.Name()) != bosses.end();
    }

    void ShowRevivePlayerScreen(BattleAreaType area, std::function<void(bool)> closed) override {
        deathLog.push_back("revive screen " + Runtime::EnumName(area));
        if (reviveAnswer) {
            closed(*reviveAnswer);
        } else {
            reviveClosed = std::move(closed);
        }
    }

    void StoreCaveEnemySet(PlayerCharacter&, const Engine::Vector3&) override {
        deathLog.emplace_back("cave enemies");
    }

    void StoreCaveResourceEmitters() override { deathLog.emplace_back("cave emitters"); }

    void SetReadyToCollect(PlayerCharacter&, bool ready) override {
        readyToCollect.push_back(ready);
    }

    void SetToolPower(PlayerCharacter&, UpgradeType tool, int power) override {
        toolPowers[tool] = power;
    }

    void SetBagLimit(PlayerCharacter&, int limit) override { bagLimit = limit; }

    void PlayDeathSound() override { ++deathSounds; }

    void PlayDeathLoop() override { ++deathLoops; }

    void RestartLevel(bool raidTransition) override {
        deathLog.emplace_back(raidTransition ? "restart raid" : "restart default");
    }

    Engine::Ref<Engine::SceneObject> CreateAttachedVfx(CustomVfxType type,
                                                       const Engine::Vector3& position,
                                                       Engine::Transform& parent) override {
        auto effect = Engine::SceneObject::Create(Runtime::EnumName(type), parent);
        effect->Transform().SetPosition(position);
        attachedVfx.push_back(effect);
        return effect;
    }

    void ReturnVfx(const Engine::Ref<Engine::SceneObject>&) override { ++returnedVfx; }

    // "start 0.03 0 60" and "stop" per call.
    std::vector<std::string> haptics;
    std::vector<ICameraTarget*> cameraTargets;
    std::vector<bool> fastTravelMap;

    void StartContinuousHaptic(float amplitude, float frequency, float duration) override {
        char text[64];
        std::snprintf(text, sizeof text, "start %g %g %g", static_cast<double>(amplitude),
                      static_cast<double>(frequency), static_cast<double>(duration));
        haptics.emplace_back(text);
    }

    void StopContinuousHaptic() override { haptics.emplace_back("stop"); }

    void SetCameraTarget(ICameraTarget& target) override { cameraTargets.push_back(&target); }

    void ToggleFastTravelMap(bool show) override { fastTravelMap.push_back(show); }

    void PlayTrapHit() override { ++trapHits; }

    void PlayHitAttack() override { ++hitAttacks; }

    void PlayArrowHit(const Engine::Vector3& position) override { arrowHits.push_back(position); }

    void PlayCreateProjectile(BulletType type, const Engine::Vector3&) override {
        launches.push_back(type);
    }

    bool AnyActiveEnemy() override { return anyActiveEnemy; }

    IToolBoostOffers* ToolBoostOffers() override { return toolBoosts; }

    void CreateVfx(CustomVfxType type, const Engine::Vector3& position,
                   const Engine::Quaternion&) override {
        vfx.push_back({type, position});
    }

    void ShowDamageCounter(int count, const Engine::Vector3& position,
                           const Engine::Color& color) override {
        counters.push_back({count, position, color});
    }

    void ShakeCamera(ShakeType type, float power, float delay) override {
        shakes.push_back({type, power, delay});
    }

    void PlaceWorldToRectPoint(Engine::UI::RectTransform&,
                               const Engine::Vector3& position) override {
        placements.push_back(position);
    }

    void SetTaskCardsVisible(bool visible) override { taskCards.push_back(visible); }

    void PlayToolUse(CharacterAction action) override { toolUses.push_back(action); }

    void PlayHealPlayerCharacter() override { ++heals; }

    void PlayStepHaptic(StepFeedback::HapticType type, float strength) override {
        stepHaptics.push_back({type, strength});
    }

    void PlaySfx(const Engine::Ref<Engine::AudioClip>& clip, DuckType duck) override {
        EXPECT_EQ(duck, DuckType::None);
        sfx.push_back(clip);
    }

    const Engine::Transform* GameCameraTransform() override { return camera; }

    void RunLevel() override { ++runLevels; }

    void TryShowStartReverie(std::function<void()> closed) override {
        ++startReveries;
        closed();
    }

    std::optional<std::string> EnemyTypeName(const Engine::SceneObject& object) override {
        const auto found = enemyTypes.find(object.Name());
        return found != enemyTypes.end() ? std::optional(found->second) : std::nullopt;
    }
};

class PlayerTest : public ::testing::Test, public Engine::Testing::TweenTest {
protected:
    PlayerTest() {
        Engine::ApplicationPaths::SetDataPath(SourceTree::Assets().string());
        Engine::UI::RegisterComponentTypes();
        RegisterPlayerComponentTypes();
        Begin();
    }

    ~PlayerTest() override {
        PlayerServices::SetCurrent(nullptr);
        Engine::Random::SetGenerator(nullptr);
        Engine::ApplicationPaths::Reset();
    }

    // A walkable ground on the planar navigation backend (x and z from -50 to 50, top at 0) and
    // a game camera at the origin looking along +z, so stick directions are world directions.
    void AddGroundAndCamera() {
        Engine::UseNavigationBackend(Engine::MakePlanarNavigation());
        auto surface =
            Engine::SceneObject::Create("Surface")->AddComponent<Engine::NavMeshSurface>();
        auto ground = Engine::SceneObject::Create("Ground", surface->Transform());
        ground->Transform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<Engine::BoxCollider>()->SetSize({100, 1, 100});
        surface->BuildNavMesh();
        _camera = Engine::SceneObject::Create("Camera");
        services->camera = &_camera->Transform();
    }

    // An inactive hero "Hero" (under `parent` when given) with its agent, kinematic body,
    // capsule, animator (measuring nothing itself), health and regeneration.
    static Engine::Ref<PlayerCharacter> NewInactiveHero(Engine::Transform* parent = nullptr) {
        auto object = parent != nullptr ? Engine::SceneObject::Create("Hero", *parent)
                                        : Engine::SceneObject::Create("Hero");
        object->SetActive(false);
        auto animator = object->AddComponent<CharacterAnimator>();
        animator->SetDisableDirectionUpdate(true);
        animator->ReplaceAnimator(Engine::SceneObject::Create("Model", object->Transform())
                                      ->AddComponent<Engine::Animator>());
        auto health = object->AddComponent<CharacterHealth>();
        auto restore = object->AddComponent<CharacterHealthRestore>();
        restore->SetHealth(health);
        auto hero = object->AddComponent<PlayerCharacter>();
        hero->SetParts(object->AddComponent<Engine::NavMeshAgent>(),
                       object->AddComponent<Engine::Rigidbody>(),
                       object->AddComponent<Engine::CapsuleCollider>(), animator, health, restore);
        return hero;
    }

    // Merges `json` (members of the settings asset, as remote configuration sends them) into the
    // built-in settings.
    static void ApplySettings(const std::string& json) {
        QuillKitInternal::QuillKitGameConfig config;
        config.RemoteConfigJson = json;
        GameSettingsRemoteConfig::Apply(GameSettings::Get(), config);
    }

    // A fresh start for the next case of a table, with new recording services.
    void Restart() {
        Engine::Testing::TweenTest::Restart();
        Begin();
    }

private:
    void Begin() {
        Engine::Layers::Load((SourceTree::Assets() / "engine" / "layers.json").string());
        GameSettingsLoader::RegisterBuiltInAsset();
        Engine::UI::CanvasUpdateRegistry::Install();
        services = std::make_shared<RecordingPlayerServices>();
        PlayerServices::SetCurrent(services);
    }

protected:
    std::shared_ptr<RecordingPlayerServices> services;

private:
    Engine::Ref<Engine::SceneObject> _camera;
};

}  // namespace Game::Testing
