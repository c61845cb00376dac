/*
 * Carries an ability attack from the checks before it is made to its removal from the attacker's
 * list. Create refuses before it takes anything from the factory; Begin then turns the ability's
 * settings into a number of strikes, a damage and an interval, and starts StrikeRoutine with them.
 * The routine calls Strike once per interval and ends through Finish, which OnDisable also calls
 * when the attack is switched off early. Begin and Finish pair up through _running: the entry that
 * one adds to the attacker's running attacks, the other takes out.
 */
#include "ai/enemies/ability_attack.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_value.h"
#include "player/player_services.h"
#include "settings/game_settings.h"
#include "settings/player_character_settings.h"

namespace Game {

namespace {

// The strikes of an ability that deals damage per second come this often.
constexpr float kPerSecondInterval = 0.5f;
// However the settings read, an attack strikes at most this often and this many times.
constexpr int kMostStrikes = 100;

// A finite value from 0 to `most`; anything else 0.
float Held(float value, float most) {
    // The finite test comes first because clamp would let NaN through. It also turns infinity into
    // 0 rather than `most`, while a time of 5000 held to 3600 becomes 3600.
    return std::isfinite(value) ? std::clamp(value, 0.0f, most) : 0.0f;
}

}  // namespace

Runtime::Event<AbilityAttack&, int>& AbilityAttack::Struck() {
    static Runtime::Event<AbilityAttack&, int> struck;
    return struck;
}

Engine::Ref<AbilityAttack> AbilityAttack::Create(AbilityAttackType type,
                                                 const Engine::Ref<CharacterHealth>& attacker) {
    const AbilityAttackDescriptor* descriptor =
        GameSettings::Get().GetPlayerCharacterSettings().GetAbilityDescriptor(type);
    const Engine::Ref<AbilityAttackFactory>& factory = AbilityAttackFactory::Instance();
    if (!attacker || descriptor == nullptr || !factory || !factory->GetTemplate(type)) {
        return {};
    }
    Engine::Ref<AbilityAttack> attack = factory->Create(type);
    if (attack) {
        attack->Begin(*descriptor, attacker);
    }
    return attack;
}

void AbilityAttack::Begin(const AbilityAttackDescriptor& descriptor,
                          Engine::Ref<CharacterHealth> attacker) {
    _attacker = std::move(attacker);
    Transform().SetPosition(_attacker->Transform().Position());
    _attacker->ActiveAbilityAttacks().push_back(Type());
    _running = true;
    PlayerServices::Current().PlayAbilityAttack(Type(), Transform().Position());

    const float time = Held(descriptor.Time(), 3600);
    const float radius = Held(descriptor.Radius(), 1000);
    const float damage = Held(descriptor.GetDamage(), CharacterHealth::KillValue);
    if (descriptor.IsDamagePerSecond()) {
        // A time of 2 s gives ceil(2 / 0.5) = 4 strikes 0.5 s apart; at 10 a second each deals 10
        // * 2 / 4 = 5. A time of 3600 s is cut to 100 strikes 36 s apart with the same total
        // damage, and a time of 0 strikes once for 0.
        const int strikes =
            std::clamp(static_cast<int>(std::ceil(time / kPerSecondInterval)), 1, kMostStrikes);
        StartRoutine(StrikeRoutine(radius, damage * time / static_cast<float>(strikes), strikes,
                                   time / static_cast<float>(strikes)));
    } else {
        const int strikes = std::clamp(descriptor.Count(), 1, kMostStrikes);
        StartRoutine(StrikeRoutine(radius, damage, strikes, time / static_cast<float>(strikes)));
    }
}

Engine::Routine AbilityAttack::StrikeRoutine(float radius, float damage, int strikes,
                                             float interval) {
    for (int i = 0; i < strikes; ++i) {
        Struck().Raise(*this, Strike(radius, damage));
        // The wait follows the last strike too, so a single strike with a time of 2 s keeps the
        // attack running for those 2 s.
        co_yield Engine::WaitForSeconds{interval};
    }
    Finish();
    Destroy();
}

int AbilityAttack::Strike(float radius, float damage) {
    int struck = 0;
    const Engine::Vector3 centre = Transform().Position();
    for (const Engine::Ref<CharacterHealth>& target :
         Engine::FindObjectsByType<CharacterHealth>()) {
        // Checked again before each target, so the sweep stops once the attacker is gone or dead;
        // targets already struck stay counted.
        if (!_attacker || !_attacker->Alive()) {
            break;
        }
        if (!target || !target->Alive() || !IdMaskAdmits(_targetMask, target->Id())) {
            continue;
        }
        Engine::Vector3 offset = target->Transform().Position() - centre;
        offset.y = 0;
        // With the height dropped this is the distance over the ground, and a target exactly
        // `radius` away is still struck.
        if (offset.Magnitude() > radius) {
            continue;
        }
        target->TakeDamage(_attacker, DamageSourceType::Other, damage, false);
        ++struck;
    }
    return struck;
}

void AbilityAttack::Finish() {
    if (!_running) {
        return;
    }
    _running = false;
    if (_attacker) {
        auto& running = _attacker->ActiveAbilityAttacks();
        // Only one entry goes, so another running attack of the same type keeps its own.
        if (const auto at = std::find(running.begin(), running.end(), Type());
            at != running.end()) {
            running.erase(at);
        }
    }
    _attacker = {};
}

void AbilityAttack::OnDisable() {
    // Switched off early (its level unloading), it ends where it stands.
    Finish();
}

RUNTIME_RECORD_CONVERSIONS(AbilityAttack)

}  // namespace Game
