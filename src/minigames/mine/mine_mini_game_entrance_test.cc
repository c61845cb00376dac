#include "minigames/mine/mine_mini_game_entrance.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "platform/engine/scene_object.h"
#include "save/current_save.h"
#include "save/mine_analytics_services.h"
#include "save/mine_and_free_paid_offers_area.h"
#include "save/purchases_area.h"

namespace Game {
namespace MineMiniGameEntranceTests {

class AvailabilityReports final : public MineAnalyticsServices {
public:
    void TrackMiniGameAvailable(const std::string& mineId) override { mines.push_back(mineId); }

    std::vector<std::string> mines;
};

class MineMiniGameEntranceTest : public Testing::BuildingsTest {
protected:
    MineMiniGameEntranceTest() { MineAnalyticsServices::SetCurrent(reports); }

    ~MineMiniGameEntranceTest() override { MineAnalyticsServices::SetCurrent(nullptr); }

    // A gate enabled on the island loaded from the current save.
    static void EnableGate() {
        const auto gate = Engine::SceneObject::Create("MineGate");
        gate->AddComponent<MineMiniGameEntrance>();
        gate->SetActive(false);  // the next load's island has a gate of its own
    }

    static bool Introduced() {
        return CurrentSaveArea<MineAndFreePaidOffersArea>()->IsMinigameEntranceTutorialCompleted();
    }

    std::shared_ptr<AvailabilityReports> reports = std::make_shared<AvailabilityReports>();
};

// A shut gate of an available mine reports the mine and shows itself once per save, the flag
// kept in the save for the next run; a mine that is off, already bought or already shown does not.
TEST_F(MineMiniGameEntranceTest, AShutGateOfAnAvailableMineIntroducesItselfOncePerSave) {
    struct Case {
        std::string name;
        bool enabled;
        bool bought;
        bool shownBefore;
        std::vector<std::string> reported;
    };

    for (const Case& test :
         std::vector<Case>{{"first visit", true, false, false, {"mine_mini_game"}},
                           {"mine off", false, false, false, {}},
                           {"bought", true, true, false, {}},
                           {"shown before", true, false, true, {}}}) {
        SCOPED_TRACE(test.name);
        reports->mines.clear();
        Start(std::string(R"({"_mineMiniGameSettings": {"_mineMiniGameEnabled": )")
              + (test.enabled ? "true" : "false") + "}}");
        if (test.bought) {
            CurrentSaveArea<PurchasesArea>()->PurchaseProduct(MineMiniGameEntrance::PurchaseId,
                                                              false);
        }
        CurrentSaveArea<MineAndFreePaidOffersArea>()->SetIsMinigameEntranceTutorialCompleted(
            test.shownBefore);

        EnableGate();
        EXPECT_EQ(reports->mines, test.reported);
        EXPECT_EQ(Introduced(), test.shownBefore || !test.reported.empty());

        // The next run of the same save is never introduced again.
        reports->mines.clear();
        Start(std::string(R"({"_mineMiniGameSettings": {"_mineMiniGameEnabled": )")
                  + (test.enabled ? "true" : "false") + "}}",
              Reloaded());
        EnableGate();
        EXPECT_TRUE(reports->mines.empty());
    }
}

}  // namespace MineMiniGameEntranceTests
}  // namespace Game
