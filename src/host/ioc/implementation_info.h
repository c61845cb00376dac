#pragma once

// What the container knows about an implementation type, gathered at compile time where the
// type is registered: its key, its public constructors and whether it is disposable.

#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "host/ioc/constructors.h"
#include "platform/runtime/disposable.h"
#include "platform/runtime/type_info.h"

namespace Halden::Ioc {

class ImplementationInfo {
public:
    // Views an object of the implementation type as its disposable base.
    using DisposableCast =
        std::shared_ptr<Runtime::IDisposable> (*)(const std::shared_ptr<void>& object);

    ImplementationInfo(Runtime::TypeKey type, std::vector<ConstructorInfo> constructors,
                       DisposableCast asDisposable)
        : _type(type)
        , _constructors(std::move(constructors))
        , _asDisposable(asDisposable) {}

    ImplementationInfo(const ImplementationInfo&) = delete;  // one per type, used by address
    ImplementationInfo& operator=(const ImplementationInfo&) = delete;

    Runtime::TypeKey Type() const { return _type; }

    // The public constructors, in declaration order.
    std::span<const ConstructorInfo> Constructors() const { return _constructors; }

    bool IsDisposable() const { return _asDisposable != nullptr; }

    // The object (held as this implementation type) as a disposable; empty when the type is not
    // disposable.
    std::shared_ptr<Runtime::IDisposable> AsDisposable(const std::shared_ptr<void>& object) const {
        return _asDisposable == nullptr ? nullptr : _asDisposable(object);
    }

private:
    Runtime::TypeKey _type;
    std::vector<ConstructorInfo> _constructors;
    DisposableCast _asDisposable;
};

namespace Detail {

template <class T>
std::shared_ptr<Runtime::IDisposable> AsDisposable(const std::shared_ptr<void>& object) {
    return std::shared_ptr<Runtime::IDisposable>(object, static_cast<T*>(object.get()));
}

template <class T>
ImplementationInfo::DisposableCast DisposableCastOf() {
    if constexpr (std::is_convertible_v<T*, Runtime::IDisposable*>) {
        return &AsDisposable<T>;
    } else {
        return nullptr;
    }
}

}  // namespace Detail

template <class T>
const ImplementationInfo& ImplementationOf() {
    static const ImplementationInfo info(
        Runtime::TypeOf<T>(), Detail::MakeConstructorInfos<T>(Detail::DeclaredConstructors<T>()),
        Detail::DisposableCastOf<T>());
    return info;
}

}  // namespace Halden::Ioc
