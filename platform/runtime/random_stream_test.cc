/*
 * Seeds the named streams with fixed numbers and compares the sequences they give, so the tests do
 * not depend on the device seed.
 */
#include "platform/runtime/random_stream.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/random_stream_seed.h"

namespace Runtime::RandomStreamTests {
namespace {

// Looks the stream up again for each draw, so a second call with the same name carries on where
// the first stopped.
std::vector<std::uint32_t> Take(std::string_view name, int count) {
    std::vector<std::uint32_t> drawn;
    for (int i = 0; i < count; ++i) {
        drawn.push_back(NamedRandomStream(name)());
    }
    return drawn;
}

TEST(RandomStream, ANamesDrawsFollowFromTheGameSeedAloneWhateverOtherStreamsDraw) {
    SeedRandomStreams(42);
    const std::vector<std::uint32_t> alone = Take("race", 8);

    SeedRandomStreams(42);
    std::vector<std::uint32_t> interleaved;
    // The other stream makes 1, then 2, up to 8 draws, 36 in all, between those of "race".
    for (int i = 0; i < 8; ++i) {
        (void)Take("lottery", i + 1);
        interleaved.push_back(NamedRandomStream("race")());
    }
    EXPECT_EQ(interleaved, alone);

    SeedRandomStreams(42);
    EXPECT_NE(Take("lottery", 8), alone) << "two names gave one sequence";
    SeedRandomStreams(43);
    EXPECT_NE(Take("race", 8), alone) << "two seeds gave one sequence";
}

TEST(RandomStream, SeedingAgainStartsEveryStreamOverAndTheSameObjectLastsUntilThen) {
    SeedRandomStreams(7);
    RandomStream& race = NamedRandomStream("race");
    EXPECT_EQ(&NamedRandomStream("race"), &race);
    const std::vector<std::uint32_t> first = Take("race", 4);
    // Seeding clears the map that owns the streams, so the reference `race` must not be used from
    // here on.
    SeedRandomStreams(7);
    EXPECT_EQ(Take("race", 4), first);
}

}  // namespace
}  // namespace Runtime::RandomStreamTests
