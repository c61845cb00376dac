/*
 * Builds action maps from their data definitions and finds actions in them by name, id or
 * "map/action" path. An asset owns its maps, and each map shares ownership of its actions, so an
 * action handed out by a lookup can outlive the asset. Enabling or disabling a map or an asset
 * simply passes the call to each action in order. A reference stores only text and resolves it
 * through the asset at each call.
 */
#include "platform/engine/input/input_action_asset.h"

#include <algorithm>

#include "platform/engine/resources.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"

namespace Engine::Input {

namespace {

template <class Item>
bool HasNameOrId(const Item& item, std::string_view nameOrId) {
    // An empty search matches nothing; otherwise it would find the first item that has no id.
    return !nameOrId.empty() && (item.Name() == nameOrId || item.Id() == nameOrId);
}

}  // namespace

InputActionMap::InputActionMap(const InputActionMapDefinition& definition)
    : _name(definition.name)
    , _id(definition.id) {
    _actions.reserve(definition.actions.size());
    for (const InputActionDefinition& action : definition.actions) {
        std::vector<InputBinding> bindings;
        // Bindings keep the order of the data, which a composite needs, since its parts are
        // recognised by following it.
        for (const InputBinding& binding : definition.bindings) {
            // The id is compared only when there is one, or an action without an id would collect
            // each binding whose action is left empty.
            if (binding.action == action.name
                || (!action.id.empty() && binding.action == action.id)) {
                bindings.push_back(binding);
            }
        }
        _actions.push_back(std::make_shared<InputAction>(action, std::move(bindings)));
    }
}

std::shared_ptr<InputAction> InputActionMap::FindAction(std::string_view nameOrId) const {
    const auto found =
        std::find_if(_actions.begin(), _actions.end(),
                     [nameOrId](const auto& action) { return HasNameOrId(*action, nameOrId); });
    return found == _actions.end() ? nullptr : *found;
}

void InputActionMap::Enable() {
    for (const auto& action : _actions) {
        action->Enable();
    }
}

void InputActionMap::Disable() {
    for (const auto& action : _actions) {
        action->Disable();
    }
}

// A map without actions counts as disabled, and a single disabled action makes the whole map count
// as disabled.
bool InputActionMap::Enabled() const {
    return !_actions.empty()
           && std::all_of(_actions.begin(), _actions.end(),
                          [](const auto& action) { return action->Enabled(); });
}

std::shared_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view json) {
    auto asset = std::make_shared<InputActionAsset>();
    Runtime::PopulateFromJsonText(json, Runtime::RecordRef(*asset));
    return asset;
}

void InputActionAsset::SetMaps(std::vector<InputActionMapDefinition> definitions) {
    // The new maps are built apart: if a binding is refused with an exception, the asset keeps the
    // maps it had. The old maps' actions live on only where others still share them.
    std::vector<InputActionMap> maps;
    maps.reserve(definitions.size());
    for (const auto& definition : definitions) {
        maps.emplace_back(definition);
    }
    _maps = std::move(maps);
}

// The pointer leads into the asset's own list and must not be kept across SetMaps, which replaces
// that list.
const InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId) const {
    const auto map = std::find_if(_maps.begin(), _maps.end(), [nameOrId](const auto& each) {
        return HasNameOrId(each, nameOrId);
    });
    return map == _maps.end() ? nullptr : &*map;
}

std::shared_ptr<InputAction> InputActionAsset::FindAction(std::string_view path,
                                                          bool throwIfNotFound) const {
    std::shared_ptr<InputAction> found;
    // The path is cut at its first slash: "Player/Jump" looks for "Jump" in the map "Player" only.
    // Without a slash the maps are searched in order and the first match wins, so a name used in
    // two maps gives the earlier map's action.
    if (const auto slash = path.find('/'); slash != std::string_view::npos) {
        if (const InputActionMap* map = FindActionMap(path.substr(0, slash))) {
            found = map->FindAction(path.substr(slash + 1));
        }
    } else {
        for (const InputActionMap& map : _maps) {
            if ((found = map.FindAction(path))) {
                break;
            }
        }
    }
    if (!found && throwIfNotFound) {
        throw Runtime::ArgumentException(
            "No action '" + std::string(path) + "' in input actions '" + _name + "'.", "path");
    }
    return found;
}

// Compares identity, not names: an equal action built from the same data by another asset is not
// contained.
bool InputActionAsset::Contains(const InputAction& action) const {
    return std::any_of(_maps.begin(), _maps.end(), [&action](const InputActionMap& map) {
        return std::any_of(map.Actions().begin(), map.Actions().end(),
                           [&action](const auto& each) { return each.get() == &action; });
    });
}

std::vector<std::shared_ptr<InputAction>> InputActionAsset::Actions() const {
    std::vector<std::shared_ptr<InputAction>> actions;
    for (const InputActionMap& map : _maps) {
        actions.insert(actions.end(), map.Actions().begin(), map.Actions().end());
    }
    return actions;
}

std::optional<std::size_t> InputActionAsset::FindControlSchemeIndex(std::string_view name) const {
    for (std::size_t i = 0; i < _controlSchemes.size(); ++i) {
        if (_controlSchemes[i].name == name) {
            return i;
        }
    }
    return std::nullopt;
}

void InputActionAsset::Enable() {
    for (InputActionMap& map : _maps) {
        map.Enable();
    }
}

void InputActionAsset::Disable() {
    for (InputActionMap& map : _maps) {
        map.Disable();
    }
}

std::shared_ptr<InputAction> InputActionReference::Action() const {
    if (_action.find('/') == std::string::npos) {
        return nullptr;  // data names an action by its map and its name
    }
    const auto asset = Resources::Load<InputActionAsset>(_asset);
    // An asset that does not load gives null, like a reference without a slash.
    return asset ? asset->FindAction(_action) : nullptr;
}

}  // namespace Engine::Input
