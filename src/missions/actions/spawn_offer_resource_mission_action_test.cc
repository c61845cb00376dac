/*
 * Checks the two static helpers, RandomDirection and SpawnPosition, without a scene or a
 * navigation mesh. A scripted generator supplies the random numbers and a lambda stands in for the
 * mesh, so each draw and each search radius can be compared exactly.
 */
#include "missions/actions/spawn_offer_resource_mission_action.h"

#include <optional>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/random_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::Pointwise;

using Action = SpawnOfferResourceMissionAction;

class SpawnOfferResourceMissionActionTest : public ::testing::Test {
protected:
    // The generator is global state; resetting it keeps the scripted one from reaching later
    // tests.
    ~SpawnOfferResourceMissionActionTest() override { Engine::Random::SetGenerator(nullptr); }
};

TEST_F(SpawnOfferResourceMissionActionTest, TheOfferComesInFrontAtHomeAndBehindElsewhere) {
    auto random = Engine::Testing::ScriptedRandom::Install();
    // Each call takes two numbers, x then z: (0.5, 0.5), (-0.5, -1) and (0, 0.5).
    random->Floats({0.5f, 0.5f, -0.5f, -1.0f, 0.0f, 0.5f});
    const Engine::Vector3 home = Action::RandomDirection(true);
    const Engine::Vector3 island = Action::RandomDirection(false);
    const Engine::Vector3 straight = Action::RandomDirection(true);
    EXPECT_THAT(random->Draws(),
                ElementsAre(Engine::Testing::ScriptedRandom::Draw{false, -0.5, 0.5},
                            Engine::Testing::ScriptedRandom::Draw{false, 0.5, 1},
                            Engine::Testing::ScriptedRandom::Draw{false, -0.5, 0.5},
                            Engine::Testing::ScriptedRandom::Draw{false, -1, -0.5},
                            Engine::Testing::ScriptedRandom::Draw{false, -0.5, 0.5},
                            Engine::Testing::ScriptedRandom::Draw{false, 0.5, 1}));
    EXPECT_NEAR(home.Magnitude(), 1, 1e-5);
    EXPECT_GT(home.z, 0);
    EXPECT_NEAR(island.Magnitude(), 1, 1e-5);
    EXPECT_LT(island.z, 0);
    // With x at 0 only z is left, and 0.5 normalizes to exactly 1.
    EXPECT_EQ(straight, Engine::Vector3(0, 0, 1));
}

TEST_F(SpawnOfferResourceMissionActionTest, SnapsWithAGrowingRadiusAndKeepsThePointWhenAllMiss) {
    const Engine::Vector3 player{1, 0, 1};
    const Engine::Vector3 direction{0, 0, -1};
    const Engine::Vector3 unsnapped{1, 0, 1 - 4.2f};
    const Engine::Vector3 mesh{7, 0, 7};
    // `hitAt` is the zero-based attempt that finds the mesh; the last value, 5, lies past the
    // final attempt, so there every one misses.
    for (int hitAt = 0; hitAt <= Action::kSnapAttempts; ++hitAt) {
        SCOPED_TRACE(hitAt);
        std::vector<float> radii;
        const Engine::Vector3 position = Action::SpawnPosition(
            player, direction,
            [&](const Engine::Vector3& point, float radius) -> std::optional<Engine::Vector3> {
                EXPECT_EQ(point, unsnapped);
                radii.push_back(radius);
                // The radius is already recorded here, so with `hitAt` 2 the third call hits, at
                // radius 4.5.
                return static_cast<int>(radii.size()) == hitAt + 1 ? std::optional(mesh)
                                                                   : std::nullopt;
            });
        const std::vector<float> all = {2, 3, 4.5f, 6.75f, 10.125f};
        // The cap matters for the all-miss case, where `hitAt` + 1 is 6 but only five radii exist.
        const std::vector<float> expected(all.begin(),
                                          all.begin() + std::min(hitAt + 1, Action::kSnapAttempts));
        EXPECT_THAT(radii, Pointwise(FloatEq(), expected));
        EXPECT_EQ(position, hitAt < Action::kSnapAttempts ? mesh : unsnapped);
    }
}

}  // namespace
}  // namespace Game
