#pragma once

// A settings record around one list, so that a list can be a section or a list element of its
// own.

#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "resources/authored_field_flags.h"
#include "settings/game_settings_fwd.h"

namespace Game {

template <class T>
class SettingsRecords::GameSettingsList {
public:
    const std::vector<T>& List() const { return _list; }

    template <class Self = GameSettingsList>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_list", &Self::_list, kAuthored)};
    }

private:
    std::vector<T> _list;
};

}  // namespace Game
