/*
 * Looks up the plural category for a table of cultures and counts, and compares each with the
 * category its row expects.
 */
#include "platform/runtime/plural_category.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/runtime/culture_info.h"

namespace Runtime {
namespace {

TEST(PluralCategoryTest, FollowsTheLanguagesRule) {
    struct Row {
        const char* culture;
        long long count;
        const char* category;
    };

    // The last digit alone does not decide: 21 is "other" in English but "one" in Russian, where
    // 11 is "many". A negative count goes by its size, so -1 is "one".
    const Row rows[] = {
        {"en-US", 1, "one"},    {"en-US", 0, "other"},   {"en-US", 21, "other"},
        {"en-US", 51, "other"}, {"en-US", 101, "other"}, {"", 1, "one"},
        {"", 51, "other"},      {"ru-RU", 1, "one"},     {"ru-RU", 21, "one"},
        {"ru-RU", 22, "few"},   {"ru-RU", 11, "many"},   {"ru-RU", 0, "many"},
        {"ar", 2, "two"},       {"ar", 103, "few"},      {"ar", 51, "many"},
        {"ja-JP", 1, "other"},  {"fr-FR", 0, "one"},     {"en-US", 1LL << 62, "other"},
        {"en-US", -1, "one"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.culture) + " " + std::to_string(row.count));
        // An empty culture text in a row selects the invariant culture, through its own accessor.
        const CulturePtr culture = *row.culture == '\0' ? CultureInfo::InvariantCulture()
                                                        : CultureInfo::GetCulture(row.culture);
        EXPECT_EQ(PluralCategory(*culture, row.count), row.category);
    }
}

}  // namespace
}  // namespace Runtime
