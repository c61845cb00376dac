/*
 * Keeps a character's health and carries out what a hit does to it. TakeDamage is the main path:
 * it filters the hit, lowers the value, adds the debuff, flashes, raises the events and leaves
 * death to CheckKilled. Debuffs live on in one shared routine that deals their damage once a
 * second and ends in the same CheckKilled. Flashing is a second routine, which writes a colour and
 * an amount to the renderers. Enabling the component drops both routines and the debuffs, so a
 * reused character carries none over.
 */
#include "player/character_health.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/engine/component_types.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/process_resets.h"
#include "player/player_component_types.h"
#include "player/player_services.h"
#include "settings/game_settings.h"
#include "settings/player_character_settings.h"
#include "world/location.h"
#include "world/tint_properties.h"

namespace Game {

namespace {

// Shared by the whole process, not kept per character; IsImmune reads the switch that fits the
// character's id.
struct GodModes {
    bool player = false;
    bool enemy = false;
};

GodModes& Gods() {
    static GodModes modes;
    return modes;
}

// The static would otherwise keep its values across a process reset.
RUNTIME_PROCESS_RESET(Game, [] { Gods() = {}; });

constexpr std::string_view kEnemyId = "Enemy";
constexpr float kFlashTime = 0.2f;

using TintProperties::ColorToLerpId;
using TintProperties::LerpValueId;

// False while there is no current location, so the hero gets no intro protection then.
bool IsIntroScene() {
    const Engine::Ref<Location>& location = Location::Instance();
    return location && location->IntroScene();
}

}  // namespace

bool CharacterHealth::PlayerGodMode() {
    return Gods().player;
}

void CharacterHealth::SetPlayerGodMode(bool value) {
    Gods().player = value;
}

bool CharacterHealth::EnemyGodMode() {
    return Gods().enemy;
}

void CharacterHealth::SetEnemyGodMode(bool value) {
    Gods().enemy = value;
}

// A switched-off character counts as not alive even with health left, so TakeDamage also drops
// hits from such an attacker.
bool CharacterHealth::Alive() const {
    return SceneObject()->ActiveInHierarchy() && Value() > 0;
}

void CharacterHealth::Awake() {
    // The settings win over colours already listed: a known type is overwritten, an unknown one is
    // added.
    for (const auto& descriptor :
         GameSettings::Get().GetPlayerCharacterSettings().GetDamageTypeDescriptors()) {
        auto found =
            std::find_if(_damageTypeColors.begin(), _damageTypeColors.end(),
                         [&](const auto& entry) { return entry.first == descriptor.DamageType(); });
        if (found != _damageTypeColors.end()) {
            found->second = descriptor.Color();
        } else {
            _damageTypeColors.emplace_back(descriptor.DamageType(), descriptor.Color());
        }
    }
    // Default is handled last, so that whatever was listed for it, by the settings too, gives way
    // to this character's own hit colour.
    std::erase_if(_damageTypeColors,
                  [](const auto& entry) { return entry.first == DamageType::Default; });
    _damageTypeColors.emplace_back(DamageType::Default, _hitColor);
    Initialize();
}

// Awake, OnEnable and SetParameters all call this, and whichever runs first must fill the renderer
// list before Flash walks it. Renderers already listed are kept.
void CharacterHealth::Initialize() {
    if (_initialized) {
        return;
    }
    _initialized = true;
    if (_renderers.empty()) {
        _renderers = SceneObject()->GetComponentsInChildren<Engine::Renderer>(true);
    }
}

void CharacterHealth::OnEnable() {
    Initialize();
    if (!_perMatetialFlash) {
        _propertyBlock.SetFloat(LerpValueId(), 0);
    }
    // A handle that still read as running would keep the next hit from starting a flash.
    _flashRoutine = {};
    // Amount 0 takes off a tint that an interrupted flash may have left behind.
    Flash(0, _hitColor);
    ClearDebufs();
}

void CharacterHealth::OnDisable() {
    _healthController.Deinitialize();
    Flash(0, _hitColor);
    _disabled.Raise(*this);
}

void CharacterHealth::SetParameters(float health) {
    Initialize();
    Flash(0, _hitColor);
    _healthController.Initialize(health, false);
}

// Source types are bit flags, and one shared bit is enough to block. The mask counts just for the
// hero and the enemies; a character with another id takes the hit.
bool CharacterHealth::IsImmune(DamageSourceType damageSourceType) const {
    const bool blocked = (damageSourceType & _damageImmune) != DamageSourceType::None;
    if (Id() == Player) {
        return blocked || (IsIntroScene() || PlayerGodMode());
    }
    if (Id() == kEnemyId) {
        return blocked || EnemyGodMode();
    }
    return false;
}

// Four checks can end a hit before health is lost, and they differ in what others notice: a dead
// target and a dead attacker stay silent, immunity still raises Attacked, and a dodge shows a
// counter of 0 without raising it. The debuff may be null; the plain hit colour is used then.
void CharacterHealth::TakeDamage(const AttackerRef& attacker, DamageSourceType damageSourceType,
                                 float damage, bool critical, const DebufDescriptor* debuf,
                                 bool respawnAtNearestPoint) {
    if (_healthController.IsDead()) {
        return;
    }
    const Engine::Color hitColor = debuf != nullptr ? GetHitColor(debuf->DamageType()) : _hitColor;
    if (IsImmune(damageSourceType)) {
        // The last argument is true when the mask itself blocked the hit; with god mode or the
        // intro scene alone it is false.
        Attacked.Raise(attacker, damageSourceType,
                       (damageSourceType & _damageImmune) != DamageSourceType::None);
        return;
    }
    if (attacker && !attacker->Alive()) {
        return;
    }
    const Engine::Color counterColor = critical ? Engine::Color::Red() : hitColor;
    if (_dodgeChance >= Engine::Random::Value()) {
        TryShowDamageCounter(0, counterColor);
        return;
    }
    ShowHealthBar();
    // A destroyed attacker reads as empty: no vampirism.
    if (auto* vampire = attacker ? dynamic_cast<CharacterHealth*>(attacker.Get()) : nullptr;
        vampire != nullptr && vampire->VampirismChance() >= Engine::Random::Value()) {
        // The gain is a share of the target's health before this hit, not of the damage, so it
        // must be worked out before the value drops. At 80 health and a share of 0.1 the attacker
        // gains 8.
        const float share = GameSettings::Get().GetPlayerCharacterSettings().VampirismValue();
        vampire->SetValue(vampire->Value() + std::max(0.0f, Value() * share));
    }
    SetValue(Value() - damage);
    AddDebuf(attacker, debuf, respawnAtNearestPoint);
    // The upper bound keeps FakeKill's KillValue from showing up as a number; damage of 1 or less
    // shows none either.
    if (damage > 1 && damage < KillValue) {
        TryShowDamageCounter(-damage, counterColor);
    }
    Flash(hitColor);
    PlayVfx(_hitVfx, Transform().Position() + Engine::Vector3::Up());
    Attacked.Raise(attacker, damageSourceType, false);
    // Comes after the flash, the effect and Attacked because it may switch the object off;
    // listeners hear Attacked before Killed.
    CheckKilled(attacker, respawnAtNearestPoint);
    if (critical) {
        PlayerServices::Current().ShakeCamera(ShakeType::Default, 1, 0);
    }
}

void CharacterHealth::CheckKilled(const AttackerRef& attacker, bool respawnAtNearestPoint) {
    if (!_healthController.IsDead()) {
        return;
    }
    // The object takes its state in death first, so Killed handlers already find it switched off
    // unless _activeInDeath is set.
    SceneObject()->SetActive(_activeInDeath);
    Killed.Raise(attacker, respawnAtNearestPoint);
}

void CharacterHealth::TryShowDamageCounter(float value, const Engine::Color& color) {
    if (_showDamageCounter) {
        // The cast cuts off the fraction: -2.7 is shown as -2.
        PlayerServices::Current().ShowDamageCounter(
            static_cast<int>(value), Transform().Position() + Engine::Vector3::Up(), color);
    }
}

void CharacterHealth::PlayVfx(CustomVfxType type, const Engine::Vector3& position) const {
    if (type != CustomVfxType::None) {
        PlayerServices::Current().CreateVfx(type, position, Engine::Quaternion::Identity());
    }
}

// Debuffs of one type merge instead of stacking: the record keeps the longer time and the higher
// damage. With 3 s left at 5 per second, a new one of 2 s at 8 gives 3 s at 8.
void CharacterHealth::AddDebuf(const AttackerRef& source, const DebufDescriptor* debuf,
                               bool respawnAtNearestPoint) {
    if (debuf == nullptr || _resistDebuf || debuf->DamageType() == DamageType::Default
        || debuf->Time() <= 0) {
        return;
    }
    auto found = std::find_if(_debufs.begin(), _debufs.end(), [&](const auto& entry) {
        return entry.first == debuf->DamageType();
    });
    // DebufStarted is raised for a new record alone; refreshing a running debuff is silent.
    if (found == _debufs.end()) {
        _debufs.emplace_back(debuf->DamageType(), DebufContainer{});
        found = std::prev(_debufs.end());
        DebufStarted.Raise(source, debuf->DamageType());
    }
    // The handlers may have added or removed records: find it again.
    found = std::find_if(_debufs.begin(), _debufs.end(),
                         [&](const auto& entry) { return entry.first == debuf->DamageType(); });
    if (found == _debufs.end()) {
        return;
    }
    found->second.Time = std::max(found->second.Time, debuf->Time());
    found->second.DamagePerSecond =
        std::max(found->second.DamagePerSecond, debuf->DamagePerSecond());
    // One routine serves all types. The source and respawn choice of the debuff that started it
    // are passed on with a kill, even if a later debuff deals the last damage.
    if (!_debufRoutine.IsRunning()) {
        _debufSource = source;
        _debufRespawnAtNearestPoint = respawnAtNearestPoint;
        _debufRoutine = StartRoutine(DebufRoutine());
    }
}

// Ends the debuffs without raising DebufCompleted, which comes from the routine alone.
void CharacterHealth::ClearDebufs() {
    _debufs.clear();
    if (_debufRoutine.IsRunning()) {
        StopRoutine(_debufRoutine);
    }
    _debufRoutine = {};
}

Engine::Routine CharacterHealth::DebufRoutine() {
    while (!_debufs.empty()) {
        const float deltaTime = Engine::Time::DeltaTime();
        // Expired types are gathered here and erased after the loop, so that erasing cannot shift
        // the indices during the walk.
        std::vector<DamageType> expired;
        // By index: a kill's handlers may add debuffs.
        for (std::size_t i = 0; i < _debufs.size(); ++i) {
            const DamageType type = _debufs[i].first;
            DebufContainer& record = _debufs[i].second;
            if (record.Time > 0) {
                record.Time -= deltaTime;
                record.Timer += deltaTime;
                if (record.DamagePerSecond > 0 && record.Timer >= 1) {
                    // Subtracting 1 instead of zeroing keeps the remainder, so 1.05 leaves 0.05
                    // and the ticks do not drift.
                    record.Timer -= 1;
                    if (!_healthController.IsDead()) {
                        // Copied, since event handlers reached below may add records, and a
                        // growing vector would leave the reference dangling; the expiry check
                        // reads by index again for that reason.
                        const float damagePerSecond = record.DamagePerSecond;
                        const Engine::Color color = GetHitColor(type);
                        Flash(color);
                        TryShowDamageCounter(-damagePerSecond, color);
                        SetValue(Value() - damagePerSecond);
                        CheckKilled(_debufSource, _debufRespawnAtNearestPoint);
                    }
                }
            }
            if (_debufs[i].second.Time <= 0) {
                expired.push_back(type);
            }
        }
        for (DamageType type : expired) {
            std::erase_if(_debufs, [&](const auto& entry) { return entry.first == type; });
            DebufCompleted.Raise(type);
        }
        co_yield nullptr;
    }
    Flash(0, Engine::Color::White());
    // Emptied so that AddDebuf starts a new routine for the next debuff.
    _debufRoutine = {};
}

// The fraction is a share of the initial value, not of what is left: 0.25 with an initial 200 adds
// 50.
void CharacterHealth::Heal(float fraction) {
    SetValue(Value() + InitialValue() * fraction);
    PlayVfx(_healVfx, Transform().Position());
    PlayerServices::Current().PlayHealPlayerCharacter();
    Flash(0, _hitColor);
}

void CharacterHealth::FullHeal() {
    SetValue(InitialValue());
    ShowHealthBar();
}

// This and FakeKill are hits by the character on itself and pass through TakeDamage's checks, so
// an immune character survives them.
void CharacterHealth::ForceKill() {
    TakeDamage(AttackerRef::From(this), DamageSourceType::Other, std::numeric_limits<float>::max(),
               false);
}

void CharacterHealth::FakeKill() {
    TakeDamage(AttackerRef::From(this), DamageSourceType::Other, KillValue, false);
}

void CharacterHealth::Flash(float t, const Engine::Color& color) {
    const float amount = std::clamp(std::sin(t * std::numbers::pi_v<float>) * 3, 0.0f, 1.0f);
    if (!_perMatetialFlash) {
        _propertyBlock.SetColor(ColorToLerpId(), color);
        _propertyBlock.SetFloat(LerpValueId(), amount);
    }
    for (const Engine::Ref<Engine::Renderer>& renderer : _renderers) {
        if (!renderer) {
            continue;
        }
        // Per-material mode writes into each renderer's materials; otherwise one shared property
        // block is set on every slot, and inactive renderers are skipped.
        if (_perMatetialFlash) {
            for (const Engine::Ref<Engine::Material>& material : renderer->Materials()) {
                if (material) {
                    material->SetColor(ColorToLerpId(), color);
                    material->SetFloat(LerpValueId(), amount);
                }
            }
        } else if (renderer->SceneObject()->ActiveInHierarchy()) {
            for (auto slot = static_cast<int>(renderer->SharedMaterials().size()); slot-- > 0;) {
                renderer->SetPropertyBlock(_propertyBlock, slot);
            }
        }
    }
    Flashed.Raise(color, amount);
}

// A flash under way is neither restarted nor recoloured: a second hit during it keeps the first
// colour.
void CharacterHealth::Flash(const Engine::Color& color) {
    if (!_flashRoutine.IsRunning()) {
        _flashRoutine = StartRoutine(FlashRoutine(color));
    }
}

Engine::Routine CharacterHealth::FlashRoutine(Engine::Color color) {
    for (float t = 0; t < 1;) {
        t += Engine::Time::DeltaTime() / kFlashTime;
        // Doubling t puts the whole arch into the first 0.1 s. From there to t = 1 the sine is
        // negative and the amount stays 0, a pause before the next flash can start.
        Flash(2 * t, color);
        co_yield nullptr;
    }
    // The last step can overshoot t = 1, where the sine turns positive again (2t = 2.2 gives the
    // full amount), so the tint has to be taken off here.
    Flash(0, color);
    _flashRoutine = {};
}

Engine::Color CharacterHealth::GetHitColor(DamageType type) {
    const auto found = std::find_if(_damageTypeColors.begin(), _damageTypeColors.end(),
                                    [&](const auto& entry) { return entry.first == type; });
    if (found != _damageTypeColors.end()) {
        return found->second;
    }
    // The insert succeeds just the first time, so a missing colour is logged once for a type and
    // not at each hit.
    if (_reportedMissingColors.insert(type).second) {
        Runtime::Console::LogError("The settings give no colour for the damage type "
                                   + Runtime::EnumName(type) + "; it flashes in the hit colour.");
    }
    return _hitColor;
}

// The point lies one unit from this character towards the source: from the origin, a source at (0,
// 0, 5) gives (0, 0, 1).
Engine::Vector3 CharacterHealth::GetTargetPoint(const Engine::Transform& source) const {
    const Engine::Vector3 position = Transform().Position();
    const Engine::Vector3 towards = source.Position() - position;
    return position + towards.Normalized();
}

// Restores _value health per second, scaled by the frame time. A health of 0 is left alone, so
// this cannot revive the dead.
void CharacterHealthRestore::Update() {
    if (_value > 0 && _health && _health->Value() > 0) {
        _health->SetValue(_health->Value() + _value * Engine::Time::DeltaTime());
    }
}

RUNTIME_RECORD_CONVERSIONS(CharacterHealth)
RUNTIME_RECORD_CONVERSIONS(CharacterHealthRestore)

void RegisterCharacterHealthComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<CharacterHealth>();
    ComponentTypes::Register<CharacterHealthRestore>();
}

}  // namespace Game
