#pragma once

// A factory of one template. Create hands out the product returned longest ago, or a new copy
// of the template when none waits (always a new copy with FactoryPoolType::Disabled); a product
// that comes back is deactivated where it is and pooled, or destroyed with Disabled.

#include <string>
#include <vector>

#include "content/factories/base_factory_product.h"
#include "content/factories/factory_base.h"
#include "platform/runtime/console.h"
#include "platform/runtime/type_info.h"

template <class TFactory, std::derived_from<FactoryProduct> TProduct>
class Factory : public FactoryBase<TFactory, TProduct> {
public:
    const Engine::Ref<TProduct>& Template() const { return _template; }

    void SetTemplate(Engine::Ref<TProduct> original) { _template = std::move(original); }

    // Under `parent`, or under the factory when it is absent.
    Engine::Ref<TProduct> Create(Engine::Transform* parent = nullptr) {
        Engine::Transform& under = this->ParentOrSelf(parent);
        Engine::Ref<TProduct> product;
        if (!this->DontUsePool()) {
            product = FactoryDetail::TakeFromPool(
                _pool, [](const TProduct&) { return true; }, under);
        }
        if (!product) {
            product = this->CreateProduct(_template, under);
        }
        return this->HandOut(std::move(product), this, &Factory::OnReturnedToFactory);
    }

    // The template becomes the last product of the candidates (others are reported).
    void UpdateFactoryProducts(std::span<IBaseFactoryProduct* const> products) override {
        std::vector<std::string> names;
        for (IBaseFactoryProduct* candidate : products) {
            if (auto* product = dynamic_cast<TProduct*>(candidate)) {
                _template = Engine::Ref<TProduct>::From(product);
                names.push_back(product->SceneObject()->Name());
            }
        }
        const std::string type(Runtime::TypeOf<TProduct>()->FullName());
        if (names.empty()) {
            Runtime::Console::LogError("Have no templates for " + type + " factory.");
        } else if (names.size() > 1) {
            std::string joined;
            for (const auto& name : names) {
                joined += (joined.empty() ? "" : ", ") + name;
            }
            Runtime::Console::LogError("Have several templates for " + type
                                       + " factory: " + joined);
        }
    }

    void ProcessFactoryProducts(const std::function<void(IBaseFactoryProduct*)>& action) override {
        action(_template.Get());
    }

private:
    void OnReturnedToFactory(FactoryProduct& returned) {
        auto& product = static_cast<TProduct&>(returned);
        this->TakeBack(product, _pool);
    }

    Engine::Ref<TProduct> _template;
    std::vector<Engine::Ref<TProduct>> _pool;
};
