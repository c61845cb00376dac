/*
 * Checks the text form of featured medals in both directions, and the factory that turns an id and
 * a grade into a medal. The settings text above each test holds medals with deliberate gaps, so
 * each kind of refusal has an entry that causes it. Bad input is reported on the console and not
 * thrown, so the tests compare the captured messages along with the result.
 */
#include "social/medals_codec.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "settings/medals_settings.h"
#include "social/medal.h"
#include "social/medal_factory.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// "hero" has three grades with art for two (the second without a sprite), "crown" one grade
// without a model, "hero" again a second copy.
constexpr const char* kMedalSettings = R"({
    "_reasonKey": "medal_reason", "_maxPendingMedals": 2,
    "_medalDescriptors": [
        {"_id": "hero", "_gradeDescriptors": [{"_nameKey": "hero_0", "_descriptionKey": "hero_d0"},
                                              {"_nameKey": "hero_1", "_descriptionKey": "hero_d1"},
                                              {"_nameKey": "hero_2", "_descriptionKey": "hero_d2"}]},
        {"_id": "crown", "_gradeDescriptors": [{"_nameKey": "crown_0"}]},
        {"_id": "star", "_gradeDescriptors": [{"_nameKey": "star_0"}]},
        {"_id": "star", "_gradeDescriptors": []}],
    "_medalArtDescriptors": [
        {"Id": "hero", "MedalTemplates": [{"Template": "MedalHero0", "Icon": "hero0"},
                                          {"Template": "MedalHero1"},
                                          {"Template": "MedalHero2", "Icon": "hero2"}]},
        {"Id": "crown", "MedalTemplates": [{"Icon": "crown0"}]},
        {"Id": "star", "MedalTemplates": [{"Template": "MedalStar", "Icon": "star0"}]}]})";

// Passed explicitly to the factory and the decoder, so received dates can be compared exactly
// without a clock.
const Runtime::DateTime kNow{2026, 3, 1, 9, 0, 0, Runtime::DateTimeKind::Utc};

class MedalsCodecTest : public ::testing::Test {
protected:
    MedalsCodecTest() {
        // Filled after the factory member has been built over empty settings, so the tests also
        // rely on the factory looking the settings up at each call.
        EXPECT_TRUE(Runtime::PopulateFromJsonText(kMedalSettings, Runtime::RecordRef(settings)));
    }

    MedalsSettings settings;
    // Declared after the settings it is constructed from, as members are initialised in
    // declaration order.
    MedalFactory factory{settings};
    Runtime::ConsoleCapture console;
};

TEST_F(MedalsCodecTest, TheFactoryChecksIdGradeAndArt) {
    struct Case {
        std::string id;
        int level;
        bool built;
        std::vector<std::string> errors;
    };

    // The valid grades of "hero" are 0 to 2, so -1 and 3 are the nearest values outside. A missing
    // icon is reported but the medal is still built; a missing template refuses it.
    const std::vector<Case> cases{
        {"hero", 0, true, {}},
        {"ghost", 0, false, {"Medal set descriptor not found for id: ghost"}},
        {"hero", -1, false, {"Medal level out of range for id: hero. Level: -1"}},
        {"hero", 3, false, {"Medal level out of range for id: hero. Level: 3"}},
        {"hero", 1, true, {"Icon not found for medal id: hero, level: 1"}},
        {"crown", 0, false, {"Medal template or icon not found for medal id: crown, level: 0"}},
    };
    for (const Case& c : cases) {
        console.Clear();
        const auto medal = factory.CreateMedal(c.id, c.level, 4, kNow, true);
        EXPECT_EQ(medal != nullptr, c.built) << c.id << " " << c.level;
        EXPECT_THAT(console.Messages(), ElementsAreArray(c.errors)) << c.id << " " << c.level;
        if (medal) {
            EXPECT_EQ(medal->SlotId(), 4);
            // The prefix can be fixed because each case that builds a medal uses "hero"; grade 1
            // gives "hero_1".
            EXPECT_EQ(medal->Name(), "hero_" + std::to_string(c.level));
            EXPECT_EQ(medal->ReceivedDate(), kNow);
            EXPECT_TRUE(medal->WasSeen());
        }
    }
    // Art shorter than the grades: the grades past the art are refused.
    Runtime::PopulateFromJsonText(
        R"({"_medalArtDescriptors": [{"Id": "hero", "MedalTemplates": [{"Template": "M"}]}]})",
        Runtime::RecordRef(settings));
    // Grade 2 is inside the three grades of "hero", but the art now has a single template. The
    // same factory notices, without being built again.
    EXPECT_EQ(factory.CreateMedal("hero", 2, -1, kNow, false), nullptr);
}

TEST_F(MedalsCodecTest, EachCopyOfADuplicatedIdIsReportedOnce) {
    ReportDuplicatedMedals(settings);
    // One message per entry that carries the repeated id, so two copies give two messages.
    EXPECT_THAT(console.Messages(), ElementsAre("Medal with id star is duplicated",
                                                "Medal with id star is duplicated"));
    // Lookups answer the first copy.
    EXPECT_EQ(settings.GetMedalSetDescriptor("star")->GradeDescriptors().size(), 1u);
}

