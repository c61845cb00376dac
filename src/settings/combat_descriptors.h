/*
 * Defines two small value records that are built through Create or filled through the member
 * pointers in Fields(), and read through getters. Neither has setters, so a changed projectile is
 * made as a copy with CopyWith. Both start with the Default type and zero numbers.
 */
#pragma once

// Two combat records that weapon, ability and enemy-attack settings carry: the projectile a
// ranged attack fires and the lingering effect an attack leaves. The combat code reads them.

#include <tuple>

#include "resources/authored_field_flags.h"
#include "settings/bullet_type.h"
#include "settings/player_character_types.h"

namespace Game {

class ProjectileDescriptor {
public:
    BulletType Type() const { return _type; }

    float Speed() const { return _speed; }

    float AimSpeed() const { return _aimSpeed; }

    float LifeTime() const { return _lifeTime; }

    // The same shot of another kind.
    [[nodiscard]] ProjectileDescriptor CopyWith(BulletType type) const {
        // Copying the whole object first carries over speed, aim speed and lifetime, including any
        // field added later. A shot with speed 10, aim speed 5 and lifetime 2 keeps those numbers,
        // and the source object is unchanged.
        ProjectileDescriptor copy = *this;
        copy._type = type;
        return copy;
    }

    static ProjectileDescriptor Create(BulletType type, float speed, float aimSpeed,
                                       float lifeTime) {
        // The values are stored as given, with no range check, so zero or negative numbers reach
        // the readers. The three floats share one type, so swapped arguments would still compile.
        ProjectileDescriptor descriptor;
        descriptor._type = type;
        descriptor._speed = speed;
        descriptor._aimSpeed = aimSpeed;
        descriptor._lifeTime = lifeTime;
        return descriptor;
    }

    template <class Self = ProjectileDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type, kAuthored),
                          Field("_speed", &Self::_speed, kAuthored),
                          Field("_aimSpeed", &Self::_aimSpeed, kAuthored),
                          Field("_lifeTime", &Self::_lifeTime, kAuthored)};
    }

private:
    BulletType _type = BulletType::Default;
    float _speed = 0;
    float _aimSpeed = 0;
    float _lifeTime = 0;
};

class DebufDescriptor {
public:
    // Like the projectile's Create, this stores its arguments unchecked, and time comes before
    // damage per second.
    static DebufDescriptor Create(Game::DamageType type, float time, float damagePerSecond) {
        DebufDescriptor descriptor;
        descriptor._damageType = type;
        descriptor._time = time;
        descriptor._damagePerSecond = damagePerSecond;
        return descriptor;
    }

    // The enum needs its Game:: prefix in this class because the getter of the same name hides it.
    Game::DamageType DamageType() const { return _damageType; }

    float Time() const { return _time; }

    float DamagePerSecond() const { return _damagePerSecond; }

    template <class Self = DebufDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_damageType", &Self::_damageType, kAuthored),
                          Field("_time", &Self::_time, kAuthored),
                          Field("_damagePerSecond", &Self::_damagePerSecond, kAuthored)};
    }

private:
    Game::DamageType _damageType = Game::DamageType::Default;
    float _time = 0;
    float _damagePerSecond = 0;
};

}  // namespace Game
