#pragma once

// A list of products that forgets each product when it goes back to its factory. The collection
// holds its handler on each product it lists, so the handlers go with it.

#include <algorithm>
#include <vector>

#include "content/factories/base_factory_product.h"
#include "platform/engine/ref.h"
#include "platform/runtime/event.h"

template <class T>
class FactoryProductCollection {
public:
    FactoryProductCollection() = default;
    FactoryProductCollection(const FactoryProductCollection&) = delete;
    FactoryProductCollection& operator=(const FactoryProductCollection&) = delete;

    const std::vector<Engine::Ref<T>>& Products() const { return _products; }

    void Add(const Engine::Ref<T>& product) {
        _returned.push_back(product->ReturnedToFactory.Subscribe(
            this, &FactoryProductCollection::OnReturnedToFactory));
        _products.push_back(product);
    }

    void Remove(T& product) {
        const auto it = std::find_if(_products.begin(), _products.end(),
                                     [&](const auto& each) { return each.Get() == &product; });
        if (it != _products.end()) {
            const auto index = it - _products.begin();
            _products.erase(it);
            _returned.erase(_returned.begin() + index);
        }
    }

private:
    void OnReturnedToFactory(T& product) { Remove(product); }

    std::vector<Engine::Ref<T>> _products;
    // The handler on the product at the same index.
    std::vector<Runtime::ScopedSubscription> _returned;
};
