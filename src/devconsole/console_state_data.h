#pragma once

// The console's state across runs, in the engine's preferences under keys prefixed
// "Halden.DevConsole.": a bool as the integer 1 or 0 (read as "greater than 0"), an optional
// two-dimensional vector as two floats under the key plus ".x" and ".y", present only when both
// are there and finite.

#include <optional>
#include <string>

#include "platform/engine/vector2.h"

namespace Halden::DevConsole {

class ConsoleStateData {
public:
    ConsoleStateData() = delete;

    static constexpr const char* KeyPrefix = "Halden.DevConsole.";

    static std::string GetFullQualifiedKey(const std::string& key);
    static bool GetBool(const std::string& key, bool defaultValue);
    static void SetBool(const std::string& key, bool value);
    static std::optional<Engine::Vector2> GetVector2(const std::string& key);
    static Engine::Vector2 GetVector2(const std::string& key, const Engine::Vector2& defaultValue);
    // None deletes both component keys.
    static void SetVector2(const std::string& key, const std::optional<Engine::Vector2>& value);
};

}  // namespace Halden::DevConsole
