#pragma once

// Scene components that return every product of a group of factories at once, entry points for
// scene bindings. FactoryManager groups the factories on its own object (found on creation);
// FactorySet those on its object and its active descendants, in hierarchy order, collected on
// first use and kept. Factories destroyed since are skipped.

#include <vector>

#include "content/factories/factory_base.h"
#include "host/framework/singleton.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/type_info.h"

namespace FactoryDetail {

// ReturnAllProducts on each live factory of the list.
void ReturnAllProducts(const std::vector<Engine::Ref<Engine::Component>>& factories);

}  // namespace FactoryDetail

class FactoryManager final : public Loomwork::Singleton<FactoryManager> {
public:
    void ReturnAllProducts() const { FactoryDetail::ReturnAllProducts(_factories); }

protected:
    void Awake() override;

private:
    std::vector<Engine::Ref<Engine::Component>> _factories;
};

RUNTIME_TYPE_NAME(FactoryManager, "FactoryManager")

class FactorySet final : public Loomwork::Singleton<FactorySet> {
public:
    const std::vector<Engine::Ref<Engine::Component>>& Factories();

    void ReturnAllProducts() { FactoryDetail::ReturnAllProducts(Factories()); }

private:
    std::vector<Engine::Ref<Engine::Component>> _factories;
    bool _collected = false;
};

RUNTIME_TYPE_NAME(FactorySet, "FactorySet")
