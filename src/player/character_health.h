#pragma once

// The health-and-damage component of the hero and of every fighting character. It holds the
// health (through its HealthController), decides whether a blow lands (god modes, immune damage
// kinds, a dead attacker, dodge), applies vampirism, damage and damage-over-time debuffs, flashes
// the character's materials in the damage type's colour, shows damage numbers and hit effects,
// and announces attacks, kills and debuffs.
//
// Kills: Killed is raised once per life, when a blow or a debuff tick takes the health from above
// 0 to 0; blows and ticks on a dead character change nothing (records still run out and raise
// DebufCompleted).
//
// Flash: "_ColorToLerp" (colour) and "_LerpValue" (amount) are written into every material copy
// of the renderers (per-material flash) or into one property block applied to each material slot
// of the active renderers, from the last slot down.

#include <cstdint>
#include <string>
#include <tuple>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/material_property_block.h"
#include "platform/engine/ref.h"
#include "platform/engine/renderer.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "player/damage_source.h"
#include "player/health_controller.h"
#include "settings/combat_descriptors.h"
#include "world/custom_vfx_type.h"
#include "world/trigger_target.h"

namespace Engine {
class Transform;
}

namespace Game {

class CharacterHealth : public DamageSource, public ITriggerTarget {
public:
    using AttackerRef = Engine::Ref<DamageSource>;

    // A blow that kills whatever it hits; FakeKill deals it.
    static constexpr float KillValue = 1000000;

    // Switched by the developer tools' god-mode buttons; off at start.
    static bool PlayerGodMode();
    static void SetPlayerGodMode(bool value);
    static bool EnemyGodMode();
    static void SetEnemyGodMode(bool value);

    Runtime::Event<const AttackerRef&, bool> Killed;
    Runtime::Event<const AttackerRef&, DamageSourceType> UnderAttack;
    // (attacker, kind, blocked)
    Runtime::Event<const AttackerRef&, DamageSourceType, bool> Attacked;
    Runtime::Event<const Engine::Color&, float> Flashed;
    Runtime::Event<const AttackerRef&, DamageType> DebufStarted;
    Runtime::Event<DamageType> DebufCompleted;

    Runtime::Event<ITriggerTarget&>& Disabled() override { return _disabled; }

    HealthController& Controller() { return _healthController; }

    float Value() const { return _healthController.Health(); }

    void SetValue(float value) { _healthController.SetHealth(value); }

    float NormalizedValue() const { return _healthController.NormalizedHealth(); }

    float InitialValue() const { return _healthController.InitialHealth(); }

    bool IsHealthFull() const { return Value() >= InitialValue(); }

    // Active and above 0.
    bool Alive() const override;

    bool ActiveInDeath() const { return _activeInDeath; }

    void SetActiveInDeath(bool value) { _activeInDeath = value; }

    const std::string& WeaponMask() const { return _weaponMask; }

    int Priority() const { return _priority; }

    void SetPriority(int priority) { _priority = priority; }

    float DodgeChance() const { return _dodgeChance; }

    void SetDodgeChance(float value) { _dodgeChance = value; }

    float VampirismChance() const { return _vampirismChance; }

    void SetVampirismChance(float value) { _vampirismChance = value; }

    DamageSourceType DamageImmune() const { return _damageImmune; }

    void SetDamageImmune(DamageSourceType value) { _damageImmune = value; }

    bool ResistDebuf() const { return _resistDebuf; }

    void SetResistDebuf(bool value) { _resistDebuf = value; }

    void SetHitColor(const Engine::Color& color) { _hitColor = color; }

    void SetShowDamageCounter(bool value) { _showDamageCounter = value; }

    void SetPerMaterialFlash(bool value) { _perMatetialFlash = value; }

    void SetRenderers(std::vector<Engine::Ref<Engine::Renderer>> renderers) {
        _renderers = std::move(renderers);
    }

    // Sets the character up with its maximum health (no bar yet).
    void SetParameters(float health);

    // The damage rule; `debuf` may be absent.
    void TakeDamage(const AttackerRef& attacker, DamageSourceType damageSourceType, float damage,
                    bool critical, const DebufDescriptor* debuf = nullptr,
                    bool respawnAtNearestPoint = false);

    void PrepareTakeDamage(const AttackerRef& attacker, DamageSourceType type) {
        UnderAttack.Raise(attacker, type);
    }

    void InvokeAttacked(const AttackerRef& attacker, DamageSourceType type, bool blocked) {
        Attacked.Raise(attacker, type, blocked);
    }

