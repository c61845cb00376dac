/*
 * Holds three authored connection values behind read-only getters. `Fields()` ties each private
 * member to its key in the data, and the member initializers are the values that stay when a key
 * is absent.
 */
#pragma once

// The game-server connection at start: when the client signs in, and the mode otherwise.

#include <cstdint>
#include <tuple>

#include "platform/runtime/enum_traits.h"
#include "resources/authored_field_flags.h"

namespace Game {

// How the game-server client connects at start.
enum class StartupConnectionMode : std::int32_t {
    None = 0,
    Open = 1,
    Login = 2,
};
RUNTIME_TYPE_NAME(StartupConnectionMode, "Game.StartupConnectionMode");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(StartupConnectionMode);

class NakamaSettings {
public:
    bool DependsOnCloudSave() const { return _dependsOnCloudSave; }

    bool DependsOnRemoteOffers() const { return _dependsOnRemoteOffers; }

    // The getter hides the enum of the same name inside the class, so the type has to be written
    // with `Game::` here and at the field.
    Game::StartupConnectionMode StartupConnectionMode() const { return _startupConnectionMode; }

    // The strings are the keys in the authored data; they have to stay as they are even if a
    // member is renamed.
    template <class Self = NakamaSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_dependsOnCloudSave", &Self::_dependsOnCloudSave, kAuthored),
            Field("_dependsOnRemoteOffers", &Self::_dependsOnRemoteOffers, kAuthored),
            Field("_startupConnectionMode", &Self::_startupConnectionMode, kAuthored)};
    }

private:
    bool _dependsOnCloudSave = true;
    bool _dependsOnRemoteOffers = false;
    Game::StartupConnectionMode _startupConnectionMode = Game::StartupConnectionMode::Open;
};

}  // namespace Game
