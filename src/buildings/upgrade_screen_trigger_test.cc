/*
 * Checks which kinds a trigger gathers, how it opens and closes the upgrade screen, and when its
 * button comes back. Each test starts one trigger through StartTrigger, with extra settings
 * spliced into the shared JSON, then walks in and out of the zone or calls the trigger directly.
 * Results are read from the trigger's parameters and from the screen that OpenScreen finds.
 */
#include "buildings/upgrade_screen_trigger.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/upgrade_zone_test_support.h"
#include "platform/engine/scene_object.h"
#include "save/current_save.h"
#include "save/experience_area.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// `extra` goes into the upgrade settings.
std::string PlaceSettings(const std::string& extra) {
    std::string settings = Testing::kUpgradeSettings;
    const std::string section = "\"_upgradeSettings\": {";
    // The text goes right after the opening brace, ahead of the existing fields, so a non-empty
    // extra must end with a comma. The section string has to match kUpgradeSettings to the space,
    // or find returns npos.
    settings.insert(settings.find(section) + section.size(), extra);
    return settings;
}

const std::string kIslandKinds =
    R"("_upgradeFactoryTypes": ["Axe", "SawmillCapacity", "Shovel", "TownHall"],)";

class UpgradeScreenTriggerTest : public Testing::UpgradeZonesTest {
protected:
    void StartTrigger(const std::string& extra, UpgradeScreenTriggerType type,
                      bool useButton = false) {
        StartZones(PlaceSettings(extra));
        trigger = NewZone<UpgradeScreenTrigger>("Place");
        // Set before the activation below, because OnEnable picks the list by the type.
        trigger->SetType(type);
        trigger->SetUseButton(useButton);
        trigger->SceneObject()->SetActive(true);
        StepFrame();
    }

    Engine::Ref<UpgradeScreenTrigger> trigger;
};

TEST_F(UpgradeScreenTriggerTest, APlaceOffersItsKindsAndSwitchesOffWithNothingToOffer) {
    using Look = UpgradeScreenTriggerType;

    struct Case {
        const char* name;
        std::string extra;
        Look type;
        bool active;
        UpgradeType main;
        int tab;
        bool hasShovel;
    };

    // The town hall case offers no kinds at all, yet stays active through its own upgrade; with
    // that upgrade disabled the same empty list switches the place off.
    const std::vector<Case> cases = {
        {"the island's kinds", kIslandKinds, Look::Default, true, UpgradeType::None, 1, true},
        {"an island without kinds", "", Look::Default, false, UpgradeType::None, 1, false},
        {"the town hall's own upgrade", R"("_townHallUpgradeEnabled": true,)", Look::TownHall, true,
         UpgradeType::TownHall, 0, false},
        {"a town hall with neither", R"("_townHallUpgradeEnabled": false,)", Look::TownHall, false,
         UpgradeType::None, 1, false},
        {"the blacksmith's list", R"("_blacksmithUpgradeTypes": ["Shovel"],)", Look::Blacksmith,
         true, UpgradeType::None, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartTrigger(c.extra, c.type);
        EXPECT_EQ(trigger->SceneObject()->ActiveSelf(), c.active);
        EXPECT_EQ(trigger->Parameters().UpgradeType, c.main);
        EXPECT_EQ(trigger->Parameters().TabIndex, c.tab);
        EXPECT_EQ(trigger->Parameters().ScreenType, c.type);
        EXPECT_EQ(trigger->HasUpgrade(UpgradeType::Shovel), c.hasShovel);
    }
}

TEST_F(UpgradeScreenTriggerTest, EnteringOpensTheScreenWithTheUnlockedKindsFirst) {
    StartTrigger(kIslandKinds, UpgradeScreenTriggerType::Default);
    // Index -1 makes Axe and Shovel count as locked. They stand first and third in the settings,
    // so the expected order shows both the split and the kept order within each half.
    SetLevelIndex(UpgradeType::Axe, -1);
    SetLevelIndex(UpgradeType::Shovel, -1);
    Walk(10);
    Engine::Ref<UpgradeScreen> screen = OpenScreen();
    ASSERT_TRUE(screen);
    EXPECT_THAT(screen->AdditionalUpgradeTypes(),
                ElementsAre(UpgradeType::SawmillCapacity, UpgradeType::TownHall, UpgradeType::Axe,
                            UpgradeType::Shovel));
    Walk(-10);
    EXPECT_FALSE(OpenScreen());
}

TEST_F(UpgradeScreenTriggerTest, TheTutorialKindOpensTheListTabUntilTheNextEnable) {
    StartTrigger(kIslandKinds + R"("_townHallUpgradeEnabled": true,)",
                 UpgradeScreenTriggerType::TownHall);
    // Shovel is among the island's kinds, so the tab goes from the town hall's 0 to 1.
    SaveArea<ExperienceArea>(save)->SetTutorialUpgradeType(UpgradeType::Shovel);
    trigger->ShowScreen();
    EXPECT_EQ(trigger->Parameters().TabIndex, 1);

    SaveArea<ExperienceArea>(save)->SetTutorialUpgradeType(UpgradeType::None);
    trigger->ShowScreen();
    EXPECT_EQ(trigger->Parameters().TabIndex, 1);  // kept

    // Switching off and on runs OnEnable again, and with no tutorial kind left the town hall's 0
    // stands.
    trigger->SceneObject()->SetActive(false);
    trigger->SceneObject()->SetActive(true);
    EXPECT_EQ(trigger->Parameters().TabIndex, 0);
}

TEST_F(UpgradeScreenTriggerTest, WithAButtonThePressOpensAndAnotherComesBackAfterClosing) {
    StartTrigger(kIslandKinds, UpgradeScreenTriggerType::Default, true);
    Walk(10);
    ASSERT_TRUE(trigger->Button());
    EXPECT_FALSE(OpenScreen());

    trigger->Button()->Processed.Raise();
    EXPECT_FALSE(trigger->Button());
    StepFrames(3, 0.2f);
    ASSERT_TRUE(OpenScreen());

    // The hero is still inside, so closing the screen brings a new button.
    views.closeButton->OnClick.Raise();
    StepFrames(3, 0.2f);
    EXPECT_FALSE(OpenScreen());
    ASSERT_TRUE(trigger->Button());

    trigger->Button()->Processed.Raise();
    StepFrames(3, 0.2f);
    // Leaving closes the screen too, but the interaction has already ended, so no button may
    // follow.
    Walk(-10);
    StepFrames(3, 0.2f);
    EXPECT_FALSE(OpenScreen());
    EXPECT_FALSE(trigger->Button());
}

}  // namespace
}  // namespace Game
