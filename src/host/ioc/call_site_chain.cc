/*
 * Tracks the types under construction and turns a repeated one into an error that spells out the
 * path.
 */
#include "host/ioc/call_site_chain.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/exception.h"

namespace Halden::Ioc {

void CallSiteChain::Add(Runtime::TypeKey type) {
    if (_services.contains(type)) {
        std::vector<std::pair<int, Runtime::TypeKey>> path;
        for (const auto& [service, order] : _services) {
            path.emplace_back(order, service);
        }
        // The map has no order, so the path is sorted by order of addition. Adding A, B and A
        // again reports A -> B -> A.
        std::sort(path.begin(), path.end());

        std::string message = "A circular dependency was detected for the service of type '"
                              + type->FullName() + "'.\n";
        for (const auto& [order, service] : path) {
            message += service->FullName() + " ->\n";
        }
        message += type->FullName();
        throw Runtime::InvalidOperationException(std::move(message));
    }
    // The counter never goes back on removal, so later additions still sort last.
    _services.emplace(type, _order++);
}

bool CallSiteChain::Remove(Runtime::TypeKey type) {
    return _services.erase(type) > 0;
}

}  // namespace Halden::Ioc
