#pragma once

// A data asset of input actions grouped in maps, with the control schemes its bindings belong
// to, read from JSON through the built-in resources or from a text:
//
//     {"name": "Actions", "maps": [{"name": "UI", "actions": [
//         {"name": "Back", "bindings": ["<Keyboard>/escape"]},
//         {"name": "Point", "type": "PassThrough", "expectedControlType": "Vector2"}],
//      "bindings": [{"path": "<Mouse>/position", "groups": "Mouse", "action": "Point"}]}],
//      "controlSchemes": [{"name": "Mouse", "bindingGroup": "Mouse",
//                          "devices": [{"devicePath": "<Mouse>", "isOptional": false}]}]}
//
// An action's bindings are its inline control paths, then the map's bindings that name it (by
// name or id), in their order. Its actions are created disabled; whoever uses one enables it.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/engine/input/input_action.h"
#include "platform/engine/input/input_binding.h"
#include "platform/engine/scriptable_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine::Input {

struct InputDeviceRequirement {
    std::string devicePath;
    bool isOptional = false;

    bool operator==(const InputDeviceRequirement&) const = default;

    template <class Self = InputDeviceRequirement>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("devicePath", &Self::devicePath),
                          Runtime::Field("isOptional", &Self::isOptional)};
    }
};

struct InputControlScheme {
    std::string name;
    std::string bindingGroup;
    std::vector<InputDeviceRequirement> devices;

    template <class Self = InputControlScheme>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("name", &Self::name),
                          Runtime::Field("bindingGroup", &Self::bindingGroup),
                          Runtime::Field("devices", &Self::devices)};
    }
};

// How data describes a map.
struct InputActionMapDefinition {
    std::string name;
    std::string id;
    std::vector<InputActionDefinition> actions;
    std::vector<InputBinding> bindings;

    template <class Self = InputActionMapDefinition>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("name", &Self::name), Runtime::Field("id", &Self::id),
                          Runtime::Field("actions", &Self::actions),
                          Runtime::Field("bindings", &Self::bindings)};
    }
};

class InputActionMap {
public:
    // A binding that names no control is an argument error.
    explicit InputActionMap(const InputActionMapDefinition& definition);

    const std::string& Name() const { return _name; }

    const std::string& Id() const { return _id; }

    const std::vector<std::shared_ptr<InputAction>>& Actions() const { return _actions; }

    // The action of that name or id, or null.
    std::shared_ptr<InputAction> FindAction(std::string_view nameOrId) const;

    // Every action of the map.
    void Enable();
    void Disable();
    // Every action is enabled.
    bool Enabled() const;

private:
    std::string _name;
    std::string _id;
    std::vector<std::shared_ptr<InputAction>> _actions;
};

class InputActionAsset final : public ScriptableObject {
public:
    InputActionAsset() = default;

    // From a JSON text; a bad document is an invalid-data error naming the member.
    static std::shared_ptr<InputActionAsset> FromJson(std::string_view json);

    template <class Self = InputActionAsset>
    static constexpr auto Fields() {
        return std::tuple{
            Runtime::Field("name", &Self::_name), Runtime::Field("version", &Self::_version),
            Runtime::Setter("maps", &Self::SetMaps),
            Runtime::Field("controlSchemes", &Self::_controlSchemes, Runtime::kReplace)};
    }

    const std::string& AssetName() const { return _name; }

    int Version() const { return _version; }

    const std::vector<InputActionMap>& Maps() const { return _maps; }

    // The map of that name or id, or null.
    const InputActionMap* FindActionMap(std::string_view nameOrId) const;

    // "<map>/<action>", or an action's name or id in any map (the first match); null, or with
    // `throwIfNotFound` an argument error, when there is none.
    std::shared_ptr<InputAction> FindAction(std::string_view path,
                                            bool throwIfNotFound = false) const;

    bool Contains(const InputAction& action) const;

    // The actions of every map, in order.
    std::vector<std::shared_ptr<InputAction>> Actions() const;

    const std::vector<InputControlScheme>& ControlSchemes() const { return _controlSchemes; }

    // The index of the scheme of that name, or none.
    std::optional<std::size_t> FindControlSchemeIndex(std::string_view name) const;

    void Enable();
    void Disable();

private:
    void SetMaps(std::vector<InputActionMapDefinition> definitions);

    std::string _name;
    int _version = 0;
    std::vector<InputActionMap> _maps;
    std::vector<InputControlScheme> _controlSchemes;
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

    template <class Self = InputActionReference>
    static constexpr auto Fields() {
        return std::tuple{
            Runtime::Field("asset", &Self::_asset),
            Runtime::Field("action", &Self::_action),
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
