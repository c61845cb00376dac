#pragma once

// Products: scene components on the root of an object that a factory spawns. Users end a
// product's use with Destroy (or DestroyWithDelay), never by destroying its object: Destroy
// kills the product's tweens and raises ReturnedToFactory, and the factory that made it, which
// listens, pools or destroys it.
//
//     auto emoji = EmojiFactory::Instance()->Create(parent);
//     ...
//     emoji->DestroyWithDelay(2, false);

#include <type_traits>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace FactoryProductDetail {

// Kills, without completing, the tweens on `target` and those whose id is the object `identity`:
// out of line, so that the products' users do not read the tween engine.
void KillTweens(const void* target, const void* identity);

}  // namespace FactoryProductDetail

class IBaseFactoryProduct {
public:
    virtual ~IBaseFactoryProduct() = default;

    // Ends the product's use: back to its factory.
    virtual void Destroy() = 0;
    virtual Engine::Ref<Engine::SceneObject> sceneObject() const = 0;
};

// `T` is the product class itself. `TBehaviour` is the behaviour class it derives from, for
// products that are also a kind of behaviour of their own (a pickup that zones track).
template <class T, class TBehaviour = Engine::Behaviour>
class BaseFactoryProduct : public TBehaviour, public IBaseFactoryProduct {
    static_assert(std::is_base_of_v<Engine::Behaviour, TBehaviour>);

public:
    // Raised by Destroy with the product; the factory that made the product subscribes while the
    // product is in use. Handlers subscribed by owner and function, as factories do, compare as
    // delegates do.
    Runtime::Event<T&> ReturnedToFactory;

    Engine::Ref<Engine::SceneObject> sceneObject() const override { return this->SceneObject(); }

    // Kills, without completing, the tweens whose target or id is this product, then raises
    // ReturnedToFactory when anyone listens; a product nobody listens to stays as it is.
    void Destroy() override {
        FactoryProductDetail::KillTweens(this, dynamic_cast<const void*>(this));
        if (!ReturnedToFactory.Empty()) {
            ReturnedToFactory.Raise(static_cast<T&>(*this));
        }
    }

    // Destroy after `delay` seconds of real (`realtime`) or scaled time, on a later frame even
    // for 0; at once when the object is inactive. The wait is lost when the object is
    // deactivated or destroyed first, so a product its factory took back early and pooled is
    // not returned again by an old delayed return.
    void DestroyWithDelay(float delay, bool realtime) {
        if (this->SceneObject()->ActiveInHierarchy()) {
            this->StartRoutine(DestroyWithDelayRoutine(delay, realtime));
        } else {
            Destroy();
        }
    }

protected:
    Engine::Routine DestroyWithDelayRoutine(float delay, bool realtime) {
        if (realtime) {
            co_yield Engine::WaitForSecondsRealtime{delay};
        } else {
            co_yield Engine::WaitForSeconds{delay};
        }
        Destroy();
    }
};

// The product of a Factory.
class FactoryProduct : public BaseFactoryProduct<FactoryProduct> {};

RUNTIME_TYPE_NAME(FactoryProduct, "FactoryProduct")

// The product of a MultyFactory, with the position of its template in the factory's list.
class MultyFactoryProduct : public BaseFactoryProduct<MultyFactoryProduct> {
public:
    int Index() const { return _index; }

    void SetIndex(int index) { _index = index; }

private:
    int _index = 0;
};

RUNTIME_TYPE_NAME(MultyFactoryProduct, "MultyFactoryProduct")
