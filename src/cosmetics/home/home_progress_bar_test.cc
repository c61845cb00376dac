/*
 * Runs the level bar on a save and settings of its own, frame by frame. The fixture installs both,
 * Make builds a bar with its parts and starts it, and Play steps the frames its animations need.
 * XP is changed through the save area, so the tests cover the path from the save's event to the
 * texts, the fill and the chest. The later tests add a hero level with a chest factory, or
 * missions for the upgrade tutorial.
 */
#include "cosmetics/home/home_progress_bar.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "extensions/scene/deferred_scene_behaviour.h"
#include "host/framework/loom_game_save_data.h"
#include "hud/header/level_progress_vfx.h"
#include "level/offers/chest_offer_actions.h"
#include "level/offers/offer_resource.h"
#include "level/offers/world_offers_component_types.h"
#include "missions/guidance/hero_level_test_support.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/rich_text_label.h"
#include "save/current_save.h"
#include "save/home_area.h"
#include "save/missions_area.h"
#include "save/save_test_support.h"
#include "ui/widgets/rounded_rect_fill_image.h"
#include "ui/widgets/widgets_test_support.h"
#include "world/location.h"

namespace Game {
namespace HomeProgressBarTests {

constexpr float kFrame = 1.0f / 60;

// Home levels ending at 100 and 300 XP, a tutorial allowed twice, on a save of its own.
class HomeProgressBarTest : public Loomwork::UI::Testing::WidgetTest {
protected:
    HomeProgressBarTest() {
        // The descriptor lists what each level adds: level 1 ends at 0 + 100 = 100 and level 2 at
        // 100 + 200 = 300. A tutorial count of 1 lets the save's counts 0 and 1 through, hence the
        // two openings.
        Testing::InstallSettings(R"({"_xpSettings": {"_homeProgressDescriptor": [0, 100, 200]},
            "_homeSettings": {"_upgradeHomeTutorialCount": 1}})");
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Testing::InstallSaveProvider(provider);
        RunHost();
    }

    static GameSaveData& Save() { return *CurrentSave(); }

    // `hiddenWhileLoading`: made while the game loads, started and hidden before it is ready.
    void Make(int xp, bool hiddenWhileLoading = false) {
        // Written before the bar exists, so the bar meets it as its starting value and not as a
        // gain.
        AreaOf<HomeArea>(Save()).SetHomeXp(xp);
        const auto bar = Element("HomeBar");
        // Inactive while it is assembled, so the bar starts only at the later SetActive(true),
        // when its parts are in place.
        bar->SetActive(false);
        bar->GetComponent<Engine::UI::RectTransform>()->SetSizeDelta({300, 32});
        _level = Add<Engine::UI::RichTextLabel>("Level", bar.Get());
        _counter = Add<Engine::UI::RichTextLabel>("Counter", bar.Get());
        _fill = Add<Loomwork::UI::RoundedRectFillImage>("Fill", bar.Get());
        const auto ghost = Add<Loomwork::UI::RoundedRectFillImage>("Ghost", bar.Get());
        ghost->SceneObject()->SetActive(false);
        _overlay = Add<Engine::UI::CanvasGroup>("Overlay", bar.Get());
        _overlay->SceneObject()->SetActive(false);
        _chest = Add<Engine::UI::Image>("Chest", bar.Get());
        const auto particle = Element("Particle", bar.Get());
        particle->SetActive(false);
        const auto vfx = Add<LevelProgressVFX>("Vfx", bar.Get());
        vfx->SetTemplate(particle);
        _group = bar->AddComponent<Engine::UI::CanvasGroup>();
        _bar = bar->AddComponent<HomeProgressBar>();
        _bar->SetFillParts(_fill, ghost, _overlay, _counter);
        _bar->SetParts({.levelCounter = _level,
                        .canvasGroup = _group,
                        .xpVfx = vfx,
                        .chest = _chest,
                        .homeLevelInfoButton = {}});
        if (hiddenWhileLoading) {
            // Holds the bar's deferred events back until InvokeDeferredEvents below. By then the
            // bar has been stepped once and hidden, so its first enable with the game ready is
            // still to come.
            Loomwork::DeferredSceneBehaviour::SetDeferredFlag();
        }
        bar->SetActive(true);
        if (hiddenWhileLoading) {
            StepFrame(kFrame);
            bar->SetActive(false);
        }
        Loomwork::DeferredSceneBehaviour::InvokeDeferredEvents();
    }

