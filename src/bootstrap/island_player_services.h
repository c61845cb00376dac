#pragma once

// The hero's services of the island game: the game camera of the first scene, along whose view
// the stick steers the hero, which shakes on critical hits, follows the boat and projects the
// HUD's health bars, counters and world buttons over the world; the scene's pooled effects and
// floating damage counters; the sound manager's clips and the haptic service's continuous pulse;
// the game manager's run of the level on the hero's first move, the first island's start cut
// scene played when the hero has risen after its first landing, the hero's collector, which
// takes the powers of its tools and the bag limit and stops while the hero is down, the level's
// tool boosts, which turn the hero's tools gold, and the cave's rocks, whose health a death keeps
// for the restarted cave. The rest keeps the base's answers until their features are built.

#include <functional>
#include <optional>
#include <string>

#include "player/player_services.h"

namespace Game {

class IslandPlayerServices : public PlayerServices {
public:
    // The effects come from the scene's effect factory; without one (the shipped scenes hold
    // none yet) there are none, and a kind of None is no effect.
    void CreateVfx(CustomVfxType type, const Engine::Vector3& position,
                   const Engine::Quaternion& rotation) override;

    Engine::Ref<Engine::SceneObject> CreateAttachedVfx(CustomVfxType type,
                                                       const Engine::Vector3& position,
                                                       Engine::Transform& parent) override;

    void ReturnVfx(const Engine::Ref<Engine::SceneObject>& vfx) override;

    void ShowDamageCounter(int count, const Engine::Vector3& position,
                           const Engine::Color& color) override;

    void ShakeCamera(ShakeType type, float power, float delay) override;

    // The HUD's task-card panel on or off (a boss's health bar covers it).
    void SetTaskCardsVisible(bool visible) override;

    // Into the element's parent rectangle; an element without one, or a point behind the game
    // camera, stays where it is.
    void PlaceWorldToRectPoint(Engine::UI::RectTransform& element,
                               const Engine::Vector3& position) override;

    void SetCameraTarget(ICameraTarget& target) override;
    void ToggleFastTravelMap(bool show) override;

    // The feedback library's records, clips and pulses (island_feedbacks.cc).
    void PlaySfx(const Engine::Ref<Engine::AudioClip>& clip, DuckType duck) override;
    void StartContinuousHaptic(float amplitude, float frequency, float duration) override;
    void StopContinuousHaptic() override;
    void PlayToolUse(CharacterAction action) override;
    void PlayHealPlayerCharacter() override;
    void PlayTrapHit() override;
    void PlayArrowHit(const Engine::Vector3& position) override;
    void PlayHitAttack() override;
    void PlayCreateProjectile(BulletType type, const Engine::Vector3& position) override;
    // The hero's own death sound kind.
    void PlayAbilityAttack(AbilityAttackType type, const Engine::Vector3& position) override;
    void PlayDeathSound() override;
    void PlayDeathLoop() override;

    // The camera of the game camera's rig; none while there is no game camera.
    const Engine::Transform* GameCameraTransform() override;

    // The level's intro, when it has one that is available, then the opening story dialog when
    // due, then `closed`. The intro runs on the game camera, as its script switches itself off
    // when the camera is back.
    void TryShowStartReverie(std::function<void()> closed) override;

    // The game manager's run of its island: the HUD shows and the queued island actions play.
    void RunLevel() override;

    void SetReadyToCollect(PlayerCharacter& hero, bool ready) override;

    void SetToolPower(PlayerCharacter& hero, UpgradeType tool, int power) override;

    void SetBagLimit(PlayerCharacter& hero, int limit) override;

    IToolBoostOffers* ToolBoostOffers() override;

    // The enemies' own list of the active ones.
    bool AnyActiveEnemy() override;

    // The type of the walking enemy whose health is on the object (its walker sits on the object
    // or a child); none for any other object.
    std::optional<std::string> EnemyTypeName(const Engine::SceneObject& object) override;
    bool CreateAbilityAttack(AbilityAttackType type, PlayerCharacter& hero) override;

    void StoreCaveResourceEmitters() override;
    // Analytics, through the catalogue (island_analytics_answers.cc).
    void TrackPlayerKill(std::string_view attackerId) override;

    // The revival screen of the battle area (revive_screen_answers.cc).
    void ShowRevivePlayerScreen(BattleAreaType area, std::function<void(bool)> closed) override;
};

}  // namespace Game
