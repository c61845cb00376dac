#pragma once

// A holder component for a settings asset reached as a process-wide instance that may be of a
// type derived from T (T derives Engine::ScriptableObject). The cache uses the plain test and is
// emptied only by the destroy hook, when the object destroyed is the cached asset.
//
// Getters are generic over TInstance (T or derived, T by default) and return the cached asset
// seen as a TInstance, or an unset handle when it is of another type; see also
// PolymorphicEngineCache. A failed assertion leaves the cache as it was. Main thread only.

#include <concepts>
#include <string>
#include <type_traits>

#include "host/framework/polymorphic_engine_cache.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/resources.h"
#include "platform/engine/scriptable_object.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

template <class T>
class PolymorphicScriptableSingleton
    : public Engine::Behaviour,
      public Detail::PolymorphicEngineCache<T, Engine::ScriptableObject> {
    using Cache = Detail::PolymorphicEngineCache<T, Engine::ScriptableObject>;

public:
    using Cache::GetInstance;

    // When the cache is empty: the built-in asset named after TInstance's simple name; when there
    // is none and `allowCreate` is set, a new empty TInstance in memory (saved nowhere). Asserted
    // with the live test, then cached.
    template <class TInstance = T>
    static Engine::Ref<TInstance> GetInstance(bool allowCreate = true, bool allowNull = false) {
        if (!Cache::_instance.IsSet()) {
            auto loaded = Engine::Resources::Load<TInstance>(
                std::string(Runtime::TypeOf<TInstance>()->Name()));
            if (!loaded && allowCreate) {
                loaded = Create<TInstance>();
            }
            PolymorphicSingletonUtils::AssertEngineInstanceExists(loaded, allowNull);
            Cache::Store(loaded);
        }
        return Cache::template Cached<TInstance>();
    }

    // When the cache is empty: the asset at `resourcesPath`, asserted with the live test, then
    // cached itself (no copy).
    template <class TInstance = T>
    static Engine::Ref<TInstance> GetInstanceFromResources(const std::string& resourcesPath,
                                                           bool allowNull = false) {
        if (!Cache::_instance.IsSet()) {
            auto loaded = Engine::Resources::Load<TInstance>(resourcesPath);
            PolymorphicSingletonUtils::AssertEngineInstanceExists(loaded, allowNull);
            Cache::Store(loaded);
        }
        return Cache::template Cached<TInstance>();
    }

protected:
    PolymorphicScriptableSingleton() = default;

    void OnDestroy() override { Cache::Forget(this); }

private:
    template <class TInstance>
    static Engine::Ref<TInstance> Create() {
        if constexpr (std::default_initializable<TInstance> && !std::is_abstract_v<TInstance>) {
            return Engine::Ref<TInstance>(Engine::ScriptableObject::CreateInstance<TInstance>());
        } else {
            return {};
        }
    }
};

}  // namespace Loomwork
