/*
 * Keeps preferences as typed values in one in-memory map, read from a JSON file on first access.
 * Reads and edits work on that map alone, and only Save writes it back, so unsaved edits are lost
 * on a process reset. A file that can't be read or parsed is logged and moved aside, and the game
 * goes on with empty preferences.
 */
#include "platform/engine/player_prefs.h"

#include <cstdint>
#include <map>
#include <optional>
#include <variant>

#include <nlohmann/json.hpp>

#include "platform/engine/application_paths.h"
#include "platform/engine/file_stream.h"
#include "platform/engine/file_system.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"

namespace Engine {

namespace {

using Value = std::variant<std::string, int, float>;
using Values = std::map<std::string, Value, std::less<>>;

// Accepts one flat object of texts and numbers. A single bad entry rejects the whole document, so
// no half-read set of values is returned.
Values Parse(const std::vector<std::uint8_t>& bytes) {
    nlohmann::ordered_json document = Runtime::ParseJson(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!document.is_object()) {
        throw Runtime::InvalidDataException("expected a JSON object");
    }
    Values values;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else if (value.is_number_integer()) {
            // Non-negative integers are parsed as unsigned and need their own comparison:
            // 3000000000 fails the first test, while -5 takes the signed branch.
            bool inRange = value.is_number_unsigned()
                               ? value.get<std::uint64_t>() <= INT32_MAX
                               : value.get<std::int64_t>() >= INT32_MIN
                                     && value.get<std::int64_t>() <= INT32_MAX;
            if (!inRange) {
                throw Runtime::InvalidDataException("the value of '" + key
                                                    + "' is outside the integer range");
            }
            values.emplace(key, value.get<int>());
        } else if (value.is_number_float()) {
            values.emplace(key, value.get<float>());
        } else {
            throw Runtime::InvalidDataException("the value of '" + key
                                                + "' is not a text or a number");
        }
    }
    return values;
}

Values ReadFile(const std::string& path) {
    if (!FileSystem::FileExists(path)) {
        return {};
    }
    try {
        auto stream = FileStream::OpenRead(path);
        std::vector<std::uint8_t> bytes = ReadToEnd(*stream);
        // Closed before parsing, so that a file with bad contents is no longer open here when the
        // handler moves it.
        stream->Close();
        return Parse(bytes);
    } catch (const std::exception& error) {
        std::string message = "Failed to read the preferences file '" + path + "': " + error.what();
        try {
            // Moving the file keeps its contents from being overwritten by the next Save. The move
            // has its own handler because a failure there must not escape to a caller that only
            // wanted a value.
            message += ". It was moved to '" + FileSystem::MoveAsUnreadable(path) + "'.";
        } catch (const std::exception& moveError) {
            message += std::string(". It could not be moved aside: ") + moveError.what();
        }
        Runtime::Console::LogError(message);
        return {};
    }
}

// An empty optional means not read yet, which differs from a loaded map with no entries; after
// DeleteAll the file is therefore not read again.
std::optional<Values>& Loaded() {
    static std::optional<Values> values;
    return values;
}

Values& PrefsValues() {
    std::optional<Values>& values = Loaded();
    if (!values) {
        values = ReadFile(PlayerPrefs::FilePath());
    }
    return *values;
}

template <class T>
T Get(const std::string& key, T defaultValue) {
    Values& values = PrefsValues();
    auto found = values.find(key);
    if (found == values.end()) {
        return defaultValue;
    }
    // The stored type must match exactly, with no conversion: after SetInt with 1, GetFloat
    // returns its default although HasKey is true.
    const T* value = std::get_if<T>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

}  // namespace

RUNTIME_PROCESS_RESET(Engine, [] { Loaded().reset(); });

bool PlayerPrefs::HasKey(const std::string& key) {
    return PrefsValues().contains(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    PrefsValues().erase(key);
}

void PlayerPrefs::DeleteAll() {
    PrefsValues().clear();
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get<std::string>(key, defaultValue);
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return Get<int>(key, defaultValue);
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Get<float>(key, defaultValue);
}

void PlayerPrefs::SetString(const std::string& key, std::string value) {
    // Assignment also replaces a value of another type, so a key holds only the type last set.
    PrefsValues()[key] = std::move(value);
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    PrefsValues()[key] = value;
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    PrefsValues()[key] = value;
}

// Copies the value under a second name and leaves the original in place. An earlier copy is
// overwritten, and the name is returned even when the key doesn't exist. Like other edits, the
// copy reaches the file only with Save.
std::string PlayerPrefs::KeepAsUnreadable(const std::string& key) {
    Values& values = PrefsValues();
    std::string copy = key + ".unreadable";
    if (auto found = values.find(key); found != values.end()) {
        values[copy] = found->second;
    }
    return copy;
}

void PlayerPrefs::Save() {
    nlohmann::json document = nlohmann::json::object();
    // Going through PrefsValues loads the file first if nothing has been read, so a Save without
    // prior access writes back the existing entries and not an empty object.
    for (const auto& [key, value] : PrefsValues()) {
        std::visit([&document, &key](const auto& v) { document[key] = v; }, value);
    }
    ReplaceFileText(FilePath(), document.dump(), FilePermissions::OwnerOnly);
}

std::string PlayerPrefs::FilePath() {
    return FileSystem::Combine(ApplicationPaths::PersistentDataPath(), "prefs.json");
}

}  // namespace Engine
