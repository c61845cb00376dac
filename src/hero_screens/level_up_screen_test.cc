#include "hero_screens/level_up_screen.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "game/play/session_level_services.h"
#include "game/play/session_screen_services.h"
#include "hero_screens/hero_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/ui_component_types.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/experience_area.h"
#include "save/save_test_support.h"
#include "settings/game_settings.h"
#include "testing/source_tree.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;

// Three player levels; level 2 gives 50 Money and 30 Wood, level 3 three rune kinds
// after a rune of its own.
const std::string kLevelUpSettings = R"({"_playerCharacterSettings": {
    "_levelBoostSet": {"_levelSequence": [{"_damageBonus": 1, "_healthBonus": 10, "_xp": 100},
                                          {"_damageBonus": 2, "_healthBonus": 20, "_xp": 200}],
                       "_finalLevelSequence": {"_damageBonus": 3, "_healthBonus": 30, "_xp": 400}},
    "_levelUpRewards": [
        {"_level": 2, "_rewards": [{"_type": "Money", "_amount": 50}, {"_type": "Wood", "_amount": 30}]},
        {"_level": 3, "_rewards": [{"_type": "RuneHelmet", "_amount": 2}, {"_type": "Gold", "_amount": 5},
                                   {"_type": "RuneArmor", "_amount": 1}, {"_type": "RuneCape", "_amount": 3}]}]}})";

// What the screens and the island answer: an interstitial when told, the drops it was asked for.
class Screens final : public SessionScreenServices {
public:
    bool IsInterstitialAvailable(const std::string& placement) const override {
        return available && placement == "ad_interstitial_levelup_screen_out";
    }

    void ShowInterstitial(const std::string& /*placement*/, Closed done) override {
        ++interstitials;
        done();
    }

    bool available = false;
    int interstitials = 0;
};

class Level final : public SessionLevelServices {
public:
    bool CreateLevelUpRewards(const std::vector<ResourcePrice>& rewards) override {
        drops.insert(drops.end(), rewards.begin(), rewards.end());
        return true;
    }

    std::vector<ResourcePrice> drops;
};

class LevelUpScreenTest : public Testing::BuildingsTest {
protected:
    LevelUpScreenTest() {
        Start(kLevelUpSettings);
        StartEnglishTexts({});
        RegisterCurrentSaveQueries();
        SessionScreenServices::SetCurrent(screens);
        SessionLevelServices::SetCurrent(level);
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
        RegisterHeroScreensComponentTypes();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        Engine::SceneManager::AddSceneToApplication("LevelUpScreen", [](Engine::Scene scene) {
            const auto roots =
                Engine::SceneFile::Read(
                    (SourceTree::Assets() / "scenes" / "LevelUpScreen.json").string())
                    ->Instantiate(scene, nullptr);
            roots.front()->GetComponent<LevelUpScreen>()->SetParts(
                Loomwork::UI::Testing::QuietScreenParts(*roots.front()));
        });
    }

    ~LevelUpScreenTest() override {
        SessionScreenServices::SetCurrent(nullptr);
        SessionLevelServices::SetCurrent(nullptr);
    }

    static ExperienceArea& Experience() { return *CurrentSaveArea<ExperienceArea>(); }

    // The XP reaches `xp` and the game opens the screen, as its answer to the save's call does;
    // the screen then stands.
    Engine::Ref<LevelUpScreen> Reach(int xp) {
        Experience().SetPlayerXP(xp);
        LevelUpScreen::ShowForLevelUp();
        StepFrames(10, 0.2f);
        return UIScreenLayout::FindScreen<LevelUpScreen>();
    }

    void Tap(LevelUpScreen& screen) {
        screen.TapToContinue();
        StepFrames(4, 0.2f);
    }

    static std::vector<ResourceType> Types(const std::vector<ResourcePrice>& prices) {
        std::vector<ResourceType> types;
        for (const ResourcePrice& each : prices) {
            types.push_back(each.Type());
        }
        return types;
    }

