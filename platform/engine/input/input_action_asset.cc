#include "platform/engine/input/input_action_asset.h"

#include <algorithm>

#include "platform/engine/resources.h"

namespace Engine::Input {

std::shared_ptr<InputAction> InputActionMap::FindAction(std::string_view name) const {
    const auto found = std::find_if(_actions.begin(), _actions.end(),
                                    [name](const auto& action) { return action->Name() == name; });
    return found == _actions.end() ? nullptr : *found;
}

void InputActionMap::SetActions(std::vector<InputActionDefinition> definitions) {
    std::vector<std::shared_ptr<InputAction>> actions;
    actions.reserve(definitions.size());
    for (auto& definition : definitions) {
        actions.push_back(std::make_shared<InputAction>(std::move(definition.name),
                                                        std::move(definition.bindings)));
    }
    _actions = std::move(actions);
}

std::shared_ptr<InputAction> InputActionAsset::FindAction(std::string_view path) const {
    const auto slash = path.find('/');
    if (slash == std::string_view::npos) {
        return nullptr;
    }
    const std::string_view mapName = path.substr(0, slash);
    const auto map = std::find_if(_maps.begin(), _maps.end(),
                                  [mapName](const auto& each) { return each.Name() == mapName; });
    return map == _maps.end() ? nullptr : map->FindAction(path.substr(slash + 1));
}

std::shared_ptr<InputAction> InputActionReference::Action() const {
    const auto asset = Resources::Load<InputActionAsset>(_asset);
    return asset ? asset->FindAction(_action) : nullptr;
}

}  // namespace Engine::Input