TEST_F(MedalsCodecTest, TheEncodingDecodesToTheSameSlots) {
    FeaturedMedals featured;
    // Slot 5 is filled before slot 2, so the expected order below can only come from the slots.
    featured[5] = factory.CreateMedal("star", 0, 5, kNow, false);
    featured[2] = factory.CreateMedal("hero", 2, 2, kNow, false);
    const std::vector<std::string> entries = EncodeFeaturedMedals(featured);
    EXPECT_THAT(entries, ElementsAre("hero 2 2", "star 0 5"));
    // Differs from the creation time. The text carries neither a date nor a seen flag, so both
    // must come from the decoder.
    const Runtime::DateTime later{2026, 3, 2, 0, 0, 0, Runtime::DateTimeKind::Utc};
    const FeaturedMedals decoded = DecodeFeaturedMedals(entries, factory, later);
    for (std::size_t slot = 0; slot < kFeaturedSlotsCount; ++slot) {
        // Asserted, not just expected: the body dereferences both medals once one of them is known
        // to exist.
        ASSERT_EQ(decoded[slot] != nullptr, featured[slot] != nullptr) << slot;
        if (decoded[slot]) {
            EXPECT_EQ(decoded[slot]->Id(), featured[slot]->Id());
            EXPECT_EQ(decoded[slot]->Level(), featured[slot]->Level());
            EXPECT_EQ(decoded[slot]->SlotId(), static_cast<int>(slot));
            EXPECT_TRUE(decoded[slot]->WasSeen());
            EXPECT_EQ(decoded[slot]->ReceivedDate(), later);
        }
    }
    EXPECT_TRUE(console.Messages().empty());
}

TEST_F(MedalsCodecTest, BadEntriesAreReportedAndSkipped) {
    struct Case {
        std::string entry;
        // "id/grade" in slot 0 when anything is built there, else empty.
        std::string slot0;
        std::vector<std::string> errors;
    };

    // Missing fields count as 0, so "hero" alone means grade 0 in slot 0. Slot 12 is a readable
    // number out of range and gives only the skip message, while 99999999999 cannot be read as a
    // slot and gives two. Grade 7 passes the decoder and is refused by the factory, so no skip
    // message follows. Two spaces in a row make an empty level.
    const std::vector<Case> cases{
        {"hero 2 0 extra", "hero/2", {"Invalid medal data, too many entries: 3"}},
        {"hero", "hero/0", {}},
        {"hero 1", "hero/1", {"Icon not found for medal id: hero, level: 1"}},
        {"hero x 0", "", {"Invalid medal level: x", "Invalid medal data hero x 0. Skipping"}},
        {"hero 0 12", "", {"Invalid medal data hero 0 12. Skipping"}},
        {"hero 0 -3", "", {"Invalid medal data hero 0 -3. Skipping"}},
        {"hero 0 99999999999",
         "",
         {"Invalid medal slot: 99999999999", "Invalid medal data hero 0 99999999999. Skipping"}},
        {"ghost 0 0", "", {"Invalid medal id: ghost", "Invalid medal data ghost 0 0. Skipping"}},
        {"hero 7 0", "", {"Medal level out of range for id: hero. Level: 7"}},
        {"hero  0", "", {"Invalid medal level: ", "Invalid medal data hero  0. Skipping"}},
    };
    for (const Case& c : cases) {
        console.Clear();
        const FeaturedMedals decoded = DecodeFeaturedMedals({c.entry}, factory, kNow);
        const std::string slot0 =
            decoded[0] ? decoded[0]->Id() + "/" + std::to_string(decoded[0]->Level()) : "";
        EXPECT_EQ(slot0, c.slot0) << c.entry;
        EXPECT_THAT(console.Messages(), ElementsAreArray(c.errors)) << c.entry;
        // A bad slot number must not end up in some other slot, for instance by clamping 12 to 8.
        for (std::size_t slot = 1; slot < kFeaturedSlotsCount; ++slot) {
            EXPECT_EQ(decoded[slot], nullptr) << c.entry;
        }
    }
}

TEST_F(MedalsCodecTest, AHostileListIsReadUpToItsLimit) {
    // Fills the whole limit with bad entries, so the valid one added next is the 33rd and must
    // stay unread.
    std::vector<std::string> entries(kMaxDecodedMedalEntries, "ghost");
    entries.push_back("hero 0 3");
    const FeaturedMedals decoded = DecodeFeaturedMedals(entries, factory, kNow);
    EXPECT_EQ(decoded[3], nullptr);
    // Each "ghost" gives two messages, the unknown id and the skip, so 64 shows that all 32
    // entries were read.
    EXPECT_EQ(console.Messages().size(), 2 * kMaxDecodedMedalEntries);
}

}  // namespace
}  // namespace Game
