#pragma once

// Runtime type keys with the display names that messages, logs and report ids print.
//
// Every type that appears in such a text registers its namespace-qualified name next to its
// declaration, in the same namespace:
//
//     namespace Halden::Ioc {
//     class ServiceContainer { ... };
//     RUNTIME_TYPE_NAME(ServiceContainer, "Halden.Ioc.ServiceContainer");
//     }
//
// `TypeOf<T>()` then gives one `TypeKey` per C++ type: comparable, hashable, and able to tell its
// full name ("Halden.Ioc.ServiceContainer"), its short name ("ServiceContainer") and, for a
// constructed generic type, its definition and arguments. Built-in types print as their C#-style
// keywords ("int", "string", "bool", ...). A type without a registered name does not compile.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Runtime {

template <class T>
struct TypeTag {};

class TypeInfo;
using TypeKey = const TypeInfo*;

class TypeInfo {
public:
    // A non-generic type's; out of line, so that each type's lookup (TypeOf) stays small.
    explicit TypeInfo(std::string_view fullName);

    TypeInfo(std::string fullName, TypeKey genericDefinition,
             std::vector<TypeKey> genericArguments);

    TypeInfo(const TypeInfo&) = delete;  // one instance per type; compared by address
    TypeInfo& operator=(const TypeInfo&) = delete;

    // Out of line: every type's key destroys one at exit.
    ~TypeInfo();

    // Namespace-qualified name; a constructed generic type lists its arguments in angle brackets.
    const std::string& FullName() const { return _fullName; }

    // The last dotted segment of the full name, without generic arguments.
    std::string_view Name() const { return _name; }

    bool IsConstructedGenericType() const { return _genericDefinition != nullptr; }

    TypeKey GenericTypeDefinition() const { return _genericDefinition; }

    std::span<const TypeKey> GenericTypeArguments() const { return _genericArguments; }

private:
    std::string _fullName;
    std::string_view _name;
    TypeKey _genericDefinition;
    std::vector<TypeKey> _genericArguments;
};

// Name lookup for a non-generic type. Specialise for generic templates (see GenericTypeTraits).
template <class T>
struct TypeTraits {
    static TypeInfo Make() { return TypeInfo(RuntimeTypeName(TypeTag<T>{})); }
};

namespace Detail {
template <class T>
TypeKey TypeOfUnqualified() {
    static const TypeInfo info = TypeTraits<T>::Make();
    return &info;
}
}  // namespace Detail

// A type declared with RUNTIME_TYPE_KEY_ELSEWHERE has its key made in one file; any other, in
// each unit that asks.
template <class T>
TypeKey TypeOf() {
    using Unqualified = std::remove_cv_t<T>;
    if constexpr (requires { RuntimeTypeKey(TypeTag<Unqualified>{}); }) {
        return RuntimeTypeKey(TypeTag<Unqualified>{});
    } else {
        return Detail::TypeOfUnqualified<Unqualified>();
    }
}

// Base for the traits of a generic type: `Definition` is a tag type registered under the generic
// definition's name ("System.Collections.Generic.IReadOnlyList"), `Args` are the type arguments.
template <class Definition, class... Args>
struct GenericTypeTraits {
    static TypeInfo Make() {
        std::vector<TypeKey> arguments{TypeOf<Args>()...};
        std::string name(TypeOf<Definition>()->FullName());
        name += '<';
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            if (i > 0) {
                name += ", ";
            }
            name += arguments[i]->FullName();
        }
        name += '>';
        return TypeInfo(std::move(name), TypeOf<Definition>(), std::move(arguments));
    }
};

// Built-in types print as their keywords.
constexpr std::string_view RuntimeTypeName(TypeTag<void>) {
    return "void";
}

constexpr std::string_view RuntimeTypeName(TypeTag<bool>) {
    return "bool";
}

constexpr std::string_view RuntimeTypeName(TypeTag<std::uint8_t>) {
    return "byte";
}

constexpr std::string_view RuntimeTypeName(TypeTag<std::int8_t>) {
    return "sbyte";
}

constexpr std::string_view RuntimeTypeName(TypeTag<char>) {
    return "char";
}

constexpr std::string_view RuntimeTypeName(TypeTag<char16_t>) {
    return "char";
}

constexpr std::string_view RuntimeTypeName(TypeTag<std::int16_t>) {
    return "short";
}

constexpr std::string_view RuntimeTypeName(TypeTag<std::uint16_t>) {
    return "ushort";
}

constexpr std::string_view RuntimeTypeName(TypeTag<std::int32_t>) {
    return "int";
}

constexpr std::string_view RuntimeTypeName(TypeTag<std::uint32_t>) {
    return "uint";
}

constexpr std::string_view RuntimeTypeName(TypeTag<long>) {
    return "long";
}

constexpr std::string_view RuntimeTypeName(TypeTag<long long>) {
    return "long";
}

constexpr std::string_view RuntimeTypeName(TypeTag<unsigned long>) {
    return "ulong";
}

constexpr std::string_view RuntimeTypeName(TypeTag<unsigned long long>) {
    return "ulong";
}

constexpr std::string_view RuntimeTypeName(TypeTag<float>) {
    return "float";
}

constexpr std::string_view RuntimeTypeName(TypeTag<double>) {
    return "double";
}

constexpr std::string_view RuntimeTypeName(TypeTag<std::string>) {
    return "string";
}

}  // namespace Runtime

// Registers the display name of `Type`. Place it in the namespace that declares `Type`.
#define RUNTIME_TYPE_NAME(Type, FullName)                                                          \
    [[maybe_unused]] constexpr std::string_view RuntimeTypeName(::Runtime::TypeTag<Type>) {        \
        return FullName;                                                                           \
    }

// For a type that many units look up: declares, beside its RUNTIME_TYPE_NAME, that its key is made
// in the one file that holds RUNTIME_TYPE_KEY(Type) (in the same namespace), so that the other
// units do not compile the key's lookup again.
#define RUNTIME_TYPE_KEY_ELSEWHERE(Type) ::Runtime::TypeKey RuntimeTypeKey(::Runtime::TypeTag<Type>)

#define RUNTIME_TYPE_KEY(Type)                                                                     \
    ::Runtime::TypeKey RuntimeTypeKey(::Runtime::TypeTag<Type>) {                                  \
        return ::Runtime::Detail::TypeOfUnqualified<Type>();                                       \
    }
