#pragma once

// Enemy records that the enemies' and the arena's settings share: a value per enemy class, the
// enemy type and the difficulty the cave generator uses per class, and the named enemy sets.
// The cave generator, which comes later, names the two generator records EnemyDescriptor and
// EnemyClassDescriptor.

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "resources/authored_field_flags.h"
#include "settings/ai_enemy_type.h"
#include "settings/game_settings_fwd.h"

namespace Game {

// A value per enemy class.
template <class T>
class EnemyClassValueDescriptor {
public:
    static constexpr const char* TitleProp = "_enemyClass";

    AIEnemyClass EnemyClass() const { return _enemyClass; }

    T Value() const { return _value; }

    template <class Self = EnemyClassValueDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_enemyClass", &Self::_enemyClass, kAuthored),
                          Field("_value", &Self::_value, kAuthored)};
    }

private:
    AIEnemyClass _enemyClass = AIEnemyClass::Archer;
    T _value{};
};

using EnemyClassIntValueDescriptor = EnemyClassValueDescriptor<int>;
using EnemyClassFloatValueDescriptor = EnemyClassValueDescriptor<float>;

// The enemy type the cave generator places for a class.
struct CaveEnemyDescriptor {
    AIEnemyClass Class = AIEnemyClass::Archer;
    AIEnemyType Type = AIEnemyType::Bat;

    template <class Self = CaveEnemyDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("Class", &Self::Class, kAuthored),
                          Field("Type", &Self::Type, kAuthored)};
    }
};

// How difficult an enemy of a class is for the cave generator.
struct CaveEnemyClassDescriptor {
    AIEnemyClass Class = AIEnemyClass::Archer;
    int Difficulty = 0;

    template <class Self = CaveEnemyClassDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("Class", &Self::Class, kAuthored),
                          Field("Difficulty", &Self::Difficulty, kAuthored)};
    }
};

// A named enemy set: the enemy type of each class.
class SettingsRecords::ArenaEmemySet {
public:
    // The lookup key.
    const std::string& Name() const { return _name; }

    const std::vector<CaveEnemyDescriptor>& EnemyClasses() const { return _enemyClasses; }

    // None for the class None, else the type of the first descriptor of the class; None, with
    // a warning, when the set has no descriptor of the class.
    AIEnemyType GetEnemyType(AIEnemyClass enemyClass) const;

    template <class Self = ArenaEmemySet>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_name", &Self::_name, kAuthored),
                          Field("_enemyClasses", &Self::_enemyClasses, kAuthored)};
    }

private:
    std::string _name;
    std::vector<CaveEnemyDescriptor> _enemyClasses;
};

}  // namespace Game
