#pragma once

#include <unordered_map>

#include "platform/runtime/type_info.h"

namespace Halden::Ioc {

// The types whose constructor call sites are being built in one resolution, so that a type
// needing itself, directly or through others, is reported with the path that leads back to it.
class CallSiteChain {
public:
    // Fails with an invalid-operation error naming the cycle when `type` is already in the chain.
    void Add(Runtime::TypeKey type);
    bool Remove(Runtime::TypeKey type);

private:
    int _order = 0;
    std::unordered_map<Runtime::TypeKey, int> _services;  // type -> order of addition
};

}  // namespace Halden::Ioc
