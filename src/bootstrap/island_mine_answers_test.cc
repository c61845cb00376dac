#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bootstrap/island_feedbacks.h"
#include "buildings/buildings_test_support.h"
#include "minigames/mine/mine_mini_game_entrance.h"
#include "platform/engine/scene_object.h"
#include "save/current_save.h"
#include "save/purchases_area.h"

namespace Game {
namespace IslandMineAnswersTests {

class IslandMineAnswersTest : public Testing::BuildingsTest {};

// The dig sites drop the mine's key only while its gate stands on the island, the mine is on and
// not bought, and the player has not found the key yet.
TEST_F(IslandMineAnswersTest, TheMinesKeyIsWantedBesideTheShutGateOfAnOpenMineUntilItIsFound) {
    struct Case {
        std::string name;
        bool gate;
        bool enabled;
        bool bought;
        bool keyHeld;
        bool wanted;
    };

    for (const Case& test : std::vector<Case>{{"shut gate", true, true, false, false, true},
                                              {"no gate", false, true, false, false, false},
                                              {"mine off", true, false, false, false, false},
                                              {"bought", true, true, true, false, false},
                                              {"key held", true, true, false, true, false}}) {
        SCOPED_TRACE(test.name);
        Start(std::string(R"({"_mineMiniGameSettings": {"_mineMiniGameEnabled": )")
              + (test.enabled ? "true" : "false") + "}}");
        const std::shared_ptr<PurchasesArea> purchases = CurrentSaveArea<PurchasesArea>();
        ASSERT_TRUE(purchases);
        if (test.bought) {
            purchases->PurchaseProduct(MineMiniGameEntrance::PurchaseId, false);
        }
        if (test.keyHeld) {
            purchases->PurchaseBlueprintProduct(MineMiniGameEntrance::ProductId);
        }
        const auto gate = Engine::SceneObject::Create("MineGate");
        gate->SetActive(test.gate);
        gate->AddComponent<MineMiniGameEntrance>();
        IslandDropServices drops;
        EXPECT_EQ(drops.IsMineKeyWanted(), test.wanted);
        EXPECT_EQ(MineMiniGameEntrance::PlayerHasKey(), test.keyHeld);
        gate->SetActive(false);  // the next case's island has no gate of this one
    }
}

}  // namespace IslandMineAnswersTests
}  // namespace Game
