#pragma once

// The base of a scene component reached as a process-wide instance that may be of a type derived
// from the declared one (PolymorphicComponentSingleton<HudManager> may hold a derived HUD).
// Unlike Singleton<T>, the cache uses the plain test: once set, it is kept until the cached
// component's destroy hook (or Destroy()) empties it.
//
//     auto log = PolymorphicComponentSingleton<GameEventLog>::GetInstance();  // found or created
//
// Getters are generic over TInstance (T or derived, T by default) and return the cached object
// seen as a TInstance, or an unset handle when it is of another type; see also
// PolymorphicEngineCache. A failed assertion leaves the cache as it was. Main thread only.

#include <concepts>
#include <string>
#include <type_traits>

#include "host/framework/polymorphic_engine_cache.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/prefab.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

template <class T>
class PolymorphicComponentSingleton : public Engine::Behaviour,
                                      public Detail::PolymorphicEngineCache<T, Engine::Behaviour> {
    using Cache = Detail::PolymorphicEngineCache<T, Engine::Behaviour>;

public:
    using Cache::GetInstance;

    // When the cache is empty: any active TInstance in the loaded scenes; when there is none and
    // `allowCreate` is set, a new TInstance on a new scene object named after TInstance's simple
    // name, kept across scene loads. Asserted with the live test, then cached.
    template <class TInstance = T>
    static Engine::Ref<TInstance> GetInstance(bool allowCreate = true, bool allowNull = false) {
        if (!Cache::_instance.IsSet()) {
            auto found = Engine::FindAnyObjectByType<TInstance>();
            if (!found && allowCreate) {
                found = Create<TInstance>();
            }
            PolymorphicSingletonUtils::AssertEngineInstanceExists(found, allowNull);
            Cache::Store(found);
        }
        return Cache::template Cached<TInstance>();
    }

    // When the cache is empty: any active TInstance in the loaded scenes, asserted with the live
    // test, then cached.
    template <class TInstance = T>
    static Engine::Ref<TInstance> GetInstanceOnScene(bool allowNull = false) {
        return GetInstance<TInstance>(false, allowNull);
    }

    // When the cache is empty: a copy of the prefab at `resourcesPath` (prefab.h) whose root is a
    // TInstance, asserted with the live test, then cached. Without such a prefab nothing is
    // copied and the cache stays empty (allowed by `allowNull`); a copy whose root turns out to
    // be no TInstance is destroyed again.
    template <class TInstance = T>
    static Engine::Ref<TInstance> GetInstanceFromResources(const std::string& resourcesPath,
                                                           bool allowNull = false) {
        if (!Cache::_instance.IsSet()) {
            Engine::Ref<TInstance> copy;
            if (auto prefab = Engine::Prefab::Find(resourcesPath)) {
                Engine::Ref<Engine::SceneObject> root = prefab->Instantiate();
                copy = root->template GetComponent<TInstance>();
                if (!copy) {
                    Engine::Object::Destroy(root.Get());
                }
            }
            PolymorphicSingletonUtils::AssertEngineInstanceExists(copy, allowNull);
            Cache::Store(copy);
        }
        return Cache::template Cached<TInstance>();
    }

    // When this component is the cached one: empties the cache and destroys its scene object.
    void Destroy() {
        if (Cache::_instance.Get() == this) {
            Cache::Forget(this);
            Engine::Object::Destroy(SceneObject().Get());
        }
    }

protected:
    PolymorphicComponentSingleton() = default;

    void OnDestroy() override { Cache::Forget(this); }

private:
    template <class TInstance>
    static Engine::Ref<TInstance> Create() {
        if constexpr (std::default_initializable<TInstance> && !std::is_abstract_v<TInstance>) {
            auto object =
                Engine::SceneObject::Create(std::string(Runtime::TypeOf<TInstance>()->Name()));
            auto created = object->template AddComponent<TInstance>();
            Engine::Object::DontDestroyOnLoad(object.Get());
            return created;
        } else {
            return {};
        }
    }
};

}  // namespace Loomwork
