#pragma once

// A data asset of input actions grouped in maps, read from JSON through the built-in resources:
//
//     {"maps": [{"name": "UI", "actions": [
//         {"name": "Back", "bindings": ["<Keyboard>/escape", "<Gamepad>/buttonEast"]}]}]}
//
// Its actions are created disabled; whoever uses one enables it.

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/engine/input/input_action.h"
#include "platform/engine/scriptable_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine::Input {

// How data describes an action.
struct InputActionDefinition {
    std::string name;
    std::vector<std::string> bindings;

    static constexpr auto Fields() {
        return std::tuple{
            Runtime::Field("name", &InputActionDefinition::name),
            Runtime::Field("bindings", &InputActionDefinition::bindings),
        };
    }
};

class InputActionMap {
public:
    static constexpr auto Fields() {
        return std::tuple{
            Runtime::Field("name", &InputActionMap::_name),
            Runtime::Setter("actions", &InputActionMap::SetActions),
        };
    }

    const std::string& Name() const { return _name; }

    const std::vector<std::shared_ptr<InputAction>>& Actions() const { return _actions; }

    // The action of that name, or null.
    std::shared_ptr<InputAction> FindAction(std::string_view name) const;

    // New actions in place of the map's; a binding that names no control is an argument error.
    void SetActions(std::vector<InputActionDefinition> definitions);

private:
    std::string _name;
    std::vector<std::shared_ptr<InputAction>> _actions;
};

class InputActionAsset final : public ScriptableObject {
public:
    InputActionAsset() = default;

    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("maps", &InputActionAsset::_maps, Runtime::kReplace)};
    }

    const std::vector<InputActionMap>& Maps() const { return _maps; }

    // The action named "<map>/<action>", or null.
    std::shared_ptr<InputAction> FindAction(std::string_view path) const;

private:
    std::vector<InputActionMap> _maps;
};

RUNTIME_TYPE_NAME(InputActionAsset, "Engine.Input.InputActionAsset")

// One action of an asset of the built-in resources, named by the asset's path and the action's
// "<map>/<action>" path, as data refers to it:
//
//     {"asset": "Input/FrameworkInput", "action": "UI/Back"}
class InputActionReference {
public:
    InputActionReference() = default;

    InputActionReference(std::string asset, std::string action)
        : _asset(std::move(asset))
        , _action(std::move(action)) {}

    static constexpr auto Fields() {
        return std::tuple{
            Runtime::Field("asset", &InputActionReference::_asset),
            Runtime::Field("action", &InputActionReference::_action),
        };
    }

    // The action, from the asset loaded through the built-in resources; null when the asset or
    // the action is missing.
    std::shared_ptr<InputAction> Action() const;

private:
    std::string _asset;
    std::string _action;
};

}  // namespace Engine::Input
