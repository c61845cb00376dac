#pragma once

// The built-in scripted conditions that settings name: the file "ScriptableLogic/<name>" of the
// built-in resources holds {"type": "<type name>", "fields": {...}}, a type that the area which
// defines the condition registers. A name that is no plain file name gives no condition; so do
// a missing or unreadable file and a type nobody registered, which are logged as errors.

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

void RegisterScriptableConditionType(std::string typeName, ScriptableConditionReader reader);

template <class T>
void RegisterScriptableConditionType(std::string typeName) {
    RegisterScriptableConditionType(
        std::move(typeName),
        [](std::string_view fieldsJson) -> std::shared_ptr<ScriptableCondition> {
            auto condition = Engine::ScriptableObject::CreateInstance<T>();
            Runtime::PopulateFromJsonText(fieldsJson, Runtime::RecordRef(*condition));
            return condition;
        });
}

// A new condition read from the built-in asset of the name; null without one.
[[nodiscard]] std::shared_ptr<ScriptableCondition> LoadScriptableCondition(std::string_view name);

}  // namespace Game
