#pragma once

// For the tests of the hero's and the fighters' components: a fresh process in manual time with
// the scene layer, tweens and the canvas pass, the game's layer table, the built-in settings and
// templates (the application data folder is the source tree's assets), and player services that
// record what the components asked of the areas above them.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/ref.h"
#include "platform/engine/tween/tween_test_support.h"
#include "player/player_services.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Game {
class PlayerCharacter;
}  // namespace Game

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

    RecordingPlayerServices();
    ~RecordingPlayerServices() override;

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
    std::vector<AbilityAttackType> abilitySounds;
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

    void TrackPlayerKill(std::string_view attackerId) override;
    void TrackRaidRevive() override;
    void TrackRaidFailed() override;
    void TrackBossFailed(std::string_view attackerId) override;
    bool IsBoss(const Engine::SceneObject& object) override;
    void ShowRevivePlayerScreen(BattleAreaType area, std::function<void(bool)> closed) override;
    void StoreCaveEnemySet(PlayerCharacter&, const Engine::Vector3&) override;
    void StoreCaveResourceEmitters() override;
    void SetReadyToCollect(PlayerCharacter&, bool ready) override;
    void SetToolPower(PlayerCharacter&, UpgradeType tool, int power) override;
    void SetBagLimit(PlayerCharacter&, int limit) override;
    void PlayDeathSound() override;
    void PlayDeathLoop() override;
    void RestartLevel(bool raidTransition) override;
    Engine::Ref<Engine::SceneObject> CreateAttachedVfx(CustomVfxType type,
                                                       const Engine::Vector3& position,
                                                       Engine::Transform& parent) override;
    void ReturnVfx(const Engine::Ref<Engine::SceneObject>&) override;

    // "start 0.03 0 60" and "stop" per call.
    std::vector<std::string> haptics;
    std::vector<ICameraTarget*> cameraTargets;
    std::vector<bool> fastTravelMap;

    void StartContinuousHaptic(float amplitude, float frequency, float duration) override;
    void StopContinuousHaptic() override;
    void SetCameraTarget(ICameraTarget& target) override;
    void ToggleFastTravelMap(bool show) override;
    void PlayTrapHit() override;
    void PlayHitAttack() override;
    void PlayArrowHit(const Engine::Vector3& position) override;
    void PlayCreateProjectile(BulletType type, const Engine::Vector3&) override;
    void PlayAbilityAttack(AbilityAttackType type, const Engine::Vector3&) override;
    bool AnyActiveEnemy() override;
    IToolBoostOffers* ToolBoostOffers() override;
    void CreateVfx(CustomVfxType type, const Engine::Vector3& position,
                   const Engine::Quaternion&) override;
    void ShowDamageCounter(int count, const Engine::Vector3& position,
                           const Engine::Color& color) override;
    void ShakeCamera(ShakeType type, float power, float delay) override;
    void PlaceWorldToRectPoint(Engine::UI::RectTransform&,
                               const Engine::Vector3& position) override;
    void SetTaskCardsVisible(bool visible) override;
    void PlayToolUse(CharacterAction action) override;
    void PlayHealPlayerCharacter() override;
    void PlayStepHaptic(StepFeedback::HapticType type, float strength) override;
    void PlaySfx(const Engine::Ref<Engine::AudioClip>& clip, DuckType duck) override;
    const Engine::Transform* GameCameraTransform() override;
    void RunLevel() override;
    void TryShowStartReverie(std::function<void()> closed) override;
    std::optional<std::string> EnemyTypeName(const Engine::SceneObject& object) override;
};

// An inactive hero "Hero" (under `parent` when given) with its agent, kinematic body, capsule,
// animator (measuring nothing itself), health and regeneration.
Engine::Ref<PlayerCharacter> InactiveHero(Engine::Transform* parent = nullptr);

class PlayerTest : public ::testing::Test, public Engine::Testing::TweenTest {
protected:
    PlayerTest();
    ~PlayerTest() override;

    // A walkable ground on the planar navigation backend (x and z from -50 to 50, top at 0) and
    // a game camera at the origin looking along +z, so stick directions are world directions.
    void AddGroundAndCamera();

    // Adds the ground and camera, then loads the level "Island" additively, whose start places
    // an active InactiveHero; the test asserts that it was spawned.
    Engine::Ref<PlayerCharacter> SpawnHeroOnIsland();

    // InactiveHero, for the fixture's tests.
    static Engine::Ref<PlayerCharacter> NewInactiveHero(Engine::Transform* parent = nullptr) {
        return InactiveHero(parent);
    }

    // Merges `json` (members of the settings asset, as remote configuration sends them) into the
    // built-in settings.
    static void ApplySettings(const std::string& json);

    // The animator's hash of the parameter or state `name`.
    [[nodiscard]] static int Hash(const char* name);

    // A fresh start for the next case of a table, with new recording services.
    void Restart();

private:
    void Begin();

protected:
    std::shared_ptr<RecordingPlayerServices> services;

private:
    Engine::Ref<Engine::SceneObject> _camera;
};

}  // namespace Game::Testing
