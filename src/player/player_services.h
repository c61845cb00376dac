#pragma once

// What the hero's and the fighters' components ask of areas that are not built yet or sit above
// this one: the world's pooled effects and the game camera's shake, the floating damage counters,
// the HUD task cards, the feedback library's sounds and hits, the enemy type of an AI character,
// whether any enemy is active, the tool boost offers, and what the hero's death asks of others
// (analytics, the revive screen, the cave's stores, the collector, the level restart). The base
// answers mean "not there": nothing is shown or played, no object is an enemy, no revive screen
// opens (the offer counts as declined); only the restart reaches the game manager when there is
// one. The later areas (or a test) register an implementation.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "extensions/sound/sound_duck_type.h"
#include "platform/engine/audio_clip.h"
#include "platform/engine/color.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/event.h"
#include "player/step_feedback.h"
#include "settings/bullet_type.h"
#include "settings/player_character_types.h"
#include "settings/upgrade_type.h"
#include "world/camera_target.h"
#include "world/custom_vfx_type.h"
#include "world/shake_type.h"

namespace Engine {
class SceneObject;
class Transform;

namespace UI {
class RectTransform;
}
}  // namespace Engine

namespace Game {

// The timed tool boosts that turn a tool gold while one of its upgrade type runs.
class IToolBoostOffers {
public:
    // (type, seconds left)
    Runtime::Event<UpgradeType, float> OfferCreated;
    Runtime::Event<UpgradeType> OfferExpired;

    virtual bool HasActive(UpgradeType type) const = 0;

protected:
    ~IToolBoostOffers() = default;
};

class PlayerCharacter;

class PlayerServices {
public:
    using DuckType = Tarn::SoundTarnger::SoundDuckType;

    virtual ~PlayerServices() = default;

    // The registered services, or the base answers when none is.
    static PlayerServices& Current();

    static void SetCurrent(std::shared_ptr<PlayerServices> services);

    // The pooled effect of `type` at a world pose, without a parent.
    virtual void CreateVfx(CustomVfxType type, const Engine::Vector3& position,
                           const Engine::Quaternion& rotation) {
        (void)type;
        (void)position;
        (void)rotation;
    }

    // A floating number at a world position.
    virtual void ShowDamageCounter(int count, const Engine::Vector3& position,
                                   const Engine::Color& color) {
        (void)count;
        (void)position;
        (void)color;
    }

    // The game camera's shake of `type` (none while one runs).
    virtual void ShakeCamera(ShakeType type, float power, float delay) {
        (void)type;
        (void)power;
        (void)delay;
    }

    // Places a HUD element over a world position, as the game camera sees it.
    virtual void PlaceWorldToRectPoint(Engine::UI::RectTransform& element,
                                       const Engine::Vector3& position) {
        (void)element;
        (void)position;
    }

    virtual void SetTaskCardsVisible(bool visible) { (void)visible; }

    // The tool-use feedback of an action (only a few actions have one).
    virtual void PlayToolUse(CharacterAction action) { (void)action; }

    // The feedback of a healed hero.
    virtual void PlayHealPlayerCharacter() {}

    // A footstep's haptic pulse of its kind, `strength` 0 to 1.
    virtual void PlayStepHaptic(StepFeedback::HapticType type, float strength) {
        (void)type;
        (void)strength;
    }

    // A clip through the sound manager.
    virtual void PlaySfx(const Engine::Ref<Engine::AudioClip>& clip, DuckType duck) {
        (void)clip;
        (void)duck;
    }

    // The game camera's transform; none without a game camera.
    virtual const Engine::Transform* GameCameraTransform() { return nullptr; }

    // The island's play begins (the session's first stick movement).
    virtual void RunLevel() {}

    // Shows the story start screen when it is due, and calls back when it closed (at once when
    // it is not shown).
    virtual void TryShowStartReverie(std::function<void()> closed) { closed(); }

    // The feedback of a character stepping on a trap or standing in a damage zone.
    virtual void PlayTrapHit() {}

    // An arrow's impact at a world position (a pooled audio point there plays it).
    virtual void PlayArrowHit(const Engine::Vector3& position) { (void)position; }

    // The hero's melee swing with a sword, axe or hammer.
    virtual void PlayHitAttack() {}

    // The launch sound of a projectile of `type`, heard at the attacker.
    virtual void PlayCreateProjectile(BulletType type, const Engine::Vector3& position) {
        (void)type;
        (void)position;
    }

