/*
 * Answers the player components' service calls from plain fields and records what was asked, so
 * tests can run those components without the rest of the game. The fixture sets the data path and
 * component types once; Begin installs the process-wide state, and Restart runs it again with a
 * new recorder. Answers are read from the recorder at the moment of the call, so a test sets them
 * before the frame that asks. Spawning goes in order: ground and camera, the hero, then the level
 * that takes it.
 */
#include "player/player_test_support.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>

#include "platform/engine/animator.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/layers.h"
#include "platform/engine/navigation/nav_mesh_surface.h"
#include "platform/engine/navigation/planar_navigation.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas_update_registry.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/enum_traits.h"
#include "player/player_character.h"
#include "player/player_component_types.h"
#include "publisher/quill_kit_game_config.h"
#include "settings/game_settings.h"
#include "settings/game_settings_loader.h"
#include "settings/game_settings_remote_config.h"
#include "testing/source_tree.h"
#include "world/location.h"
#include "world/location_setup_services.h"

namespace Game::Testing {

RecordingPlayerServices::RecordingPlayerServices() = default;

RecordingPlayerServices::~RecordingPlayerServices() = default;

void RecordingPlayerServices::TrackPlayerKill(std::string_view attackerId) {
    deathLog.push_back("kill " + std::string(attackerId));
}

void RecordingPlayerServices::TrackRaidRevive() {
    deathLog.emplace_back("raid revive");
}

void RecordingPlayerServices::TrackRaidFailed() {
    deathLog.emplace_back("raid failed");
}

void RecordingPlayerServices::TrackBossFailed(std::string_view attackerId) {
    deathLog.push_back("boss failed " + std::string(attackerId));
}

bool RecordingPlayerServices::IsBoss(const Engine::SceneObject& object) {
    return std::find(bosses.begin(), bosses.end(), object.Name()) != bosses.end();
}

void RecordingPlayerServices::ShowRevivePlayerScreen(BattleAreaType area,
                                                     std::function<void(bool)> closed) {
    deathLog.push_back("revive screen " + Runtime::EnumName(area));
    // An answer that is set closes the screen within this call, before the caller's next
    // statement; false is the default. With no answer the callback is kept, and a later unanswered
    // screen replaces it.
    if (reviveAnswer) {
        closed(*reviveAnswer);
    } else {
        reviveClosed = std::move(closed);
    }
}

void RecordingPlayerServices::StoreCaveEnemySet(PlayerCharacter&, const Engine::Vector3&) {
    deathLog.emplace_back("cave enemies");
}

void RecordingPlayerServices::StoreCaveResourceEmitters() {
    deathLog.emplace_back("cave emitters");
}

void RecordingPlayerServices::SetReadyToCollect(PlayerCharacter&, bool ready) {
    readyToCollect.push_back(ready);
}

void RecordingPlayerServices::SetToolPower(PlayerCharacter&, UpgradeType tool, int power) {
    toolPowers[tool] = power;
}

void RecordingPlayerServices::SetBagLimit(PlayerCharacter&, int limit) {
    bagLimit = limit;
}

void RecordingPlayerServices::PlayDeathSound() {
    ++deathSounds;
}

void RecordingPlayerServices::PlayDeathLoop() {
    ++deathLoops;
}

void RecordingPlayerServices::RestartLevel(bool raidTransition) {
    deathLog.emplace_back(raidTransition ? "restart raid" : "restart default");
}

Engine::Ref<Engine::SceneObject>
RecordingPlayerServices::CreateAttachedVfx(CustomVfxType type, const Engine::Vector3& position,
                                           Engine::Transform& parent) {
    // A real object is made under the parent, so the caller has something to move or switch off,
    // and the list keeps a reference for the test to inspect.
    auto effect = Engine::SceneObject::Create(Runtime::EnumName(type), parent);
    effect->Transform().SetPosition(position);
    attachedVfx.push_back(effect);
    return effect;
}

void RecordingPlayerServices::ReturnVfx(const Engine::Ref<Engine::SceneObject>&) {
    ++returnedVfx;
}

void RecordingPlayerServices::StartContinuousHaptic(float amplitude, float frequency,
                                                    float duration) {
    // %g writes six significant digits without trailing zeros, so 0.03f, which widens to slightly
    // less than 0.03, still prints as 0.03. Three such numbers fit in 64 characters, and snprintf
    // would cut a longer text.
    char text[64];
    std::snprintf(text, sizeof text, "start %g %g %g", static_cast<double>(amplitude),
                  static_cast<double>(frequency), static_cast<double>(duration));
    haptics.emplace_back(text);
}

void RecordingPlayerServices::StopContinuousHaptic() {
    haptics.emplace_back("stop");
}

void RecordingPlayerServices::SetCameraTarget(ICameraTarget& target) {
    cameraTargets.push_back(&target);
}

void RecordingPlayerServices::ToggleFastTravelMap(bool show) {
    fastTravelMap.push_back(show);
}

void RecordingPlayerServices::PlayTrapHit() {
    ++trapHits;
}

void RecordingPlayerServices::PlayHitAttack() {
    ++hitAttacks;
}

void RecordingPlayerServices::PlayArrowHit(const Engine::Vector3& position) {
    arrowHits.push_back(position);
}

void RecordingPlayerServices::PlayCreateProjectile(BulletType type, const Engine::Vector3&) {
    launches.push_back(type);
}

void RecordingPlayerServices::PlayAbilityAttack(AbilityAttackType type, const Engine::Vector3&) {
    abilitySounds.push_back(type);
}

bool RecordingPlayerServices::AnyActiveEnemy() {
    return anyActiveEnemy;
}

IToolBoostOffers* RecordingPlayerServices::ToolBoostOffers() {
    return toolBoosts;
}

void RecordingPlayerServices::CreateVfx(CustomVfxType type, const Engine::Vector3& position,
                                        const Engine::Quaternion&) {
    vfx.push_back({type, position});
}

void RecordingPlayerServices::ShowDamageCounter(int count, const Engine::Vector3& position,
                                                const Engine::Color& color) {
    counters.push_back({count, position, color});
}

void RecordingPlayerServices::ShakeCamera(ShakeType type, float power, float delay) {
    shakes.push_back({type, power, delay});
}

void RecordingPlayerServices::PlaceWorldToRectPoint(Engine::UI::RectTransform&,
                                                    const Engine::Vector3& position) {
    placements.push_back(position);
}

void RecordingPlayerServices::SetTaskCardsVisible(bool visible) {
    taskCards.push_back(visible);
}

void RecordingPlayerServices::PlayToolUse(CharacterAction action) {
    toolUses.push_back(action);
}

void RecordingPlayerServices::PlayHealPlayerCharacter() {
    ++heals;
}

void RecordingPlayerServices::PlayStepHaptic(StepFeedback::HapticType type, float strength) {
    stepHaptics.push_back({type, strength});
}

void RecordingPlayerServices::PlaySfx(const Engine::Ref<Engine::AudioClip>& clip, DuckType duck) {
    // The one service call that judges its argument: another duck type marks the test as failed,
    // yet the clip is still recorded, because EXPECT_EQ does not stop the function.
    EXPECT_EQ(duck, DuckType::None);
    sfx.push_back(clip);
}

const Engine::Transform* RecordingPlayerServices::GameCameraTransform() {
    return camera;
}

void RecordingPlayerServices::RunLevel() {
    ++runLevels;
}

// The callback runs inside this call, after the count has gone up, so the caller has to be ready
// for it before it asks.
void RecordingPlayerServices::TryShowStartReverie(std::function<void()> closed) {
    ++startReveries;
    closed();
}

std::optional<std::string>
RecordingPlayerServices::EnemyTypeName(const Engine::SceneObject& object) {
    const auto found = enemyTypes.find(object.Name());
    return found != enemyTypes.end() ? std::optional(found->second) : std::nullopt;
}

PlayerTest::PlayerTest() {
    Engine::ApplicationPaths::SetDataPath(SourceTree::Assets().string());
    Engine::UI::RegisterComponentTypes();
    RegisterPlayerComponentTypes();
    Begin();
}

PlayerTest::~PlayerTest() {
    // These settings outlive the fixture, so they are cleared for the next test. The random
    // generator is one that a test may have set itself. The `services` member still holds the
    // recorder until the members are destroyed after this body.
    LocationSetupServices::SetCurrent(nullptr);
    PlayerServices::SetCurrent(nullptr);
    Engine::Random::SetGenerator(nullptr);
    Engine::ApplicationPaths::Reset();
}

void PlayerTest::AddGroundAndCamera() {
    // The backend is chosen before the surface is built, and the ground has its collider by then,
    // because BuildNavMesh works from what is already there.
    Engine::UseNavigationBackend(Engine::MakePlanarNavigation());
    auto surface = Engine::SceneObject::Create("Surface")->AddComponent<Engine::NavMeshSurface>();
    auto ground = Engine::SceneObject::Create("Ground", surface->Transform());
    ground->Transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<Engine::BoxCollider>()->SetSize({100, 1, 100});
    surface->BuildNavMesh();
    _camera = Engine::SceneObject::Create("Camera");
    // A plain pointer: `_camera` keeps the object alive for it. Restart makes a recorder with a
    // null camera, so this method has to run again for the next case.
    services->camera = &_camera->Transform();
}

namespace {

// The level's start places this hero.
class HeroSetup final : public LocationSetupServices {
public:
    explicit HeroSetup(Engine::Ref<PlayerCharacter> hero) : _hero(std::move(hero)) {}

