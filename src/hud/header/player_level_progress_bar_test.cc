/*
 * Drives the hero's level bar through the save: a test puts XP into a fresh save, builds a bar on
 * it, changes the save and reads the labels and fills back. The XP is set before the bar exists,
 * so the first display already has it. Later gains reach a HUD bar through the save, not by a call
 * on the bar, and Play steps frames up to the moment a test wants to look at.
 */
#include "hud/header/player_level_progress_bar.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "host/framework/loom_game_save_data.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rich_text_label.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/purchases_area.h"
#include "save/save_test_support.h"
#include "save/upgrade_level_container.h"
#include "settings/upgrade_type.h"
#include "ui/widgets/localization/localized_rich_text_ui_module.h"
#include "ui/widgets/rounded_rect_fill_image.h"
#include "ui/widgets/widgets_test_support.h"

namespace Game {
namespace PlayerLevelProgressBarTests {

constexpr float kFrame = 1.0f / 60;

// Hero levels of 100 XP each (level L starts at 100 (L - 1)), on a save of its own whose hero
// has no attack-power descriptor (the level index starts at -1).
class PlayerLevelProgressBarTest : public Loomwork::UI::Testing::WidgetTest {
protected:
    PlayerLevelProgressBarTest() {
        Testing::InstallSettings(R"({"_playerCharacterSettings": {"_levelBoostSet": {
            "_levelSequence": [{"_xp": 100}, {"_xp": 100}], "_finalLevelSequence": {"_xp": 100}}}})");
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Testing::InstallSaveProvider(provider);
        RunHost();
    }

    static GameSaveData& Save() { return *CurrentSave(); }

    // The container is fetched from the current save at each call. Setting its index from -1 to 0
    // is what makes a HUD bar appear.
    static UpgradeLevelContainer& AttackPower() {
        return AreaOf<PurchasesArea>(Save()).GetUpgradeLevelContainer(
            "", UpgradeType::PlayerAttackPower);
    }

    // Builds the bar on an inactive object, so that its parts are all in place before it is first
    // enabled. The ghost and the overlay start inactive, the state in which the bar's animation
    // expects to find them and to which it returns them. Without `localized`, `_localized` stays
    // null and the bar writes to the plain label.
    void Make(int xp, bool isLevelHUD, bool localized = false) {
        AreaOf<ExperienceArea>(Save()).SetPlayerXP(xp);
        const auto bar = Element("HeroBar");
        bar->SetActive(false);
        _level = Add<Engine::UI::RichTextLabel>("Level", bar.Get());
        if (localized) {
            _localized = _level->SceneObject()
                             ->AddComponent<Loomwork::Localization::LocalizedRichTextUIModule>();
        }
        _counter = Add<Engine::UI::RichTextLabel>("Counter", bar.Get());
        _fill = Add<Loomwork::UI::RoundedRectFillImage>("Fill", bar.Get());
        _ghost = Add<Loomwork::UI::RoundedRectFillImage>("Ghost", bar.Get());
        _ghost->SceneObject()->SetActive(false);
        _overlay = Add<Engine::UI::CanvasGroup>("Overlay", bar.Get());
        _overlay->SceneObject()->SetActive(false);
        _bar = bar->AddComponent<PlayerLevelProgressBar>();
        _bar->SetParts(_localized, _level, isLevelHUD);
        _bar->SetFillParts(_fill, _ghost, _overlay, _counter);
        bar->SetActive(true);
        // The bar's enable work is deferred; running it here means the first display is ready when
        // Make returns.
        Loomwork::DeferredSceneBehaviour::InvokeDeferredEvents();
    }

    static void Play(float seconds) {
        // Half a frame of slack keeps rounding in the summed `t` from adding or losing a step: 1.0
        // s gives 60 steps.
        for (float t = 0; t < seconds - kFrame / 2; t += kFrame) {
            StepFrame(kFrame);
        }
    }

    std::string Shown() const { return _level->Text() + " | " + _counter->Text(); }

    Engine::Ref<PlayerLevelProgressBar> _bar;
    Engine::Ref<Engine::UI::RichTextLabel> _level;
    Engine::Ref<Loomwork::Localization::LocalizedRichTextUIModule> _localized;
    Engine::Ref<Engine::UI::RichTextLabel> _counter;
    Engine::Ref<Loomwork::UI::RoundedRectFillImage> _fill;
    Engine::Ref<Loomwork::UI::RoundedRectFillImage> _ghost;
    Engine::Ref<Engine::UI::CanvasGroup> _overlay;
};

