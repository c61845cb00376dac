/*
 * Checks two inspector attributes: a file path comes back with the Assets folder in front, and a
 * drop-down gets its strings either from a given list or from a static function looked up by name
 * on a type. Choices is the type searched; its StaticMethods table pairs names with functions, and
 * a console capture shows which lookups log.
 */
#include "extensions/core/inspector_attributes.h"

#include <gtest/gtest.h>

#include "platform/runtime/console.h"

namespace Tarn::Inspector {
namespace {

struct Choices {
    static std::vector<std::string> Islands() { return {"Level", "Cave"}; }

    static int Count() { return 2; }

    static auto StaticMethods() {
        return std::tuple{StaticMethod{"Islands", &Choices::Islands},
                          StaticMethod{"Count", &Choices::Count}};
    }
};

RUNTIME_TYPE_NAME(Choices, "Tarn.Tests.Choices")

TEST(InspectorAttributesTest, AFilePathLivesUnderTheAssetsFolder) {
    constexpr FilePathAttribute path("Project/Resources/Lists/BackpacksList.asset");
    EXPECT_EQ(path.Path(), "Assets/Project/Resources/Lists/BackpacksList.asset");
}

TEST(InspectorAttributesTest, ADropDownTakesTheStringsOfAStaticFunctionOrLogsAMissingOne) {
    Runtime::ConsoleCapture console;
    EXPECT_EQ(DropdownListAttribute(std::vector<std::string>{"a"}).Strings(),
              std::vector<std::string>{"a"});
    EXPECT_EQ(DropdownListAttribute(Runtime::TypeTag<Choices>{}, "Islands").Strings(),
              (std::vector<std::string>{"Level", "Cave"}));
    // Count is in the table but returns an int, so the list is empty without a log entry, unlike
    // the missing name below.
    EXPECT_TRUE(DropdownListAttribute(Runtime::TypeTag<Choices>{}, "Count").Strings().empty());
    EXPECT_TRUE(console.Entries().empty());

    EXPECT_TRUE(DropdownListAttribute(Runtime::TypeTag<Choices>{}, "Missing").Strings().empty());
    ASSERT_EQ(console.Entries().size(), 1u);
    EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Error);
    EXPECT_EQ(console.Entries()[0].message,
              "Dropdown List: Can't find method Missing in Tarn.Tests.Choices");
}

}  // namespace
}  // namespace Tarn::Inspector