    Engine::Ref<Engine::Behaviour> CreatePlayerCharacter(PlayerCharacterType) override {
        return _hero;
    }

private:
    Engine::Ref<PlayerCharacter> _hero;
};

}  // namespace

Engine::Ref<PlayerCharacter> PlayerTest::SpawnHeroOnIsland() {
    AddGroundAndCamera();
    auto hero = InactiveHero();
    // The hero is switched on only after the ground exists, and its setup service is in place
    // before the level loads, since the level's start asks for the character.
    hero->SceneObject()->SetActive(true);
    LocationSetupServices::SetCurrent(std::make_shared<HeroSetup>(hero));
    Engine::SceneManager::AddSceneToApplication("Island", [](Engine::Scene scene) {
        Engine::SceneObject::Create("Level", scene)->AddComponent<Location>();
    });
    (void)Engine::SceneManager::LoadSceneAsync("Island", Engine::LoadSceneMode::Additive);
    // Three frames of 0.02 s, 0.06 s of manual time, let the asynchronous load and the level's
    // start run before the hero is returned.
    StepFrames(3, 0.02f);
    return hero;
}

Engine::Ref<PlayerCharacter> InactiveHero(Engine::Transform* parent) {
    auto object = parent != nullptr ? Engine::SceneObject::Create("Hero", *parent)
                                    : Engine::SceneObject::Create("Hero");
    // Off before the first component is added, so that the parts are connected while the hero is
    // inactive; the caller switches it on.
    object->SetActive(false);
    auto animator = object->AddComponent<CharacterAnimator>();
    animator->SetDisableDirectionUpdate(true);
    animator->ReplaceAnimator(Engine::SceneObject::Create("Model", object->Transform())
                                  ->AddComponent<Engine::Animator>());
    auto health = object->AddComponent<CharacterHealth>();
    auto restore = object->AddComponent<CharacterHealthRestore>();
    restore->SetHealth(health);
    auto hero = object->AddComponent<PlayerCharacter>();
    // Agent, body and capsule are added inside the argument list, whose evaluation order C++
    // leaves open, so nothing may depend on their order among the components.
    hero->SetParts(object->AddComponent<Engine::NavMeshAgent>(),
                   object->AddComponent<Engine::Rigidbody>(),
                   object->AddComponent<Engine::CapsuleCollider>(), animator, health, restore);
    return hero;
}

void PlayerTest::ApplySettings(const std::string& json) {
    QuillKitInternal::QuillKitGameConfig config;
    config.RemoteConfigJson = json;
    GameSettingsRemoteConfig::Apply(GameSettings::Get(), config);
}

int PlayerTest::Hash(const char* name) {
    return Engine::Animator::StringToHash(name);
}

void PlayerTest::Restart() {
    // The base restarts first, because Begin installs its state into the fresh process. Objects
    // and copies of `services` from the earlier case belong to the old one and are not to be used
    // further.
    Engine::Testing::TweenTest::Restart();
    Begin();
}

void PlayerTest::Begin() {
    Engine::Layers::Load((SourceTree::Assets() / "engine" / "layers.json").string());
    GameSettingsLoader::RegisterBuiltInAsset();
    Engine::UI::CanvasUpdateRegistry::Install();
    // The fixture and PlayerServices share this one recorder, so a field set through `services` is
    // what the components get, and their calls show up in it.
    services = std::make_shared<RecordingPlayerServices>();
    PlayerServices::SetCurrent(services);
}

}  // namespace Game::Testing
