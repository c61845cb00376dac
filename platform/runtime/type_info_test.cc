#include "platform/runtime/type_info.h"

#include <gtest/gtest.h>

namespace Sample::Inner {
struct Widget {};
RUNTIME_TYPE_NAME(Widget, "Sample.Inner.Widget")

struct ListDefinition {};
RUNTIME_TYPE_NAME(ListDefinition, "System.Collections.Generic.IReadOnlyList")

template <class T>
struct List {};
}  // namespace Sample::Inner

template <class T>
struct Runtime::TypeTraits<Sample::Inner::List<T>>
    : Runtime::GenericTypeTraits<Sample::Inner::ListDefinition, T> {};

namespace Runtime {
namespace {

TEST(TypeInfo, KeysAreUniquePerType) {
    EXPECT_EQ(TypeOf<Sample::Inner::Widget>(), TypeOf<const Sample::Inner::Widget>());
    EXPECT_NE(TypeOf<Sample::Inner::Widget>(), TypeOf<int>());
}

TEST(TypeInfo, NamesOfPlainBuiltInAndGenericTypes) {
    EXPECT_EQ(TypeOf<Sample::Inner::Widget>()->FullName(), "Sample.Inner.Widget");
    EXPECT_EQ(TypeOf<Sample::Inner::Widget>()->Name(), "Widget");
    EXPECT_EQ(TypeOf<std::int32_t>()->FullName(), "int");
    EXPECT_EQ(TypeOf<std::int64_t>()->FullName(), "long");
    EXPECT_EQ(TypeOf<std::string>()->FullName(), "string");

    TypeKey list = TypeOf<Sample::Inner::List<Sample::Inner::Widget>>();
    EXPECT_EQ(list->FullName(), "System.Collections.Generic.IReadOnlyList<Sample.Inner.Widget>");
    EXPECT_EQ(list->Name(), "IReadOnlyList");
    ASSERT_TRUE(list->IsConstructedGenericType());
    EXPECT_EQ(list->GenericTypeDefinition(), TypeOf<Sample::Inner::ListDefinition>());
    ASSERT_EQ(list->GenericTypeArguments().size(), 1u);
    EXPECT_EQ(list->GenericTypeArguments()[0], TypeOf<Sample::Inner::Widget>());
}

}  // namespace
}  // namespace Runtime
