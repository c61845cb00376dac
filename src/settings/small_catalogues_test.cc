/*
 * Checks the flag lookup and the name list on three pictures, one of them deliberately
 * capitalized, plus the material property name.
 */
#include "settings/small_catalogues.h"

#include <gtest/gtest.h>

#include "platform/runtime/json_codec.h"
#include "settings/sprite_reference.h"

namespace Game {
namespace {

TEST(FlagsCollectionTest, LookupsLowerTheQueryButNotThePictureNames) {
    auto flags = Engine::ScriptableObject::CreateInstance<FlagsCollection>();
    Runtime::PopulateFromJsonText(R"({"_flags": ["en-us", "de", "Fr"]})", *flags);
    // An empty expected name stands for a null result. "Fr" misses even its own picture, because
    // the query becomes "fr" while the stored name keeps its capital.
    for (const auto& [query, found] : {std::pair{"EN-US", "en-us"},
                                       {"de", "de"},
                                       {"Fr", ""},
                                       {"fr", ""},
                                       {"", ""},
                                       {"it", ""}}) {
        const SpriteReference* flag = flags->FindFlag(query);
        EXPECT_EQ(flag != nullptr ? flag->Name() : "", found) << query;
    }
    EXPECT_EQ(flags->GetIconsNames(2), std::vector<std::string>{"Fr"});
    // Skipping more names than exist gives an empty list.
    EXPECT_TRUE(flags->GetIconsNames(5).empty());
    EXPECT_EQ(flags->GetIconsNames().size(), 3u);
    EXPECT_EQ(MaterialConstants::DitheringValueName, "_DitheringValue");
}

}  // namespace
}  // namespace Game