TEST_F(PlayerLevelProgressBarTest, TheFirstDisplayShowsTheNextLevelsStartOnTheRight) {
    AttackPower().SetLevelIndex(0);

    struct Case {
        int xp;
        const char* shown;
        float fill;
    };

    // 250 XP lies in level 3, which runs from 200 to 300, so the fill is (250 - 200) / 100 = 0.5
    // while the counter shows the total XP, not the XP within the level.
    const Case cases[] = {
        {0, "1 | 0 / 100", 0}, {30, "1 | 30 / 100", 0.3f}, {250, "3 | 250 / 300", 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xp);
        Make(c.xp, true);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_NEAR(_fill->FillAmount(), c.fill, 1e-5f);
        EXPECT_FALSE(_bar->IsAnimating());
        // The next Make overwrites the fixture's references, so the old bar has to go first.
        Engine::Object::Destroy(_bar->SceneObject().Get());
        StepFrame(kFrame);
    }
}

TEST_F(PlayerLevelProgressBarTest, TheHudBarAnimatesWithoutParticlesAndEndsAtTheNewLevel) {
    AttackPower().SetLevelIndex(0);
    Make(20, true);
    AreaOf<ExperienceArea>(Save()).AddPlayerXP(40);
    EXPECT_TRUE(_ghost->SceneObject()->ActiveSelf());
    // No burst: the ghost's 0.7 s, then the counter (0.3 s) while the fill follows (0.6 s).
    Play(1.0f + kFrame);
    EXPECT_EQ(Shown(), "1 | 60 / 100");
    // The counter took 0.3 s of the fill's 0.6 s; this plays the rest, 0.7 + 0.6 = 1.3 s in all.
    Play(0.3f + kFrame);
    EXPECT_NEAR(_fill->FillAmount(), 0.6f, 1e-3f);
    EXPECT_FALSE(_bar->IsAnimating());

    AreaOf<ExperienceArea>(Save()).AddPlayerXP(90);  // 150: one level up, the flash adds 0.8 s
    // A level-up takes 0.7 + 0.6 + 0.4 + 0.4 = 2.1 s, so 2.2 s ends just past it, with the overlay
    // hidden again.
    Play(2.2f);
    EXPECT_EQ(Shown(), "2 | 150 / 200");
    EXPECT_NEAR(_fill->FillAmount(), 0.5f, 1e-3f);
    EXPECT_FALSE(_overlay->SceneObject()->ActiveSelf());
    EXPECT_FALSE(_bar->IsAnimating());

    _bar->Add100XP();
    EXPECT_EQ(AreaOf<ExperienceArea>(Save()).PlayerXP(), 250);
}

TEST_F(PlayerLevelProgressBarTest, TheHudBarShowsOnlyWhileTheAttackPowerIsUnlocked) {
    Make(10, true);
    EXPECT_EQ(AttackPower().LevelIndex(), -1);
    EXPECT_FALSE(_bar->SceneObject()->ActiveSelf());
    AttackPower().SetLevelIndex(0);
    EXPECT_TRUE(_bar->SceneObject()->ActiveSelf());
    // The object is active already, but its labels are filled by the deferred enable work.
    Loomwork::DeferredSceneBehaviour::InvokeDeferredEvents();
    EXPECT_EQ(Shown(), "1 | 10 / 100");
}

TEST_F(PlayerLevelProgressBarTest, AHeroScreensBarFollowsNoXPAndColoursItsLevel) {
    Make(130, false, true);
    EXPECT_TRUE(_bar->SceneObject()->ActiveSelf());  // no attack-power gate off the HUD
    EXPECT_EQ(_counter->Text(), "130 / 200");
    const auto formatter = _localized->Formatter();
    ASSERT_TRUE(formatter);
    EXPECT_EQ((*formatter)(nullptr, "Level {0}"), "Level <color=#16e1ff>2</color>");
    // The save now holds 230 XP, which is level 3, yet the counter keeps its 130 / 200 because a
    // bar off the HUD does not follow gains.
    AreaOf<ExperienceArea>(Save()).AddPlayerXP(100);
    EXPECT_EQ(_counter->Text(), "130 / 200");
    EXPECT_FALSE(_bar->IsAnimating());

    Engine::Object::Destroy(_bar->SceneObject().Get());
    StepFrame(kFrame);
    // The second bar is on the HUD, so attack power must be unlocked for it to show; its level
    // then comes without the colour tag.
    AttackPower().SetLevelIndex(0);
    Make(130, true, true);
    EXPECT_EQ((*_localized->Formatter())(nullptr, "Level {0}"), "Level 2");
    // A translation with a stray brace shows as it is.
    EXPECT_EQ((*_localized->Formatter())(nullptr, "Level {0"), "Level {0");
}

}  // namespace PlayerLevelProgressBarTests
}  // namespace Game
