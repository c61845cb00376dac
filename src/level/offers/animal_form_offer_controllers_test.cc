#include "offers/animal_form_offer_controllers.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "level/offers/world_offers_test_support.h"
#include "platform/engine/scene_object.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/timers_and_offers_area.h"

namespace Game {
namespace {

using Testing::WorldOffersTest;

// Forms of 90 s with a cooldown of 30 s, or of 60 s while a start-cooldown mission is open.
class AnimalFormOfferControllersTest : public WorldOffersTest {
protected:
    // The level's form controller made anew after `settings` (members of the form section): it
    // reads its switches as it wakes.
    void WakeForms(const std::string& settings) {
        ApplySettings(R"({"_playerAnimalFormSettings": )" + settings + "}");
        Engine::Object::Destroy(forms->SceneObject().Get());
        StepFrame(0);
        forms =
            Engine::SceneObject::Create("Forms")->AddComponent<PlayerAnimalFormOfferController>();
    }

    // The cooldown a Bear form that ends now starts.
    float CooldownAfterAForm() {
        forms->Create(PlayerAnimalFormType::Bear, false, 1);
        forms->Remove(PlayerAnimalFormType::Bear);
        const float cooldown = forms->GetActiveCooldown(PlayerAnimalFormType::Bear);
        forms->RemoveAllOffers();
        StepFrame(0);
        forms->RemoveAllOffers();
        return cooldown;
    }
};

TEST_F(AnimalFormOfferControllersTest, AFormEndingBeforeTheStartMissionStartsTheStartCooldown) {
    struct Case {
        const char* name;
        const char* mission;
        bool completedBefore;
        float before;
        float after;
    };

    const Case cases[] = {
        {"the mission open, then completed", "Level_Upgrade_Axe", false, 60, 30},
        {"the mission completed before the level", "Level_Upgrade_Axe", true, 30, 30},
        {"no start-cooldown mission", "", false, 30, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.completedBefore) {
            SaveArea<MissionsArea>(save)->SetMissionCompleted(c.mission);
        }
        WakeForms(std::string(R"({"_startCooldownTime": 60, "_startCooldownTimeBeforeMission": ")")
                  + c.mission + R"("})");
        EXPECT_FLOAT_EQ(CooldownAfterAForm(), c.before);
        // Another mission changes nothing; the start-cooldown mission ends the start cooldown.
        SaveArea<MissionsArea>(save)->SetMissionCompleted("Level_Harvest_Wood");
        EXPECT_FLOAT_EQ(CooldownAfterAForm(), c.before);
        SaveArea<MissionsArea>(save)->SetMissionCompleted("Level_Upgrade_Axe");
        EXPECT_FLOAT_EQ(CooldownAfterAForm(), c.after);
    }
}

// With the form section's default switches the running form lives for the run only while its
// cooldown is kept in the save, whatever the offer settings' switches say.
TEST_F(AnimalFormOfferControllersTest, TheFormSectionChoosesWhichPhasesTheSaveKeeps) {
    ApplySettings(R"({"_offerSettings": {"_saveBoostActivityTime": true,
                                         "_saveBoostCooldownTime": false}})");
    WakeForms("{}");
    forms->Create(PlayerAnimalFormType::Bear, false, 1);
    EXPECT_TRUE(AreaOf<TimersAndOffersArea>(*save)
                    ._playerAnimalFormOfferTimeContainer.GetActiveMap()
                    .empty());
    forms->Remove(PlayerAnimalFormType::Bear);
    EXPECT_TRUE(AreaOf<TimersAndOffersArea>(*save)
                    ._playerAnimalFormCooldownOfferTimeContainer.GetActiveMap()
                    .contains(PlayerAnimalFormType::Bear));

    AreaOf<TimersAndOffersArea>(*save)
        ._playerAnimalFormCooldownOfferTimeContainer.GetActiveMap()
        .clear();
    WakeForms(R"({"_saveActivityTime": true, "_saveCooldownTime": false})");
    forms->Create(PlayerAnimalFormType::Bear, false, 5);
    EXPECT_TRUE(AreaOf<TimersAndOffersArea>(*save)
                    ._playerAnimalFormOfferTimeContainer.GetActiveMap()
                    .contains(PlayerAnimalFormType::Bear));
    forms->Remove(PlayerAnimalFormType::Bear);
    EXPECT_TRUE(forms->HasActiveCooldown(PlayerAnimalFormType::Bear));
    EXPECT_TRUE(AreaOf<TimersAndOffersArea>(*save)
                    ._playerAnimalFormCooldownOfferTimeContainer.GetActiveMap()
                    .empty());
}

}  // namespace
}  // namespace Game
