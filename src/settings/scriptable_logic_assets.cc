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

std::map<std::string, ScriptableConditionReader, std::less<>>& Readers() {
    static std::map<std::string, ScriptableConditionReader, std::less<>> readers;
    return readers;
}

}  // namespace

void RegisterScriptableConditionType(std::string typeName, ScriptableConditionReader reader) {
    Readers().insert_or_assign(std::move(typeName), std::move(reader));
}

std::shared_ptr<ScriptableCondition> LoadScriptableCondition(std::string_view name) {
    if (!IsPlainAssetName(name)) {
        return nullptr;
    }
    const std::string path = std::string(kFolder) + "/" + std::string(name);
    const std::optional<std::string> text = Engine::Resources::LoadText(path);
    if (!text) {
        Runtime::Console::LogError("The scripted condition '" + path + "' is missing.");
        return nullptr;
    }
    try {
        const nlohmann::ordered_json asset = Runtime::ParseJson(*text);
        const auto type = asset.find("type");
        const auto reader = type != asset.end() && type->is_string()
                                ? Readers().find(type->get<std::string>())
                                : Readers().end();
        if (reader == Readers().end()) {
            Runtime::Console::LogError("The scripted condition '" + path
                                       + "' is of no known type.");
            return nullptr;
        }
        const auto fields = asset.find("fields");
        return reader->second(fields != asset.end() ? fields->dump() : "{}");
    } catch (...) {
        Runtime::Console::LogError("The scripted condition '" + path + "' cannot be read: "
                                   + Runtime::ExceptionMessage(std::current_exception()));
        return nullptr;
    }
}

}  // namespace Game
