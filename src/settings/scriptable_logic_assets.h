#pragma once

// The built-in scripted conditions and actions that settings name: the file
// "ScriptableLogic/<name>" of the built-in resources holds {"type": "<type name>", "fields":
// {...}}, a type that the area which defines the condition or action registers. A name that is
// no plain file name gives none; so do a missing or unreadable file and a type nobody registered
// (for that kind), which are logged as errors.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/scriptable_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/json_codec.h"
#include "settings/scriptable_condition.h"

namespace Game {

using ScriptableConditionReader =
    std::function<std::shared_ptr<ScriptableCondition>(std::string_view fieldsJson)>;
using ScriptableActionReader =
    std::function<std::shared_ptr<ScriptableAction>(std::string_view fieldsJson)>;

void RegisterScriptableConditionType(std::string typeName, ScriptableConditionReader reader);
void RegisterScriptableActionType(std::string typeName, ScriptableActionReader reader);

// A reader of `fieldsJson` into a new T.
template <class T>
auto ScriptableLogicReader() {
    return [](std::string_view fieldsJson) {
        auto asset = Engine::ScriptableObject::CreateInstance<T>();
        Runtime::PopulateFromJsonText(fieldsJson, Runtime::RecordRef(*asset));
        return asset;
    };
}

template <class T>
void RegisterScriptableConditionType(std::string typeName) {
    RegisterScriptableConditionType(std::move(typeName), ScriptableLogicReader<T>());
}

template <class T>
void RegisterScriptableActionType(std::string typeName) {
    RegisterScriptableActionType(std::move(typeName), ScriptableLogicReader<T>());
}

// A new condition read from the built-in asset of the name; null without one.
[[nodiscard]] std::shared_ptr<ScriptableCondition> LoadScriptableCondition(std::string_view name);

// A new action read from the built-in asset of the name; null without one.
[[nodiscard]] std::shared_ptr<ScriptableAction> LoadScriptableAction(std::string_view name);

}  // namespace Game