    static void Play(float seconds) {
        // The half frame absorbs the rounding of the summed time: 0.3 s gives 18 steps, whether
        // the sum then lands just under or just over 0.3.
        for (float t = 0; t < seconds - kFrame / 2; t += kFrame) {
            StepFrame(kFrame);
        }
    }

    std::string Shown() const { return _level->Text() + " | " + _counter->Text(); }

    float ChestScale() const { return _chest->Transform().LocalScale().x; }

    Engine::Ref<HomeProgressBar> _bar;
    Engine::Ref<Engine::UI::RichTextLabel> _level;
    Engine::Ref<Engine::UI::RichTextLabel> _counter;
    Engine::Ref<Loomwork::UI::RoundedRectFillImage> _fill;
    Engine::Ref<Engine::UI::CanvasGroup> _overlay;
    Engine::Ref<Engine::UI::CanvasGroup> _group;
    Engine::Ref<Engine::UI::Image> _chest;
};

TEST_F(HomeProgressBarTest, AHomeWithoutXPHidesTheBarAndTheFirstGainPopsTheChestIn) {
    Make(0);
    EXPECT_FLOAT_EQ(_group->Alpha(), 0);
    EXPECT_FALSE(_bar->IsShown());
    // The starting XP of 0 makes UpdateXP shrink the chest, ready for its pop.
    EXPECT_FLOAT_EQ(ChestScale(), 0);
    Play(0.3f + kFrame);  // even the first display counts, for 0.3 s
    EXPECT_EQ(Shown(), "1 | 0 / 100");

    // The save area announces the change, and that alone drives the bar here.
    AreaOf<HomeArea>(Save()).SetHomeXp(40);
    EXPECT_TRUE(_bar->IsShown());
    // The gain's 1.4 s, then 0.25 s and the chest's pop to 1.2 and back.
    Play(1.4f + 0.25f + 0.2f);
    EXPECT_EQ(Shown(), "1 | 40 / 100");
    // The time played ends at the top of the pop, give or take a frame, hence the tolerance.
    EXPECT_NEAR(ChestScale(), 1.2f, 0.02f);
    // The way back to 1 takes 0.2 s; the rest is slack for the sequence to end.
    Play(0.25f);
    EXPECT_FLOAT_EQ(ChestScale(), 1);
    EXPECT_FALSE(_bar->IsAnimating());

    AreaOf<HomeArea>(Save()).SetHomeXp(40);  // the same XP changes nothing
    EXPECT_FALSE(_bar->IsAnimating());
}

TEST_F(HomeProgressBarTest, ALevelUpEndsAtTheNewLevelWithTheChestStill) {
    Make(60);
    EXPECT_TRUE(_bar->IsShown());
    EXPECT_FLOAT_EQ(ChestScale(), 1);  // the home had XP: no pop
    AreaOf<HomeArea>(Save()).SetHomeXp(150);
    Play(2.3f);
    EXPECT_EQ(Shown(), "2 | 150 / 300");
    // Level 2 runs from 100 to 300 XP, so 150 fills (150 - 100) / 200 = 0.25.
    EXPECT_NEAR(_fill->FillAmount(), 0.25f, 1e-3f);
    EXPECT_FALSE(_overlay->SceneObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(ChestScale(), 1);
    EXPECT_FALSE(_bar->IsAnimating());
    _bar->SpawnChest();  // no hero: no chest, and nothing breaks
}

// The level's pickup factory with one template, the home-product chest.
void AddHomeChestFactory() {
    // The component types are registered before the objects below use them.
    RegisterOfferResourceComponentTypes();
    RegisterChestOfferActionsComponentTypes();
    const auto factory = Engine::SceneObject::Create("OfferFactory");
    const auto templates = Engine::SceneObject::Create("Templates", factory->Transform());
    // The templates sit under an inactive parent, which keeps the chest template out of the test's
    // count of dropped offers.
    templates->SetActive(false);
    const auto chest = Engine::SceneObject::Create("HomeProductChest", templates->Transform());
    const auto offer = chest->AddComponent<OfferResource>();
    offer->SetType(OfferResourceType::HomeProductChest);
    offer->SetAction(chest->AddComponent<HomeProductOfferResourceAction>(), 30);
    std::vector<Engine::Ref<OfferResource>> list{offer};
    factory->AddComponent<OfferResourceFactory>()->SetTemplates(std::move(list));
}

TEST_F(HomeProgressBarTest, ALevelUpDropsAChestBesideTheHeroOnlyWhileAHomePartIsLeftToGive) {
    // Replaces the fixture's settings with two parts, one cheap enough to drop and one not, so
    // that buying the vase is enough to leave nothing to give.
    Testing::InstallSettings(R"({"_xpSettings": {"_homeProgressDescriptor": [0, 100, 200]},
        "_homeSettings": {"_homePartEconomyDescriptors": [{"_id": "Clay_Vase", "_price": 80},
            {"_id": "Golden_Throne", "_price": 5000}]}})");
    const auto heroServices = std::make_shared<Testing::HeroServices>();
    Testing::StartHeroLevel(heroServices, "Level");
    StepFrames(3, kFrame);
    // SpawnChest gives up without a spawned hero, so the counts below would mean nothing if this
    // failed.
    ASSERT_TRUE(Location::WasPlayerSpawned());
    AddHomeChestFactory();
    Make(60);
    const auto dropped = [] {
        return Engine::FindObjectsByType<OfferResource>().size();
    };

    _bar->SpawnChest();  // the vase is left to give
    EXPECT_EQ(dropped(), 1u);
    // Bought, the vase leaves only a part too dear to drop: no chest.
    AreaOf<HomeArea>(Save()).PurchaseHomeProduct("Clay_Vase");
    _bar->SpawnChest();
    EXPECT_EQ(dropped(), 1u);
    // Takes this test's level services away again, so that they do not reach the next test.
    LocationSetupServices::SetCurrent(nullptr);
}

TEST_F(HomeProgressBarTest, TheUpgradeTutorialOpensOncePerMissionWhileTheCountAllows) {
    const auto missions = SaveArea<MissionsArea>(CurrentSave());

    struct Case {
        const char* mission;
        int count;  // the save's count after the bar's start
    };

    // The rows share one save and depend on their order: each count includes the openings of the
    // rows before it. In the fourth row the count of 1 is not above the setting of 1, so the
    // tutorial opens and makes it 2; in the last row 2 is above 1.
    const Case cases[] = {{"Mission_UpgradeHome_1", 1},
                          {"Mission_UpgradeHome_1", 1},  // the same mission: not again
                          {"Mission_Build_2", 1},        // no home upgrade
                          {"Mission_UpgradeHome_3", 2},
                          {"Mission_UpgradeHome_4", 2}};  // the count is above the setting
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mission);
        missions->SetCurrentMission(c.mission);
        // A new bar for each row, because one bar tries the tutorial only at its first show.
        Make(10);
        StepFrame(kFrame);
        EXPECT_EQ(missions->UpgradeHomeTutorialCount(), c.count);
        // The old bar is gone, after a frame, before the next row changes the mission.
        Engine::Object::Destroy(_bar->SceneObject().Get());
        StepFrame(kFrame);
    }
    // The refused fifth mission is not recorded, so the fourth row's stays.
    EXPECT_EQ(missions->PreviousUpgradeHomeTutorial(), "Mission_UpgradeHome_3");
}

TEST_F(HomeProgressBarTest, ABarHiddenWhileTheGameLoadedTriesTheTutorialAtItsFirstShowOnly) {
    const auto missions = SaveArea<MissionsArea>(CurrentSave());
    missions->SetCurrentMission("Mission_UpgradeHome_1");
    Make(10, true);
    // Made and hidden during loading, the bar has not yet spent its one try.
    EXPECT_EQ(missions->UpgradeHomeTutorialCount(), 0);
    _bar->SceneObject()->SetActive(true);
    StepFrame(kFrame);
    EXPECT_EQ(missions->UpgradeHomeTutorialCount(), 1);
    EXPECT_EQ(missions->PreviousUpgradeHomeTutorial(), "Mission_UpgradeHome_1");

    // A mission not seen before, with a count of 1 that the setting still allows, so only the
    // bar's own memory of having been shown can stop a second opening.
    missions->SetCurrentMission("Mission_UpgradeHome_2");
    _bar->SceneObject()->SetActive(false);
    _bar->SceneObject()->SetActive(true);
    StepFrame(kFrame);
    EXPECT_EQ(missions->UpgradeHomeTutorialCount(), 1);  // shown again, not first shown
}

}  // namespace HomeProgressBarTests
}  // namespace Game
