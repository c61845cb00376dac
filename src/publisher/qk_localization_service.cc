/*
 * Looks up messages by key in a list of language tables held in priority order, and fills numbered
 * placeholders. The tables come first from built-in resources, in the order of languages the
 * bridge reports, and can later be replaced as a whole by a remote set. Both loaders build a new
 * list aside and move it in at the end, so a failed parse of the remote data leaves the current
 * tables in use.
 */
#include "publisher/qk_localization_service.h"

#include <algorithm>
#include <exception>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/resources.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"
#include "publisher/quill_kit_bridge.h"

namespace QuillKitInternal {

namespace {

struct Table {
    std::string language;
    std::map<std::string, std::string> messages;
};

std::vector<Table>& Tables() {
    static std::vector<Table> tables;
    return tables;
}

// The tables are static and would otherwise outlive the game state they were loaded for.
RUNTIME_PROCESS_RESET(Game, [] { Tables().clear(); });

// The object's string members; other values are skipped.
std::map<std::string, std::string> Messages(const nlohmann::ordered_json& object) {
    std::map<std::string, std::string> messages;
    for (const auto& [key, text] : object.items()) {
        if (text.is_string()) {
            messages[key] = text.get<std::string>();
        }
    }
    return messages;
}

// Replaces {1} to {5} with the values at index 0 to 4. A placeholder without a value, or any other
// brace text such as {6}, stays as it is. Inserted values are not scanned again, so a value
// containing "{2}" appears literally.
std::string Expand(const std::string& text, const QKLocalizationService::Values& values) {
    std::string expanded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{' && i + 2 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '5'
            && text[i + 2] == '}') {
            if (const auto& value = values[static_cast<std::size_t>(text[i + 1] - '1')]) {
                expanded += *value;
                // Skips the digit and the closing brace; the loop's own step moves on from the
                // opening one.
                i += 2;
                continue;
            }
        }
        expanded.push_back(text[i]);
    }
    return expanded;
}

}  // namespace

void QKLocalizationService::LoadBuiltInTables() {
    std::vector<std::string> languages;
    try {
        const nlohmann::ordered_json listed =
            Runtime::ParseJson(QKBridgeManager::Ask<std::string>("getPrioritizedLanguages"));
        for (const auto& code : listed) {
            if (code.is_string()) {
                languages.push_back(code.get<std::string>());
            }
        }
    } catch (...) {
        QuillKitBridge::LogError(Runtime::ExceptionMessage(std::current_exception()));
    }
    if (languages.empty()) {
        Runtime::Console::Log("[QKLocalizationService] No prioritized languages provided.");
    }
    // English is the last resort: ["de"] becomes ["de", "en"]. The match is exact, so a list with
    // "en-US" gets "en" as well, and a failed request leaves "en" alone.
    if (std::find(languages.begin(), languages.end(), "en") == languages.end()) {
        languages.push_back("en");
    }
    std::vector<Table> tables;
    for (const std::string& language : languages) {
        const std::optional<std::string> text =
            Engine::Resources::LoadText(kTablePrefix + language);
        if (!text) {
            Runtime::Console::LogWarning("[QKLocalizationService] No built-in table for '"
                                         + language + "'.");
            continue;
        }
        // Caught per language, so one broken table is logged and the others still load.
        try {
            tables.push_back({language, Messages(Runtime::ParseJson(*text))});
        } catch (...) {
            QuillKitBridge::LogError(Runtime::ExceptionMessage(std::current_exception()));
        }
    }
    // Unlike a remote update, this raises no TablesReplaced.
    Tables() = std::move(tables);
}

void QKLocalizationService::OnLocalizationsUpdated(const std::string& data) {
    try {
        const nlohmann::ordered_json remote = Runtime::ParseJson(data);
        if (!remote.is_object()) {
            throw Runtime::InvalidDataException("the localizations are no object");
        }
        // The parsed object keeps the order of its text, so the order of languages in the data
        // becomes the lookup priority. Entries that are no objects are skipped.
        std::vector<Table> tables;
        for (const auto& [language, messages] : remote.items()) {
            if (messages.is_object()) {
                tables.push_back({language, Messages(messages)});
            }
        }
        Tables() = std::move(tables);
        // Raised after the swap, so listeners that look up a key already get the new texts.
        TablesReplaced().Raise();
    } catch (...) {
        QuillKitBridge::LogError("[QKLocalizationService] "
                                 + Runtime::ExceptionMessage(std::current_exception()));
    }
}

Runtime::Event<>& QKLocalizationService::TablesReplaced() {
    static Runtime::Event<> replaced;
    return replaced;
}

bool QKLocalizationService::HasLocalizedMessage(const std::string& key) {
    for (const Table& table : Tables()) {
        if (table.messages.contains(key)) {
            return true;
        }
    }
    return false;
}

std::pair<std::string, bool> QKLocalizationService::GetLocalizedTuple(const std::string& key,
                                                                      const Values& values) {
    // A key found in no table comes back as its own text with false; one whose texts are all empty
    // comes back with true, at the end.
    if (!HasLocalizedMessage(key)) {
        Runtime::Console::Log("[QKLocalizationService] Key '" + key + "' not found.");
        return {key, false};
    }
    for (const Table& table : Tables()) {
        const auto found = table.messages.find(key);
        // An empty text counts as missing, so the next language gets its chance.
        if (found != table.messages.end() && !found->second.empty()) {
            // The flag tells whether the text is English, regional codes such as "en-GB" included.
            return {Expand(found->second, values), table.language.starts_with("en")};
        }
    }
    Runtime::Console::LogWarning("[QKLocalizationService] Key '" + key + "' has only empty texts.");
    return {key, true};
}

}  // namespace QuillKitInternal