    // The sound of an ability attack of `type` as it starts at a world position.
    virtual void PlayAbilityAttack(AbilityAttackType type, const Engine::Vector3& position) {
        (void)type;
        (void)position;
    }

    // Whether any enemy is active on the level; EnemyCountChanged tells when that may change.
    virtual bool AnyActiveEnemy() { return false; }

    // Raised by the enemies' area when an enemy becomes active or goes.
    static Runtime::Event<>& EnemyCountChanged();

    // The running tool boosts; none without them.
    virtual IToolBoostOffers* ToolBoostOffers() { return nullptr; }

    // The hero's kill, reported with its killer's attacker id ("unknown_killer" when it is gone).
    virtual void TrackPlayerKill(std::string_view attackerId) { (void)attackerId; }

    // The arena's reports with the level's raid context: a revive, a failure, and a failure
    // against a boss (named by its attacker id).
    virtual void TrackRaidRevive() {}

    virtual void TrackRaidFailed() {}

    virtual void TrackBossFailed(std::string_view attackerId) { (void)attackerId; }

    // Whether the object carries a boss enemy.
    virtual bool IsBoss(const Engine::SceneObject& object) {
        (void)object;
        return false;
    }

    // Opens the revive screen of the battle area; `closed` hears whether the offer was taken. A
    // screen that cannot be opened answers false at once, as the base does.
    virtual void ShowRevivePlayerScreen(BattleAreaType area, std::function<void(bool)> closed) {
        (void)area;
        closed(false);
    }

    // Before a restart after a death: the cave's enemy set (when there is one) stores its enemies'
    // health and drops the settings' share of the hero's carried resources at `deathPlace`
    // ("save_after_kill"); then every cave resource emitter stores its state.
    virtual void StoreCaveEnemySet(PlayerCharacter& hero, const Engine::Vector3& deathPlace) {
        (void)hero;
        (void)deathPlace;
    }

    virtual void StoreCaveResourceEmitters() {}

    // The hero's collector may collect, or stops.
    virtual void SetReadyToCollect(PlayerCharacter& hero, bool ready) {
        (void)hero;
        (void)ready;
    }

    // The hero's collector works with `tool` at this power (0: it has no such tool), as the
    // tool's upgrades set it.
    virtual void SetToolPower(PlayerCharacter& hero, UpgradeType tool, int power) {
        (void)hero;
        (void)tool;
        (void)power;
    }

    // The hero's collector's bag holds at most `limit` resources.
    virtual void SetBagLimit(PlayerCharacter& hero, int limit) {
        (void)hero;
        (void)limit;
    }

    // The feedback library's death sound of the hero, and one beat of its death loop.
    virtual void PlayDeathSound() {}

    virtual void PlayDeathLoop() {}

    // The game manager reloads the current location: the default enemy level mode, the raid's
    // transition style or the default one, no switch of level for missing content. Nothing
    // without a game manager.
    virtual void RestartLevel(bool raidTransition);

    // A pooled effect of `type` at a world position, parented to `parent`; none when it cannot be
    // made. ReturnVfx gives it back to its pool.
    virtual Engine::Ref<Engine::SceneObject> CreateAttachedVfx(CustomVfxType type,
                                                               const Engine::Vector3& position,
                                                               Engine::Transform& parent) {
        (void)type;
        (void)position;
        (void)parent;
        return {};
    }

    virtual void ReturnVfx(const Engine::Ref<Engine::SceneObject>& vfx) { (void)vfx; }

    // The haptic service's continuous feedback, started and stopped.
    virtual void StartContinuousHaptic(float amplitude, float frequency, float duration) {
        (void)amplitude;
        (void)frequency;
        (void)duration;
    }

    virtual void StopContinuousHaptic() {}

    // The game camera follows `target` (a live component).
    virtual void SetCameraTarget(ICameraTarget& target) { (void)target; }

    // Shows or hides the island session's fast-travel map.
    virtual void ToggleFastTravelMap(bool show) { (void)show; }

    // The enemy type's name of the AI enemy on `object`; none when it carries none.
    virtual std::optional<std::string> EnemyTypeName(const Engine::SceneObject& object) {
        (void)object;
        return std::nullopt;
    }

    // Makes the hero's ability attack of `type`, the hero's health its damage source; false when
    // none was made.
    virtual bool CreateAbilityAttack(AbilityAttackType type, PlayerCharacter& hero) {
        (void)type;
        (void)hero;
        return false;
    }
};

}  // namespace Game
