/*
 * Keeps game events in memory and in a JSON file. The first use of the list loads the earlier
 * records, Log appends to them, and OnDestroy writes the whole list back. Until then new records
 * exist only in memory. Loading and saving catch their own exceptions and report them to the
 * console, so a bad file doesn't stop the game.
 */
#include "devconsole/debug/game_event_log.h"

#include <exception>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "devconsole/debug/game_event_log_services.h"
#include "platform/engine/file_stream.h"
#include "platform/engine/file_system.h"
#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "settings/game_settings.h"

namespace Game {

namespace {

// ToFileText puts these bytes in front of the JSON, and LoadLog hands them to ParseJson with the
// rest of the text.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

nlohmann::ordered_json TextOrNull(const std::optional<std::string>& text) {
    return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
}

std::optional<std::string> ReadText(const nlohmann::ordered_json& record, const char* key) {
    // A null is an absent text, but a missing key makes at() throw, which rejects the whole file
    // in LoadLog.
    const nlohmann::ordered_json& value = record.at(key);
    if (value.is_null()) {
        return std::nullopt;
    }
    return value.get<std::string>();
}

GameEventDescriptor ReadRecord(const nlohmann::ordered_json& record) {
    GameEventDescriptor descriptor;
    // The number is cast unchecked, so one without a declared event type is kept as it is.
    descriptor.eventType = static_cast<GameEventType>(record.at("_eventType").get<std::int32_t>());
    descriptor.level = ReadText(record, "_level");
    descriptor.eventId = ReadText(record, "_eventId");
    descriptor.eventData = ReadText(record, "_eventData");
    return descriptor;
}

}  // namespace

std::string GameEventLog::FileName() {
    return Engine::FileSystem::Combine(Folder, "GameEventLog.json");
}

void GameEventLog::Log(GameEventType type, const std::string& id, const std::string& data) {
    // Readiness is tested first, so Get isn't called before the settings are ready.
    if (!GameSettings::IsReady() || !GameSettings::Get().GameAnalyticsLog()) {
        return;
    }
    Engine::Ref<GameEventLog> log = GetInstance(true, true);
    if (!log) {
        return;
    }
    // List() loads the old records before the append, so new ones follow them.
    log->List().push_back(
        {type, GameEventLogServices::Current().CurrentMissionLevelName(), id, data});
}

const std::vector<GameEventDescriptor>& GameEventLog::GetLog() {
    // Later Log calls can grow the vector, so don't hold iterators or references to its records
    // across them.
    return List();
}

std::vector<GameEventDescriptor>& GameEventLog::List() {
    if (!_log) {
        _log = LoadLog(FileName());
    }
    return *_log;
}

std::vector<GameEventDescriptor> GameEventLog::LoadLog(const std::string& fileName) {
    // No file yet is a normal start: an empty log, without a warning.
    if (!Engine::FileSystem::FileExists(fileName)) {
        return {};
    }
    try {
        std::ifstream file(fileName, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        if (!file) {
            throw std::runtime_error("the file cannot be read");
        }
        const nlohmann::ordered_json json = Runtime::ParseJson(text.str());
        if (!json.is_array()) {
            throw std::runtime_error("not a list of records");
        }
        std::vector<GameEventDescriptor> log;
        // All or nothing: one bad record throws, and those already read are dropped with the local
        // list.
        for (const nlohmann::ordered_json& record : json) {
            log.push_back(ReadRecord(record));
        }
        return log;
    } catch (const std::exception& error) {
        std::string setAside;
        // Moving the file can fail too; catching that here keeps the exception inside LoadLog, and
        // the warning then says "nowhere" with the reason.
        try {
            setAside = Engine::FileSystem::MoveAsUnreadable(fileName);
        } catch (const std::exception& moveError) {
            setAside = std::string("nowhere (") + moveError.what() + ")";
        }
        Runtime::Console::LogWarning("[GameEventLog] " + fileName + " is unreadable ("
                                     + error.what() + "); set aside as " + setAside
                                     + ", a new log begins");
        return {};
    }
}

std::string GameEventLog::ToFileText(const std::vector<GameEventDescriptor>& log) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const GameEventDescriptor& record : log) {
        list.push_back({{"_eventType", static_cast<std::int32_t>(record.eventType)},
                        {"_level", TextOrNull(record.level)},
                        {"_eventId", TextOrNull(record.eventId)},
                        {"_eventData", TextOrNull(record.eventData)}});
    }
    // dump throws on text that isn't valid UTF-8; OnDestroy calls this inside its try, so that is
    // logged as a failed write.
    return std::string(kByteOrderMark) + list.dump(2);
}

void GameEventLog::OnDestroy() {
    try {
        // If nothing has used the log yet, List() loads it here, so the rewrite keeps the earlier
        // records.
        Engine::ReplaceFileText(FileName(), ToFileText(List()));
    } catch (const std::exception& error) {
        Runtime::Console::LogError("[GameEventLog] " + FileName()
                                   + " cannot be written: " + error.what());
    }
    // Stands outside the try, so the base class's teardown runs even when the write has failed.
    PolymorphicComponentSingleton::OnDestroy();
}

}  // namespace Game
