#pragma once

// A list of products that forgets each product when it goes back to its factory. The collection
// takes its handler off the products it still lists when it goes away.

#include <algorithm>
#include <vector>

#include "content/factories/base_factory_product.h"
#include "platform/engine/ref.h"

template <class T>
class FactoryProductCollection {
public:
    FactoryProductCollection() = default;
    FactoryProductCollection(const FactoryProductCollection&) = delete;
    FactoryProductCollection& operator=(const FactoryProductCollection&) = delete;

    ~FactoryProductCollection() {
        for (const auto& product : _products) {
            product->ReturnedToFactory.Remove(this, &FactoryProductCollection::OnReturnedToFactory);
        }
    }

    const std::vector<Engine::Ref<T>>& Products() const { return _products; }

    void Add(const Engine::Ref<T>& product) {
        product->ReturnedToFactory.Add(this, &FactoryProductCollection::OnReturnedToFactory);
        _products.push_back(product);
    }

    void Remove(T& product) {
        product.ReturnedToFactory.Remove(this, &FactoryProductCollection::OnReturnedToFactory);
        const auto it = std::find_if(_products.begin(), _products.end(),
                                     [&](const auto& each) { return each.Get() == &product; });
        if (it != _products.end()) {
            _products.erase(it);
        }
    }

private:
    void OnReturnedToFactory(T& product) { Remove(product); }

    std::vector<Engine::Ref<T>> _products;
};
