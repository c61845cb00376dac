/*
 * Reads and writes small pieces of console state through the engine's preferences, adding the
 * prefix to each key first. Flags go through integers and vectors through two separate float
 * entries, so reading a vector has to check that the pair is whole and usable before handing it
 * out.
 */
#include "devconsole/console_state_data.h"

#include <cmath>

#include "platform/engine/player_prefs.h"

namespace Halden::DevConsole {

std::string ConsoleStateData::GetFullQualifiedKey(const std::string& key) {
    return KeyPrefix + key;
}

// The default passes through the same "greater than 0" test as a stored number, so an absent key
// gives back exactly the default.
bool ConsoleStateData::GetBool(const std::string& key, bool defaultValue) {
    return Engine::PlayerPrefs::GetInt(GetFullQualifiedKey(key), defaultValue ? 1 : 0) > 0;
}

void ConsoleStateData::SetBool(const std::string& key, bool value) {
    Engine::PlayerPrefs::SetInt(GetFullQualifiedKey(key), value ? 1 : 0);
}

std::optional<Engine::Vector2> ConsoleStateData::GetVector2(const std::string& key) {
    const std::string x = GetFullQualifiedKey(key) + ".x";
    const std::string y = GetFullQualifiedKey(key) + ".y";
    // Asked first because a number from GetFloat alone would not show whether the key was there.
    // Half a pair counts as none.
    if (!Engine::PlayerPrefs::HasKey(x) || !Engine::PlayerPrefs::HasKey(y)) {
        return std::nullopt;
    }
    const Engine::Vector2 value(Engine::PlayerPrefs::GetFloat(x), Engine::PlayerPrefs::GetFloat(y));
    // A damaged position must not put a widget out of reach: it reads as none.
    if (!std::isfinite(value.x) || !std::isfinite(value.y)) {
        return std::nullopt;
    }
    return value;
}

// The default stands in for an absent, half-stored or non-finite vector alike.
Engine::Vector2 ConsoleStateData::GetVector2(const std::string& key,
                                             const Engine::Vector2& defaultValue) {
    return GetVector2(key).value_or(defaultValue);
}

void ConsoleStateData::SetVector2(const std::string& key,
                                  const std::optional<Engine::Vector2>& value) {
    const std::string x = GetFullQualifiedKey(key) + ".x";
    const std::string y = GetFullQualifiedKey(key) + ".y";
    if (!value) {
        Engine::PlayerPrefs::DeleteKey(x);
        Engine::PlayerPrefs::DeleteKey(y);
        return;
    }
    // Stored unchecked: a non-finite component is turned away on reading, not here.
    Engine::PlayerPrefs::SetFloat(x, value->x);
    Engine::PlayerPrefs::SetFloat(y, value->y);
}

}  // namespace Halden::DevConsole
