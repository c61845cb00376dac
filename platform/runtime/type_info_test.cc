/*
 * Checks that a type has one key whatever its cv-qualifiers, and that names come out right for
 * plain, built-in and generic types. The sample types cover the ways to get a key: Widget by its
 * registered name alone, Gadget through its own RuntimeTypeKey function, and List through a
 * TypeTraits specialisation.
 */
#include "platform/runtime/type_info.h"

#include <gtest/gtest.h>

namespace Sample::Inner {
struct Widget {};
RUNTIME_TYPE_NAME(Widget, "Sample.Inner.Widget")

// A type whose key is made in one file (here, this one).
struct Gadget {};
RUNTIME_TYPE_NAME(Gadget, "Sample.Inner.Gadget")
RUNTIME_TYPE_KEY_ELSEWHERE(Gadget);

// Stands for the open generic type: it carries the name that the constructed names begin with, and
// its key is what GenericTypeDefinition returns.
struct ListDefinition {};
RUNTIME_TYPE_NAME(ListDefinition, "System.Collections.Generic.IReadOnlyList")

template <class T>
struct List {};

// Defines the function declared above. TypeOf finds it through the namespace of the TypeTag
// argument, so it has to be in Gadget's namespace.
RUNTIME_TYPE_KEY(Gadget)
}  // namespace Sample::Inner

// List has no registered name, so the primary TypeTraits would not compile for it. The
// specialisation must be seen before the first TypeOf on a List.
template <class T>
struct Runtime::TypeTraits<Sample::Inner::List<T>>
    : Runtime::GenericTypeTraits<Sample::Inner::ListDefinition, T> {};

namespace Runtime {
namespace {

TEST(TypeInfo, KeysAreUniquePerType) {
    EXPECT_EQ(TypeOf<Sample::Inner::Widget>(), TypeOf<const Sample::Inner::Widget>());
    EXPECT_NE(TypeOf<Sample::Inner::Widget>(), TypeOf<int>());
    // The qualifiers are removed before the RuntimeTypeKey lookup, so this path ignores them as
    // the default one does.
    EXPECT_EQ(TypeOf<Sample::Inner::Gadget>(), TypeOf<const volatile Sample::Inner::Gadget>());
    EXPECT_NE(TypeOf<Sample::Inner::Gadget>(), TypeOf<Sample::Inner::Widget>());
}

TEST(TypeInfo, NamesOfPlainBuiltInAndGenericTypes) {
    EXPECT_EQ(TypeOf<Sample::Inner::Widget>()->FullName(), "Sample.Inner.Widget");
    EXPECT_EQ(TypeOf<Sample::Inner::Widget>()->Name(), "Widget");
    EXPECT_EQ(TypeOf<std::int32_t>()->FullName(), "int");
    EXPECT_EQ(TypeOf<std::int64_t>()->FullName(), "long");
    EXPECT_EQ(TypeOf<std::string>()->FullName(), "string");

    TypeKey list = TypeOf<Sample::Inner::List<Sample::Inner::Widget>>();
    EXPECT_EQ(list->FullName(), "System.Collections.Generic.IReadOnlyList<Sample.Inner.Widget>");
    // The short name leaves out the argument list, although the last dot of the full name is
    // inside it.
    EXPECT_EQ(list->Name(), "IReadOnlyList");
    ASSERT_TRUE(list->IsConstructedGenericType());
    EXPECT_EQ(list->GenericTypeDefinition(), TypeOf<Sample::Inner::ListDefinition>());
    ASSERT_EQ(list->GenericTypeArguments().size(), 1u);
    // Arguments are held as keys, so they compare equal by address to a direct lookup.
    EXPECT_EQ(list->GenericTypeArguments()[0], TypeOf<Sample::Inner::Widget>());

    // A key made in one file names its type as any other does, also as a type argument.
    EXPECT_EQ(TypeOf<Sample::Inner::Gadget>()->FullName(), "Sample.Inner.Gadget");
    EXPECT_EQ(TypeOf<Sample::Inner::Gadget>()->Name(), "Gadget");
    TypeKey gadgets = TypeOf<Sample::Inner::List<Sample::Inner::Gadget>>();
    EXPECT_EQ(gadgets->FullName(), "System.Collections.Generic.IReadOnlyList<Sample.Inner.Gadget>");
    ASSERT_EQ(gadgets->GenericTypeArguments().size(), 1u);
    EXPECT_EQ(gadgets->GenericTypeArguments()[0], TypeOf<Sample::Inner::Gadget>());
}

}  // namespace
}  // namespace Runtime
