/*
 * Groups start-up actions by layer and counts them across all layers.
 */
#include "host/app_host/app_host_actions_collection.h"

namespace Halden::ApplicationHost {

void AppHostActionsCollection::Add(std::shared_ptr<IAppHostAction> action) {
    // Read before the move below, which leaves `action` null.
    AppHostLayer layer = action->Layer();
    _actions[layer].push_back(std::move(action));
    ++_count;
}

const AppHostActionsCollection::Actions*
AppHostActionsCollection::GetActions(AppHostLayer layer) const {
    // Unlike operator[], find adds no empty list for a layer without actions.
    auto it = _actions.find(layer);
    return it == _actions.end() ? nullptr : &it->second;
}

void AppHostActionsCollection::Clear() {
    _actions.clear();
    _count = 0;
}

}  // namespace Halden::ApplicationHost
