/*
 * Turns an asset name into a new condition or action: the name gives a file, its JSON gives a type
 * name, and the reader registered under that name builds the object from the fields. Conditions
 * and actions have separate registries, so a type must be registered for the right kind before an
 * asset of it is loaded.
 */
#include "settings/scriptable_logic_assets.h"

#include <map>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/resources.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "settings/plain_asset_name.h"

namespace Game {

namespace {

constexpr std::string_view kFolder = "ScriptableLogic";

template <class Reader>
using Readers = std::map<std::string, Reader, std::less<>>;

Readers<ScriptableConditionReader>& ConditionReaders() {
    // Created on first use, so a registration made during static initialization of another source
    // file already finds a constructed map.
    static Readers<ScriptableConditionReader> readers;
    return readers;
}

Readers<ScriptableActionReader>& ActionReaders() {
    static Readers<ScriptableActionReader> readers;
    return readers;
}

// The asset of the name read by the reader its type registered in `readers`; `kind` names the
// asset's kind in the errors.
template <class Reader>
typename Reader::result_type
LoadScriptableLogic(std::string_view name, const Readers<Reader>& readers, std::string_view kind) {
    // Checked before a path is built, so a name like "../Outside" cannot leave the folder. Unlike
    // the later failures, this one is not logged.
    if (!IsPlainAssetName(name)) {
        return nullptr;
    }
    const std::string path = std::string(kFolder) + "/" + std::string(name);
    const std::string what = "The scripted " + std::string(kind) + " '" + path + "'";
    const std::optional<std::string> text = Engine::Resources::LoadText(path);
    if (!text) {
        Runtime::Console::LogError(what + " is missing.");
        return nullptr;
    }
    try {
        const nlohmann::ordered_json asset = Runtime::ParseJson(*text);
        const auto type = asset.find("type");
        // The string check comes first because get would throw on another JSON type; {"type": 3}
        // is thus reported as an unknown type, not as unreadable.
        const auto reader = type != asset.end() && type->is_string()
                                ? readers.find(type->get<std::string>())
                                : readers.end();
        if (reader == readers.end()) {
            Runtime::Console::LogError(what + " is of no known type.");
            return nullptr;
        }
        const auto fields = asset.find("fields");
        // Without fields the reader gets an empty object and members keep their defaults. The text
        // is a temporary that ends with this statement, so a reader must not keep the view.
        return reader->second(fields != asset.end() ? fields->dump() : "{}");
    } catch (...) {
        // Exceptions of the reader land here as well as parse errors.
        Runtime::Console::LogError(
            what + " cannot be read: " + Runtime::ExceptionMessage(std::current_exception()));
        return nullptr;
    }
}

}  // namespace

void RegisterScriptableConditionType(std::string typeName, ScriptableConditionReader reader) {
    // A repeated name replaces the earlier reader, so registering again, as a test fixture does
    // for each test, is allowed.
    ConditionReaders().insert_or_assign(std::move(typeName), std::move(reader));
}

void RegisterScriptableActionType(std::string typeName, ScriptableActionReader reader) {
    ActionReaders().insert_or_assign(std::move(typeName), std::move(reader));
}

std::shared_ptr<ScriptableCondition> LoadScriptableCondition(std::string_view name) {
    return LoadScriptableLogic(name, ConditionReaders(), "condition");
}

std::shared_ptr<ScriptableAction> LoadScriptableAction(std::string_view name) {
    return LoadScriptableLogic(name, ActionReaders(), "action");
}

}  // namespace Game
