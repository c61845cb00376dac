#include "missions/conditions/any_purchase_mission_condition.h"

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "missions/story/island_missions_set.h"
#include "missions/story/mission.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "world/location.h"

namespace Game::Testing {
namespace {

// The level "Isle" with one receiver per letter of `receivers` ('F' bought, 'o' open, 'l'
// locked), all selling "Cell_<n>".
class AnyPurchaseMissionConditionTest : public MissionsTest {
protected:
    void LoadIsle(const std::string& receivers) {
        Engine::SceneManager::AddSceneToApplication("Isle", [](Engine::Scene scene) {
            Engine::SceneObject::Create("Isle", scene)->AddComponent<Location>();
        });
        static_cast<void>(Engine::SceneManager::LoadSceneAsync("Isle"));
        StepFrame();
        auto set = AddIsland("Isle", {});
        for (std::size_t i = 0; i < receivers.size(); ++i) {
            auto receiver = AddReceiver(*set, "R" + std::to_string(i), "Cell_" + std::to_string(i));
            receiver->full = receivers[i] == 'F';
            receiver->locked = receivers[i] == 'l';
            cells.push_back(receiver);
        }
    }

    // A mission "Buy" to buy `target` cells, restored with `cached`.
    AnyPurchaseMissionCondition& StartMission(int target, bool ignorePrevious, int cached = 0,
                                              const std::string& onlyOnLevel = "") {
        RegisterTemplateText("Isle", "Buy",
                             R"({"objects": [{"id": 1, "name": "Template", "components": [
                {"id": 2, "type": "Game.Mission", "fields": {"_ignorePreviousReachedTarget": )"
                                 + std::string(ignorePrevious ? "true" : "false") + R"(}},
                {"id": 3, "type": "Game.AnyPurchaseMissionCondition", "fields": {
                    "_targetValue": )"
                                 + std::to_string(target)
                                 + R"(, "_productId": "Cell", "_onlyOnLevelName": ")" + onlyOnLevel
                                 + R"("}}]}]})");
        SaveArea<MissionsArea>(save)->SetMissionStateValue("Buy", cached);
        mission = Mission::Create("Isle", "Buy", nullptr);
        EXPECT_TRUE(mission);
        mission->UpdateLink();
        mission->StartMission(false, false);
        return dynamic_cast<AnyPurchaseMissionCondition&>(*mission->Condition());
    }

    void Buy(std::size_t index) {
        cells[index]->full = true;
        cells[index]->Full.Raise();
    }

    // The cells whose purchase the mission watches, as a text of 'w' and '-'.
    std::string Watched() const {
        std::string text;
        for (const auto& cell : cells) {
            text += cell->IsLockedByTutorial() ? 'w' : '-';
        }
        return text;
    }

    std::vector<Engine::Ref<FakeIslandReceiver>> cells;
    Engine::Ref<Mission> mission;
};

TEST_F(AnyPurchaseMissionConditionTest, AMissionForThreeWithTwoLeftNeedsTwo) {
    LoadIsle("FoloF");
    auto& condition = StartMission(3, true);
    EXPECT_EQ(condition.TargetValue(), 2);
    EXPECT_EQ(condition.CurrentValue(), 0);
    EXPECT_EQ(Watched(), "-w-w-");
    Buy(1);
    EXPECT_EQ(condition.CurrentValue(), 1);
    EXPECT_FALSE(condition.WasPerformed());
    Buy(3);
    EXPECT_TRUE(condition.WasPerformed());

    // Let go: the flags cleared, later purchases not counted.
    condition.DeInitialize();
    EXPECT_EQ(Watched(), "-----");
    cells[2]->locked = false;
    Buy(2);
    EXPECT_EQ(condition.CurrentValue(), 2);
}

TEST_F(AnyPurchaseMissionConditionTest, EarlierPurchasesCountForAFreshMissionOnly) {
    struct Case {
        const char* name;
        int cached;
        int expectedValue;
        int expectedTarget;
        const char* expectedWatched;
    };

    // Cells: bought, open, bought, open, bought; the designer asks for 5, 2 are left to buy.
    const Case cases[] = {
        // Fresh: the bought ones count until the target (2) is reached; the third is not
        // looked at, the open ones before that point are watched.
        {"fresh", 0, 2, 2, "-w---"},
        // Restored: nothing counted again, every cell watched; the target keeps the progress.
        {"restored with 1", 1, 1, 3, "wwwww"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadIsle("FoFoF");
        auto& condition = StartMission(5, false, c.cached);
        EXPECT_EQ(condition.CurrentValue(), c.expectedValue);
        EXPECT_EQ(condition.TargetValue(), c.expectedTarget);
        EXPECT_EQ(Watched(), c.expectedWatched);
        Engine::Object::Destroy(mission->SceneObject().Get());
        Restart();
        cells.clear();
    }
}

TEST_F(AnyPurchaseMissionConditionTest, OnAnotherLevelTheTargetIsUnreachable) {
    LoadIsle("oo");
    auto& condition = StartMission(1, true, 0, "Home");
    EXPECT_EQ(condition.TargetValue(), std::numeric_limits<int>::max());
    Buy(0);
    EXPECT_FALSE(condition.WasPerformed());
}

}  // namespace
}  // namespace Game::Testing