    // Health += initial health x fraction, with the heal effect and feedback.
    void Heal(float fraction);
    void FullHeal();
    void ForceKill();
    void FakeKill();

    void ShowHealthBar() { _healthController.ShowHealthBar(); }

    void HideHealthBar() { _healthController.Deinitialize(); }

    void GrowHealthBar() { _healthController.GrowHealthBar(); }

    // One flash frame at phase `t`; Flash(colour) plays the 0.2 s flash unless one runs.
    void Flash(float t, const Engine::Color& color);
    void Flash(const Engine::Color& color);

    // The damage type's colour; a type the settings give no colour is a configuration error,
    // logged once per type, and flashes in the hit colour.
    Engine::Color GetHitColor(DamageType type);

    // One unit from the character towards `source` (the position itself when both coincide).
    Engine::Vector3 GetTargetPoint(const Engine::Transform& source) const;

    template <class Self = CharacterHealth>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<DamageSource, Self>(),
            std::tuple{Runtime::Inline(&Self::_healthController),
                       Field("_activeInDeath", &Self::_activeInDeath),
                       Field("_hitVfx", &Self::_hitVfx), Field("_healVfx", &Self::_healVfx),
                       Field("_hitColor", &Self::_hitColor), Field("_renderers", &Self::_renderers),
                       Field("_weaponMask", &Self::_weaponMask),
                       Field("_priority", &Self::_priority),
                       Field("_showDamageCounter", &Self::_showDamageCounter),
                       Field("_perMatetialFlash", &Self::_perMatetialFlash)});
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct DebufContainer {
        float Time = 0;
        float DamagePerSecond = 0;
        float Timer = 0;
    };

    void Initialize();
    bool IsImmune(DamageSourceType damageSourceType) const;
    void CheckKilled(const AttackerRef& attacker, bool respawnAtNearestPoint);
    void TryShowDamageCounter(float value, const Engine::Color& color);
    void AddDebuf(const AttackerRef& source, const DebufDescriptor* debuf,
                  bool respawnAtNearestPoint);
    void ClearDebufs();
    void PlayVfx(CustomVfxType type, const Engine::Vector3& position) const;
    Engine::Routine FlashRoutine(Engine::Color color);
    Engine::Routine DebufRoutine();

    HealthController _healthController;
    bool _activeInDeath = false;
    CustomVfxType _hitVfx = CustomVfxType::FxHit;
    CustomVfxType _healVfx = CustomVfxType::FxHeal;
    Engine::Color _hitColor = Engine::Color::White();
    std::vector<Engine::Ref<Engine::Renderer>> _renderers;
    std::string _weaponMask;
    int _priority = 50;
    bool _showDamageCounter = true;
    bool _perMatetialFlash = true;

    float _dodgeChance = 0;
    float _vampirismChance = 0;
    DamageSourceType _damageImmune = DamageSourceType::None;
    bool _resistDebuf = false;

    bool _initialized = false;
    Engine::MaterialPropertyBlock _propertyBlock;
    Engine::RoutineHandle _flashRoutine;
    // The active debuffs, in the order they started.
    std::vector<std::pair<DamageType, DebufContainer>> _debufs;
    Engine::RoutineHandle _debufRoutine;
    AttackerRef _debufSource;
    bool _debufRespawnAtNearestPoint = false;
    std::vector<std::pair<DamageType, Engine::Color>> _damageTypeColors;
    std::unordered_set<DamageType> _reportedMissingColors;
    Runtime::Event<ITriggerTarget&> _disabled;
};

RUNTIME_TYPE_NAME(CharacterHealth, "Game.CharacterHealth");

// Regenerates a living character's health, `Value` per second of game time.
class CharacterHealthRestore : public Engine::Behaviour {
public:
    float Value() const { return _value; }

    void SetValue(float value) { _value = value; }

    void SetHealth(Engine::Ref<CharacterHealth> health) { _health = std::move(health); }

    template <class Self = CharacterHealthRestore>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_health", &Self::_health), Field("_value", &Self::_value)};
    }

protected:
    void Update() override;

private:
    Engine::Ref<CharacterHealth> _health;
    float _value = 0;
};

RUNTIME_TYPE_NAME(CharacterHealthRestore, "Game.CharacterHealthRestore");

// The conversions of these components' fields compile once, in character_health.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CharacterHealth);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CharacterHealthRestore);

}  // namespace Game
