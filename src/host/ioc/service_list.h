#pragma once

// The three list forms in which the container hands out every service bound to one abstraction:
// a request for `IEnumerable<T>`, `IReadOnlyCollection<T>` or `IReadOnlyList<T>` that has no
// binding of its own yields the services bound to T in binding order, or none when T has none.
// Each form is its own type key ("System.Collections.Generic.IReadOnlyList<Ns.T>"), so a list
// type can also be bound directly like any other abstraction.
//
// The forms nest like their names: every list is a collection, every collection a sequence.

#include <memory>
#include <vector>

#include "platform/runtime/type_info.h"

namespace Halden::Ioc {

template <class T>
class IEnumerable {
public:
    IEnumerable() = default;

    explicit IEnumerable(std::vector<std::shared_ptr<T>> items) : _items(std::move(items)) {}

    auto begin() const { return _items.begin(); }

    auto end() const { return _items.end(); }

protected:
    std::vector<std::shared_ptr<T>> _items;
};

template <class T>
class IReadOnlyCollection : public IEnumerable<T> {
public:
    using IEnumerable<T>::IEnumerable;

    int Count() const { return static_cast<int>(this->_items.size()); }
};

template <class T>
class IReadOnlyList : public IReadOnlyCollection<T> {
public:
    using IReadOnlyCollection<T>::IReadOnlyCollection;

    const std::shared_ptr<T>& operator[](int index) const { return this->_items[index]; }
};

// The generic definitions, keyed by tag types.
struct IEnumerableDefinition {};
RUNTIME_TYPE_NAME(IEnumerableDefinition, "System.Collections.Generic.IEnumerable")

struct IReadOnlyCollectionDefinition {};
RUNTIME_TYPE_NAME(IReadOnlyCollectionDefinition, "System.Collections.Generic.IReadOnlyCollection")

struct IReadOnlyListDefinition {};
RUNTIME_TYPE_NAME(IReadOnlyListDefinition, "System.Collections.Generic.IReadOnlyList")

// The element type of one of the three list forms; null for any other type.
Runtime::TypeKey ServiceListElementType(Runtime::TypeKey type);

// Builds the list `listType` (one of the three forms) from resolved elements, each already
// converted to the element type.
std::shared_ptr<void> MakeServiceList(Runtime::TypeKey listType,
                                      std::vector<std::shared_ptr<void>>&& elements);

namespace Detail {

// Element types are known only where a list type is named in code, so the key of each list type
// registers, when it is first made, how to build a list of its element type.
using ServiceListFactory = std::shared_ptr<void> (*)(Runtime::TypeKey definition,
                                                     std::vector<std::shared_ptr<void>>&& elements);

void RegisterServiceListFactory(Runtime::TypeKey elementType, ServiceListFactory factory);

template <class T>
std::shared_ptr<void> MakeServiceList(Runtime::TypeKey definition,
                                      std::vector<std::shared_ptr<void>>&& elements) {
    std::vector<std::shared_ptr<T>> items;
    items.reserve(elements.size());
    for (std::shared_ptr<void>& element : elements) {
        items.push_back(std::static_pointer_cast<T>(std::move(element)));
    }
    auto list = std::make_shared<IReadOnlyList<T>>(std::move(items));
    if (definition == Runtime::TypeOf<IReadOnlyCollectionDefinition>()) {
        return std::shared_ptr<void>(list, static_cast<IReadOnlyCollection<T>*>(list.get()));
    }
    if (definition == Runtime::TypeOf<IEnumerableDefinition>()) {
        return std::shared_ptr<void>(list, static_cast<IEnumerable<T>*>(list.get()));
    }
    return list;
}

template <class Definition, class T>
struct ServiceListTypeTraits {
    static Runtime::TypeInfo Make() {
        RegisterServiceListFactory(Runtime::TypeOf<T>(), &MakeServiceList<T>);
        return Runtime::GenericTypeTraits<Definition, T>::Make();
    }
};

}  // namespace Detail

}  // namespace Halden::Ioc

template <class T>
struct Runtime::TypeTraits<Halden::Ioc::IEnumerable<T>>
    : Halden::Ioc::Detail::ServiceListTypeTraits<Halden::Ioc::IEnumerableDefinition, T> {};

template <class T>
struct Runtime::TypeTraits<Halden::Ioc::IReadOnlyCollection<T>>
    : Halden::Ioc::Detail::ServiceListTypeTraits<Halden::Ioc::IReadOnlyCollectionDefinition, T> {};

template <class T>
struct Runtime::TypeTraits<Halden::Ioc::IReadOnlyList<T>>
    : Halden::Ioc::Detail::ServiceListTypeTraits<Halden::Ioc::IReadOnlyListDefinition, T> {};
