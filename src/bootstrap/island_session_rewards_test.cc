// The island session's rewards as pickups at the hero: the offer wall's reward, which vanishes
// like any drop, the level-up rewards, which stay until collected, and the pickups of goods a
// screen or a talk credited already, which only fly to the hero.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bootstrap/island_buildings_services.h"
#include "bootstrap/island_session_level_services.h"
#include "level/objects/resource.h"
#include "level/objects/world_objects_test_support.h"
#include "resources/resource_price.h"

namespace Game {
namespace {

class IslandSessionRewardsTest : public Testing::WorldObjectsTest {
protected:
    IslandSessionRewardsTest() {
        AddTemplate(ResourceType::Wood, Testing::TestMotion::None);
        AddTemplate(ResourceType::Money, Testing::TestMotion::None);
    }

    // The units of `type` lying as pickups, each pickup at most `reach` from `centre`.
    int UnitsNear(ResourceType type, const Engine::Vector3& centre, float reach) const {
        int units = 0;
        for (const auto& pickup : factory->ActiveProducts()) {
            if (pickup->Type() == type
                && (pickup->Transform().Position() - centre).Magnitude() <= reach) {
                units += pickup->BaseAmount();
            }
        }
        return units;
    }

    IslandSessionLevelServices session;
};

TEST_F(IslandSessionRewardsTest, WithoutAHeroNothingDropsAndTheLevelUpRewardsAreKept) {
    EXPECT_FALSE(session.DropResourceAtHero(ResourceType::Wood, 3, "offerwall_reward"));
    EXPECT_FALSE(session.CreateLevelUpRewards({ResourcePrice(ResourceType::Wood, 3)}));
    EXPECT_TRUE(factory->ActiveProducts().empty());
}

TEST_F(IslandSessionRewardsTest, RewardsDropAtTheHeroAndOnlyTheLevelUpRewardsStay) {
    const Engine::Vector3 hero{6, 0, -4};
    StartLevelWithHero(hero);

    EXPECT_TRUE(session.DropResourceAtHero(ResourceType::Wood, 7, "offerwall_reward"));
    EXPECT_TRUE(session.CreateLevelUpRewards(
        {ResourcePrice(ResourceType::Money, 4), ResourcePrice(ResourceType::Wood, 2)}));
    EXPECT_EQ(UnitsNear(ResourceType::Wood, hero, 2), 9);
    EXPECT_EQ(UnitsNear(ResourceType::Money, hero, 2), 4);

    StepFrames(12, 1);
    EXPECT_EQ(UnitsNear(ResourceType::Wood, hero, 2), 2);
    EXPECT_EQ(UnitsNear(ResourceType::Money, hero, 2), 4);
    for (const auto& pickup : factory->ActiveProducts()) {
        EXPECT_EQ(pickup->Placement(), "lever_up_reward");
    }
}

TEST_F(IslandSessionRewardsTest, CreditedGoodsShowAsPickupsAtTheHeroThatGrantNothingMore) {
    IslandBuildingsServices buildings;
    buildings.FlyCreditedPickupsToHero(ResourceType::Wood, 3, "npc_talk");
    EXPECT_TRUE(factory->ActiveProducts().empty());  // no hero, no pickups

    const Engine::Vector3 hero{6, 0, -4};
    StartLevelWithHero(hero);
    buildings.FlyCreditedPickupsToHero(ResourceType::Wood, 7, "npc_talk");
    EXPECT_EQ(UnitsNear(ResourceType::Wood, hero, 2), 7);
    for (const auto& pickup : factory->ActiveProducts()) {
        EXPECT_TRUE(pickup->AlreadyCredited());
        EXPECT_EQ(pickup->Placement(), "npc_talk");
    }
}

}  // namespace
}  // namespace Game
