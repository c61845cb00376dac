/*
 * Covers the order in which a draw finds its generator: an installed one first, then the innermost
 * stream scope's, then the engine's own. Bounds are checked on real draws, failures on scripted
 * ones, and the independence of streams by reseeding and comparing sequences. Reseeding before
 * each sequence is what makes the comparisons valid.
 */
#include "platform/engine/random.h"

#include <set>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/random_seed.h"
#include "platform/engine/random_stream_scope.h"
#include "platform/engine/random_test_support.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/random_stream_seed.h"

namespace Engine {
namespace {

class RandomTest : public ::testing::Test {
protected:
    ~RandomTest() override { Random::SetGenerator(nullptr); }
};

TEST_F(RandomTest, EngineDrawsKeepTheirBounds) {
    std::set<int> seen;
    // With three possible values, 2000 draws all but surely hit each one, so the set below can be
    // compared exactly.
    for (int i = 0; i < 2000; ++i) {
        int drawn = Random::Range(-1, 2);
        ASSERT_GE(drawn, -1);
        ASSERT_LT(drawn, 2);
        seen.insert(drawn);
        float unit = Random::Value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
        float ranged = Random::Range(3.0f, 3.5f);
        ASSERT_GE(ranged, 3.0f);
        ASSERT_LE(ranged, 3.5f);
    }
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 1}));
    // An empty or reversed integer range gives its lower end without touching the generator's
    // state.
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(4, 0), 4);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST_F(RandomTest, ScriptedDrawsComeInOrderAndCheckKindAndBounds) {
    auto random = Testing::ScriptedRandom::Install();
    random->Ints({2}).Floats({1.0f}).Ints({7});
    EXPECT_EQ(Random::Range(0, 3), 2);
    EXPECT_EQ(Random::Value(), 1.0f);
    // The 7 is taken from the script before its bounds are checked, so the failed draw uses it up
    // and the next one finds nothing.
    EXPECT_THROW((void)Random::Range(0, 7), Runtime::InvalidOperationException);  // 7 excluded
    EXPECT_THROW((void)Random::Value(), Runtime::InvalidOperationException);      // none left
    // Failed draws are recorded too, hence four entries for two successful draws.
    EXPECT_EQ(random->Draws(), (std::vector<Testing::ScriptedRandom::Draw>{
                                   {true, 0, 3}, {false, 0, 1}, {true, 0, 7}, {false, 0, 1}}));

    random->Floats({0.5f});
    EXPECT_THROW((void)Random::Range(0, 1), Runtime::InvalidOperationException);  // kind
    // The test's own pointer keeps the scripted generator alive after it is uninstalled. Nothing
    // remains because the draw of the wrong kind had already removed the 0.5.
    Random::SetGenerator(nullptr);
    EXPECT_EQ(random->Remaining(), 0u);
}

// A scope's draws: ints and floats in turn, `count` of each.
std::vector<float> ScopedDraws(std::string_view name, int count) {
    // The scope ends with the call, so whatever the caller draws between two calls comes from
    // outside this stream.
    RandomStreamScope scope(name);
    std::vector<float> drawn;
    for (int i = 0; i < count; ++i) {
        drawn.push_back(static_cast<float>(Random::Range(0, 1000)));
        drawn.push_back(Random::Value());
    }
    return drawn;
}

TEST_F(RandomTest, AStreamScopesDrawsIgnoreTheEnginesOwnAndOtherScopes) {
    Runtime::SeedRandomStreams(5);
    const std::vector<float> alone = ScopedDraws("race", 6);

    Runtime::SeedRandomStreams(5);
    SeedRandom(1);
    const float engineAlone = Random::Value();
    SeedRandom(1);
    std::vector<float> interleaved;
    // Three visits of two pairs each must continue the stream where the last visit stopped,
    // matching the six pairs drawn in one go.
    for (int i = 0; i < 3; ++i) {
        (void)Random::Range(0, 10);
        for (float drawn : ScopedDraws("race", 2)) {
            interleaved.push_back(drawn);
        }
    }
    EXPECT_EQ(interleaved, alone);

    // Nested scopes give the outer stream back, and the engine's own draws go on untouched.
    Runtime::SeedRandomStreams(5);
    // Same seed as for engineAlone, so the engine's first draw after the scopes must equal it if
    // no scope touched that generator.
    SeedRandom(1);
    std::vector<float> outer;
    {
        // The int and the float on either side of the nested scope are the first two draws of
        // "race", so they must equal alone[0] and alone[1].
        RandomStreamScope race("race");
        outer.push_back(static_cast<float>(Random::Range(0, 1000)));
        (void)ScopedDraws("lottery", 3);
        outer.push_back(Random::Value());
    }
    EXPECT_EQ(outer, (std::vector<float>{alone[0], alone[1]}));
    EXPECT_EQ(Random::Value(), engineAlone);
}

TEST_F(RandomTest, AnInstalledGeneratorStillAnswersInsideAStreamScope) {
    auto random = Testing::ScriptedRandom::Install();
    random->Ints({3});
    // The scope opens after the install and still must not win, since the installed generator is
    // looked at first.
    RandomStreamScope scope("race");
    EXPECT_EQ(Random::Range(0, 5), 3);
    EXPECT_EQ(random->Remaining(), 0u);
}

}  // namespace
}  // namespace Engine
