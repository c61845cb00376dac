#pragma once

// A settings record around one list, so that a list can be a section or a list element of its
// own.

#include <tuple>
#include <vector>

#include "settings/game_settings.h"

namespace Game {

template <class T>
class GameSettings::GameSettingsList {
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
