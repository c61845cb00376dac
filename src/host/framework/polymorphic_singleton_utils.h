#pragma once

// The assertions of the framework singletons. Both pass when their test passes or `allowNull`
// is set; otherwise they fail with a null-reference error "Failed to create singleton instance
// of <full name of T>."
// - AssertInstanceExists: the plain test (the reference is set).
// - AssertEngineInstanceExists: the live test (set, and the engine object is not destroyed).

#include <memory>
#include <string>

#include "platform/engine/ref.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

class PolymorphicSingletonUtils {
public:
    PolymorphicSingletonUtils() = delete;

    template <class T>
    static void AssertInstanceExists(const std::shared_ptr<T>& instance, bool allowNull) {
        if (instance == nullptr && !allowNull) {
            Fail<T>();
        }
    }

    template <class T>
    static void AssertInstanceExists(const Engine::Ref<T>& instance, bool allowNull) {
        if (!instance.IsSet() && !allowNull) {
            Fail<T>();
        }
    }

    template <class T>
    static void AssertEngineInstanceExists(const Engine::Ref<T>& instance, bool allowNull) {
        if (!instance && !allowNull) {
            Fail<T>();
        }
    }

private:
    template <class T>
    [[noreturn]] static void Fail() {
        throw Runtime::NullReferenceException("Failed to create singleton instance of "
                                              + Runtime::TypeOf<T>()->FullName() + ".");
    }
};

}  // namespace Loomwork