    std::shared_ptr<Screens> screens = std::make_shared<Screens>();
    std::shared_ptr<Level> level = std::make_shared<Level>();
};

// From 1 to 2: the level, both stats before and after, a card per reward. The first tap keeps
// the rewards in the save and shows the interstitial; the second closes and drops them, and the
// save forgets them.
TEST_F(LevelUpScreenTest, TwoTapsThroughTheInterstitialDropTheRewards) {
    screens->available = true;
    const Engine::Ref<LevelUpScreen> screen = Reach(GameSettings::Get().GetXPForPlayerLevel(2));
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->Level(), 2);
    ASSERT_EQ(screen->StatsList()->Count(), 2);
    EXPECT_FALSE((*screen->StatsList())[0]->UpgradeValue().empty());
    EXPECT_EQ(screen->RewardsList()->Count(), 2);
    EXPECT_FALSE(screen->RunesCounter()->SceneObject()->ActiveSelf());
    EXPECT_TRUE(screen->TapEnabled());

    Tap(*screen);
    EXPECT_EQ(screens->interstitials, 1);
    EXPECT_TRUE(UIScreenLayout::FindScreen<LevelUpScreen>());
    EXPECT_EQ(Types(CurrentSaveArea<CoreSaveArea>()->GetLevelUpRewardsBackup()),
              (std::vector{ResourceType::Money, ResourceType::Wood}));
    EXPECT_TRUE(level->drops.empty());

    Tap(*screen);
    EXPECT_FALSE(UIScreenLayout::FindScreen<LevelUpScreen>());
    EXPECT_EQ(screens->interstitials, 1);
    EXPECT_EQ(Types(level->drops), (std::vector{ResourceType::Money, ResourceType::Wood}));
    EXPECT_TRUE(CurrentSaveArea<CoreSaveArea>()->GetLevelUpRewardsBackup().empty());
}

// Three rune kinds show as one counter of their total and no rune card, the rune before the
// gold leaving no blank card; without an interstitial the first tap closes. Back closes and
// drops too.
TEST_F(LevelUpScreenTest, ThreeRuneKindsShowAsOneCounter) {
    const Engine::Ref<LevelUpScreen> screen = Reach(GameSettings::Get().GetXPForPlayerLevel(3));
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->Level(), 3);
    ASSERT_EQ(screen->RewardsList()->Count(), 1);
    EXPECT_EQ((*screen->RewardsList())[0]->Type(), ResourceType::Gold);
    EXPECT_TRUE(screen->RunesCounter()->SceneObject()->ActiveSelf());
    EXPECT_EQ(screen->RunesCounter()->Text(), "x6");
    Loomwork::BackButtonPressedEventArgs back;
    screen->OnBackButtonPressed(back);
    StepFrames(4, 0.2f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<LevelUpScreen>());
    EXPECT_EQ(screens->interstitials, 0);
    EXPECT_EQ(level->drops.size(), 4U);
}

// A fall of level shows nothing; a rise while the screen is open shows once more at its close,
// for the level reached.
TEST_F(LevelUpScreenTest, OneScreenAtATimeAndOnlyForARise) {
    const Engine::Ref<LevelUpScreen> first = Reach(GameSettings::Get().GetXPForPlayerLevel(2));
    ASSERT_TRUE(first);
    Experience().SetPlayerXP(GameSettings::Get().GetXPForPlayerLevel(3));
    LevelUpScreen::ShowForLevelUp();
    StepFrames(2, 0.2f);
    Tap(*first);
    StepFrames(10, 0.2f);
    const Engine::Ref<LevelUpScreen> second = UIScreenLayout::FindScreen<LevelUpScreen>();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Level(), 3);
    second->Close();
    StepFrames(4, 0.2f);

    const auto asked = [this] {
        return std::count(services->calls.begin(), services->calls.end(), "ShowLevelUpScreen");
    };
    EXPECT_EQ(asked(), 2);
    Experience().SetPlayerXP(0);
    EXPECT_EQ(asked(), 2);
}

}  // namespace
}  // namespace Game
