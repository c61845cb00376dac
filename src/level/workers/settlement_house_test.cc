// The built-in settlement house: a house that employs a wood worker by default and can switch it
// to stone.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "level/workers/workers_test_support.h"
#include "level/zones/settlement_workers_handler.h"
#include "platform/engine/prefab.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using Kind = AIResourceCollectorType;

class SettlementHouseTest : public Testing::WorkersTest {};

TEST_F(SettlementHouseTest, TheBuiltInHouseOffersTwoWorkerKinds) {
    auto root = Engine::Prefab::Load("SettlementHouse")->Instantiate(nullptr);
    auto house = root->GetComponent<SettlementWorkersHandler>();
    ASSERT_TRUE(house);
    EXPECT_EQ(house->HouseId(), "Level_SettlementHouse_1");
    EXPECT_THAT(house->SupportedWorkerTypes(),
                ElementsAre(Kind::WoodCollector, Kind::StoneCollector));
    EXPECT_FALSE(house->ShouldHideWorkersChoose());
}

}  // namespace
}  // namespace Game
