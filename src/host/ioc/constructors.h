#pragma once

// Constructor injection without reflection.
//
// A type the container creates declares the public constructors it may call, next to the type:
//
//     class Foo : public IFoo {
//     public:
//         Foo(std::shared_ptr<IBar> bar, std::shared_ptr<IBaz> baz);
//         explicit Foo(std::shared_ptr<IBar> bar);
//     };
//
//     template <>
//     struct Halden::Ioc::Constructors<Foo> {
//         using List = Ctors<Ctor<std::shared_ptr<IBar>, std::shared_ptr<IBaz>>,
//                            Ctor<std::shared_ptr<IBar>>>;
//     };
//
// The specialisation stands at global scope (or inside Halden::Ioc), after the type. Each
// parameter is a `std::shared_ptr` of a service abstraction or of a service list
// (IReadOnlyList<T>, IReadOnlyCollection<T>, IEnumerable<T>, service_list.h), whose types have
// registered names (RUNTIME_TYPE_NAME). A declared constructor that the type does not have does
// not compile.
//
// A type without a declaration has one public parameterless constructor when it is
// default-constructible, and none otherwise (abstract types, types that need arguments).

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/type_info.h"

namespace Halden::Ioc {

template <class... Parameters>
struct Ctor {};

template <class... Constructors>
struct Ctors {};

// Specialise with `using List = Ctors<...>;` to declare a type's injectable constructors.
template <class T>
struct Constructors {};

// Supplies the arguments of a constructor call: the service for the parameter at an index,
// already converted to that parameter's service type (empty for none).
class IArgumentSource {
public:
    virtual std::shared_ptr<void> Argument(std::size_t index) = 0;

protected:
    ~IArgumentSource() = default;
};

// One public constructor: its parameter types and a way to call it with resolved arguments.
class ConstructorInfo {
public:
    // Asks `arguments` for each parameter in parameter order, then calls the constructor.
    using Invoker = std::shared_ptr<void> (*)(IArgumentSource& arguments);

    ConstructorInfo(std::vector<Runtime::TypeKey> parameterTypes, Invoker invoke)
        : _parameterTypes(std::move(parameterTypes))
        , _invoke(invoke) {}

    std::span<const Runtime::TypeKey> ParameterTypes() const { return _parameterTypes; }

    // Creates the object; the result points at the implementation type.
    std::shared_ptr<void> Invoke(IArgumentSource& arguments) const { return _invoke(arguments); }

    // The text form used in messages: "Void .ctor(Ns.A, Ns.B)".
    std::string ToString() const;

private:
    std::vector<Runtime::TypeKey> _parameterTypes;
    Invoker _invoke;
};

namespace Detail {

template <class Parameter>
struct ServiceParameter {
    static_assert(sizeof(Parameter) == 0,
                  "an injectable constructor parameter is a std::shared_ptr of a service");
};

template <class T>
struct ServiceParameter<std::shared_ptr<T>> {
    using Service = T;
};

template <class T, class... Parameters, std::size_t... Index>
std::shared_ptr<void> Construct([[maybe_unused]] IArgumentSource& arguments,
                                std::index_sequence<Index...>) {
    // A braced list is evaluated left to right: services are resolved in parameter order.
    std::tuple<Parameters...> resolved{
        std::static_pointer_cast<typename ServiceParameter<Parameters>::Service>(
            arguments.Argument(Index))...};
    return std::make_shared<T>(std::get<Index>(std::move(resolved))...);
}

template <class T, class... Parameters>
std::shared_ptr<void> Construct(IArgumentSource& arguments) {
    return Construct<T, Parameters...>(arguments, std::index_sequence_for<Parameters...>{});
}

template <class T, class... Parameters>
ConstructorInfo MakeConstructorInfo(Ctor<Parameters...>) {
    static_assert(std::is_constructible_v<T, Parameters...>,
                  "a declared constructor must be a public constructor of the type");
    return ConstructorInfo({Runtime::TypeOf<typename ServiceParameter<Parameters>::Service>()...},
                           &Construct<T, Parameters...>);
}

template <class T, class... Declared>
std::vector<ConstructorInfo> MakeConstructorInfos(Ctors<Declared...>) {
    return {MakeConstructorInfo<T>(Declared{})...};
}

template <class T>
auto DeclaredConstructors() {
    if constexpr (requires { typename Constructors<T>::List; }) {
        return typename Constructors<T>::List{};
    } else if constexpr (std::is_default_constructible_v<T>) {
        return Ctors<Ctor<>>{};
    } else {
        return Ctors<>{};
    }
}

}  // namespace Detail

}  // namespace Halden::Ioc
