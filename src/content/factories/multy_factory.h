#pragma once

// A factory of several templates: Create draws one uniformly (from the engine's random source)
// and hands out a pooled product of that template, or a new copy of it, whose Index names the
// template. Pooling and returns work as in Factory, with one pool per template.

#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "content/factories/base_factory_product.h"
#include "content/factories/factory_base.h"
#include "platform/engine/random.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/type_info.h"

template <class TFactory, std::derived_from<MultyFactoryProduct> TProduct>
class MultyFactory : public FactoryBase<TFactory, TProduct> {
public:
    void SetTemplates(std::vector<Engine::Ref<TProduct>> templates) {
        _templates = std::move(templates);
    }

    // Under `parent`, or under the factory when it is absent. No templates: an out-of-range error.
    Engine::Ref<TProduct> Create(Engine::Transform* parent = nullptr) {
        Engine::Transform& under = this->ParentOrSelf(parent);
        const int count = static_cast<int>(_templates.size());
        const int index = count == 0 ? 0 : Engine::Random::Range(0, count);
        if (index >= count) {
            throw Runtime::ArgumentOutOfRangeException("index");
        }
        Engine::Ref<TProduct> product;
        if (!this->DontUsePool()) {
            product = FactoryDetail::TakeFromPool(
                _pool[index], [](const TProduct&) { return true; }, under);
        }
        if (!product) {
            product = this->CreateProduct(_templates[static_cast<std::size_t>(index)], under);
            product->SetIndex(index);
        }
        return this->HandOut(std::move(product), this, &MultyFactory::OnReturnedToFactory);
    }

    // The templates become the candidates that are TProducts, in order (duplicated indices are
    // reported and kept).
    void UpdateFactoryProducts(std::span<IBaseFactoryProduct* const> products) override {
        _templates.clear();
        std::unordered_set<int> indices;
        for (IBaseFactoryProduct* candidate : products) {
            if (auto* product = dynamic_cast<TProduct*>(candidate)) {
                if (!indices.insert(product->Index()).second) {
                    Runtime::Console::LogError(
                        "Template " + product->SceneObject()->Name() + " index duplication for "
                        + std::string(Runtime::TypeOf<TProduct>()->FullName()) + " factory.");
                }
                _templates.push_back(Engine::Ref<TProduct>::From(product));
            }
        }
    }

    void ProcessFactoryProducts(const std::function<void(IBaseFactoryProduct*)>& action) override {
        for (const auto& each : _templates) {
            action(each.Get());
        }
    }

private:
    void OnReturnedToFactory(MultyFactoryProduct& returned) {
        auto& product = static_cast<TProduct&>(returned);
        this->TakeBack(product, _pool[product.Index()]);
    }

    std::vector<Engine::Ref<TProduct>> _templates;
    std::map<int, std::vector<Engine::Ref<TProduct>>> _pool;
};
