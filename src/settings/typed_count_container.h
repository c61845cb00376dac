/*
 * Keeps one template for any enumeration, so each use shares the same "_type" and "_count" data
 * keys.
 */
#pragma once

// A settings record pairing an enumeration value with a count.

#include <tuple>

#include "platform/runtime/data_record.h"
#include "resources/authored_field_flags.h"
#include "settings/game_settings_fwd.h"

namespace Game {

template <class T>
class SettingsRecords::TypedCountContainer {
public:
    T Type() const { return _type; }

    int Count() const { return _count; }

    template <class Self = TypedCountContainer>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type, kAuthored),
                          Field("_count", &Self::_count, kAuthored)};
    }

private:
    // The braces zero the value, so a record without data holds the enumeration's value 0, whether
    // or not an enumerator has it.
    T _type{};
    int _count = 0;
};

}  // namespace Game
