#pragma once

// The identity of whatever deals or takes damage: a string id that the id masks of zones,
// projectiles and attack zones are tested against ("Player", "Enemy", ...), the name under which
// it is reported as a killer, and whether it is still alive (a plain source always is; a
// character answers with its own life). Damage kinds travel as DamageSourceType flags.

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/flags.h"
#include "platform/runtime/type_info.h"
#include "settings/player_character_types.h"

namespace Game {

enum class DamageSourceType : std::int32_t {
    None = 0,
    Melee = 1,
    Ranged = 2,
    Other = 4,
    All = -1,
};
RUNTIME_FLAG_ENUM(DamageSourceType)
RUNTIME_TYPE_NAME(DamageSourceType, "Game.DamageSourceType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(DamageSourceType);

class DamageSource : public Engine::Behaviour {
public:
    static constexpr std::string_view UnknownKiller = "unknown_killer";
    static constexpr std::string_view Player = "Player";

    const std::string& Id() const { return _id; }

    void SetId(std::string id) { _id = std::move(id); }

    // An empty attacker id is filled first: the enemy type of the AI enemy on the same object,
    // else "unknown_killer".
    const std::string& AttackerId();

    void SetAttackerId(std::string attackerId);

    // The ability attacks running from this source.
    std::vector<AbilityAttackType>& ActiveAbilityAttacks() { return _activeAbilityAttacks; }

    virtual bool Alive() const { return true; }

    template <class Self = DamageSource>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_id", &Self::_id), Field("_attackerId", &Self::_attackerId)};
    }

private:
    void FillAttackerId();

    std::string _id{Player};
    std::string _attackerId;
    std::vector<AbilityAttackType> _activeAbilityAttacks;
};

RUNTIME_TYPE_NAME(DamageSource, "Game.DamageSource");

// Whether an id mask admits a source: the mask contains the id. An empty id is admitted by no
// mask (it would be contained in every one).
bool IdMaskAdmits(std::string_view mask, std::string_view id);

// The conversions of DamageSource's fields compile once, in damage_source.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(DamageSource);

}  // namespace Game
