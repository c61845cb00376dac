#pragma once

// The shared base of every factory: a scene component, one per concrete factory class, reached
// through its static Instance (the first factory of the class found in the loaded scenes,
// inactive ones included, kept while it lives). It keeps the products handed out and the pool
// type; its subclasses add the templates and the pool.
//
//     class EmojiFactory final : public Factory<EmojiFactory, Emoji> {};
//
// The factory's lists hold handles, so a product destroyed by other means reads as dead and is
// never handed out again. Main thread only.

#include <algorithm>
#include <functional>
#include <span>
#include <unordered_map>
#include <vector>

#include "content/factories/base_factory_product.h"
#include "content/factories/factory_pool_type.h"
#include "extensions/core/engine_classes_extensions.h"
#include "host/framework/live_singleton.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/event.h"
#include "platform/runtime/exception.h"

class IBaseFactory {
public:
    virtual ~IBaseFactory() = default;

    // Destroy() on every product in use, newest first.
    virtual void ReturnAllProducts() = 0;
    // The template inventory: fills the factory's templates from candidate products, reporting
    // missing and duplicated ones as errors.
    virtual void UpdateFactoryProducts(std::span<IBaseFactoryProduct* const> products) = 0;
    virtual void
    ProcessFactoryProducts(const std::function<void(IBaseFactoryProduct*)>& action) = 0;
};

namespace FactoryDetail {

template <class T>
Engine::Ref<T> FindIncludingInactive() {
    return Engine::FindAnyObjectByType<T>(Engine::FindObjectsInactive::Include);
}

// Takes the first pooled product that `matches` out of `pool`, dropping the dead entries met
// on the way; activates it and moves it under `parent`, keeping its world pose (its enable hook
// runs under its old parent). An unset handle when none matches.
template <class TProduct, class Match>
Engine::Ref<TProduct> TakeFromPool(std::vector<Engine::Ref<TProduct>>& pool, const Match& matches,
                                   Engine::Transform& parent) {
    for (auto it = pool.begin(); it != pool.end();) {
        if (!*it || !(*it)->SceneObject()) {
            it = pool.erase(it);
            continue;
        }
        if (matches(**it)) {
            Engine::Ref<TProduct> product = *it;
            pool.erase(it);
            product->SceneObject()->SetActive(true);
            product->Transform().SetParent(&parent);
            return product;
        }
        ++it;
    }
    return {};
}

}  // namespace FactoryDetail

template <class TFactory, class TProduct>
class FactoryBase
    : public Loomwork::Detail::LiveSingleton<TFactory, Engine::Behaviour,
                                             &FactoryDetail::FindIncludingInactive<TFactory>>,
      public IBaseFactory {
public:
    // The products handed out and not yet returned, in the order they were handed out.
    const std::vector<Engine::Ref<TProduct>>& ActiveProducts() const { return _activeProducts; }

    // Pooled products listed by an Unloadable factory.
    const std::vector<Engine::Ref<TProduct>>& ProductsToUnload() const { return _productsToUnload; }

    void SetPoolType(FactoryPoolType type) { _pullType = type; }

    void ReturnAllProducts() override {
        for (auto i = _activeProducts.size(); i-- > 0;) {
            if (i < _activeProducts.size()) {
                Engine::Ref<TProduct> product = _activeProducts[i];
                static_cast<IBaseFactoryProduct&>(*product).Destroy();
            }
        }
    }

protected:
    bool DontUsePool() const { return _pullType == FactoryPoolType::Disabled; }

    void AddProduct(const Engine::Ref<TProduct>& product) {
        _activeProducts.push_back(product);
        if (_pullType == FactoryPoolType::Unloadable) {
            RemoveFirst(_productsToUnload, product.Get());
        }
    }

    void RemoveProduct(TProduct& product) {
        RemoveFirst(_activeProducts, &product);
        if (_pullType == FactoryPoolType::Unloadable) {
            _productsToUnload.push_back(Engine::Ref<TProduct>::From(&product));
        }
    }

    // A copy of the template under `parent` with the template's local pose; listed and
    // subscribed by the caller.
    Engine::Ref<TProduct> CreateProduct(const Engine::Ref<TProduct>& original,
                                        Engine::Transform& parent) {
        if (!original) {
            throw Runtime::ArgumentNullException("original");
        }
        return Tarn::Extensions::EngineClassesExtensions::Instantiate(*original, &parent);
    }

    // Lists the product as in use and subscribes the factory's return handler to it.
    template <class Owner, class Returned>
    Engine::Ref<TProduct> HandOut(Engine::Ref<TProduct> product, Owner* owner,
                                  void (Owner::*onReturned)(Returned&)) {
        _returnHandlers[product.Get()] = product->ReturnedToFactory.Subscribe(owner, onReturned);
        AddProduct(product);
        return product;
    }

    // The return protocol: the product leaves the list in use and is unsubscribed; without a
    // pool its object is destroyed, otherwise it is deactivated where it is and appended to
    // `pool`.
    void TakeBack(TProduct& product, std::vector<Engine::Ref<TProduct>>& pool) {
        RemoveProduct(product);
        _returnHandlers.erase(&product);
        if (DontUsePool()) {
            DestroyProduct(product);
            return;
        }
        product.SceneObject()->SetActive(false);
        pool.push_back(Engine::Ref<TProduct>::From(&product));
    }

    // The product's object goes at the end of the frame.
    static void DestroyProduct(TProduct& product) {
        Engine::Object::Destroy(product.SceneObject().Get());
    }

    // `parent`, or the factory's own node when it is absent or destroyed.
    Engine::Transform& ParentOrSelf(Engine::Transform* parent) {
        if (parent == nullptr || !parent->SceneObject()) {
            return this->Transform();
        }
        return *parent;
    }

    // Releases the products in use: they stay as they are, and their Destroy reaches no factory.
    void OnDestroy() override {
        _returnHandlers.clear();
        FactoryBase::LiveSingleton::OnDestroy();
    }

private:
    static void RemoveFirst(std::vector<Engine::Ref<TProduct>>& products, const TProduct* product) {
        const auto it = std::find_if(products.begin(), products.end(),
                                     [&](const auto& each) { return each.Get() == product; });
        if (it != products.end()) {
            products.erase(it);
        }
    }

    FactoryPoolType _pullType = FactoryPoolType::Default;
    std::vector<Engine::Ref<TProduct>> _activeProducts;
    std::vector<Engine::Ref<TProduct>> _productsToUnload;
    // The factory's return handler on each product handed out, until it comes back.
    std::unordered_map<const TProduct*, Runtime::ScopedSubscription> _returnHandlers;
};
