/*
 * Pins the run-time table of the resource enum and its JSON form. The first test fixes the size,
 * the gaps and sample values, the second the names that share a value, and the third how a type is
 * read and written inside a ResourceSet. Adding, removing or renumbering a member means updating
 * the counts here.
 */
#include "resources/resource_type.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/json_codec.h"
#include "resources/resource_set.h"

namespace Game {
namespace {

TEST(ResourceTypeTest, NamesAndValuesFollowTheTable) {
    const auto members = Runtime::EnumMembers<ResourceType>();
    // A set folds aliases together: 509 names over 503 values leaves six names that repeat a
    // value.
    std::set<int> values;
    for (const auto& member : members) {
        values.insert(static_cast<int>(member.value));
    }
    EXPECT_EQ(members.size(), 509u);
    EXPECT_EQ(values.size(), 503u);
    EXPECT_EQ(*values.begin(), -1);
    EXPECT_EQ(*values.rbegin(), 633);
    std::vector<int> missing;
    for (int value = -1; value <= 633; ++value) {
        if (!values.contains(value)) {
            missing.push_back(value);
        }
    }
    // The range from -1 to 633 holds 635 integers, and 635 - 503 = 132, the sum of these five
    // runs.
    EXPECT_EQ(missing.size(), 112u + 9u + 1u + 1u + 9u);  // 388-499, 501-509, 572, 583, 601-609
    // Checks the ends of each run, since a shifted gap could leave the count unchanged.
    for (int gap : {388, 499, 501, 509, 572, 583, 601, 609}) {
        EXPECT_FALSE(values.contains(gap)) << gap;
    }

    struct Anchor {
        const char* name;
        int value;
    };

    const Anchor anchors[] = {
        {"None", -1},          {"Money", 0},
        {"Watermelon", 25},    {"Scroll", 50},
        {"FossilGear4", 75},   {"FossilVegetable1", 100},
        {"Gear", 193},         {"FossliEgg1", 234},
        {"RegattaPoint", 387}, {"MineTournamentLeaderboard", 500},
        {"TinOre", 510},       {"RedMapple", 573},
        {"CanePaper", 584},    {"Drakkar", 600},
        {"JadeFossil1", 610},  {"MythrilFossil4", 633},
    };
    // Sample values beside the gaps and inside the runs catch a shift that the totals miss.
    for (const Anchor& anchor : anchors) {
        EXPECT_EQ(Runtime::TryParseEnum<ResourceType>(anchor.name),
                  static_cast<ResourceType>(anchor.value))
            << anchor.name;
    }
}

TEST(ResourceTypeTest, AliasesShareTheValueBeforeThemAndAreObsolete) {
    struct Alias {
        std::string name;
        ResourceType value;
        const char* printed;
    };

    const Alias aliases[] = {
        {"Shell\u0421onch", ResourceType::ShellConch, "ShellConch"},
        {"Shell\u0421oral", ResourceType::ShellCoral, "ShellCoral"},
        {"FossilStart", ResourceType::FossilArmor1, "FossilArmor1"},
        {"FossilEnd", ResourceType::FossilColumn4, "FossilColumn4"},
        {"TradeCoin", ResourceType::Gear, "Gear"},
        {"EventMine", ResourceType::MineTournamentOreEvent, "MineTournamentOreEvent"},
    };
    for (const Alias& alias : aliases) {
        EXPECT_EQ(Runtime::TryParseEnum<ResourceType>(alias.name), alias.value) << alias.name;
        EXPECT_EQ(Runtime::EnumName(alias.value), alias.printed);
    }
    EXPECT_EQ(static_cast<int>(ResourceType::ShellConch_Cyrillic), 10);
    // The enumerator exists in C++ only under this identifier; the table holds the Cyrillic
    // spelling instead, so parsing the identifier must fail.
    EXPECT_FALSE(Runtime::TryParseEnum<ResourceType>("ShellConch_Cyrillic"));

    std::set<std::string> obsolete;
    for (const auto& member : Runtime::EnumMembers<ResourceType>()) {
        if (member.IsObsolete()) {
            obsolete.insert(std::string(member.name));
        }
    }
    // Six of these are the aliases above; the other six are obsolete but have values of their own.
    EXPECT_EQ(obsolete, (std::set<std::string>{"Shell\u0421onch", "Shell\u0421oral", "FossilStart",
                                               "FossilEnd", "RuneWeaponKatana", "RuneWeaponHummer",
                                               "TradeCoin", "FossilLeaf1", "FossilLeaf2",
                                               "FossilLeaf3", "FossilLeaf4", "EventMine"}));
}

TEST(ResourceTypeTest, DataHoldsNumbersAndReadsNames) {
    ResourceSet set;
    ASSERT_TRUE(Runtime::PopulateFromJsonText(R"({"_type": "Shell\u0421onch", "_count": 3})", set));
    EXPECT_EQ(set.Type(), ResourceType::ShellConch);
    EXPECT_EQ(Runtime::ToJsonText(set), R"({"_type":10,"_count":3})");
    ASSERT_TRUE(Runtime::PopulateFromJsonText(R"({"_type": 52})", set));
    EXPECT_EQ(set.Type(), ResourceType::FossilStart);
}

}  // namespace
}  // namespace Game
