#include "hud/header/level_progress.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "host/framework/loom_game_save_data.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/save_test_support.h"
#include "ui/widgets/widgets_test_support.h"

namespace Game {
namespace LevelProgressTests {

constexpr float kFrame = 1.0f / 60;

// The older bar over island levels ending at 100, 300, 300 (no width) and 700 XP, on a save of
// its own.
class LevelProgressTest : public Loomwork::UI::Testing::WidgetTest {
protected:
    LevelProgressTest() {
        Testing::InstallSettings(
            R"({"_xpSettings": {"_levelProgressDescriptor": [0, 100, 200, 0, 400]}})");
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Game::Testing::InstallSaveProvider(provider);
        RunHost();
        const auto bar = Element("OldLevelBar");
        _level = Add<Engine::UI::UIText>("Level", bar.Get());
        _counter = Add<Engine::UI::UIText>("Counter", bar.Get());
        _fill = Add<Engine::UI::Image>("Fill", bar.Get());
        _flash = Add<Engine::UI::Image>("Flash", bar.Get());
        _flash->SceneObject()->SetActive(false);
        _bar = bar->AddComponent<LevelProgress>();
        _bar->SetParts(_level, _counter, _fill, _flash);
    }

    static void Play(float seconds) {
        for (float t = 0; t < seconds - kFrame / 2; t += kFrame) {
            StepFrame(kFrame);
        }
    }

    std::string Shown() const { return _level->Text() + " | " + _counter->Text(); }

    Engine::Ref<LevelProgress> _bar;
    Engine::Ref<Engine::UI::UIText> _level;
    Engine::Ref<Engine::UI::UIText> _counter;
    Engine::Ref<Engine::UI::Image> _fill;
    Engine::Ref<Engine::UI::Image> _flash;
};

TEST_F(LevelProgressTest, AGainInsideALevelCountsAndFillsInPointThreeSeconds) {
    _bar->UpdateXP(20, false);
    EXPECT_EQ(Shown(), "1 | 20 / 100");
    EXPECT_FLOAT_EQ(_fill->FillAmount(), 0.2f);
    EXPECT_FALSE(_bar->IsLevelingUp());

    _bar->UpdateXP(60);
    Play(0.3f + kFrame);
    EXPECT_EQ(Shown(), "1 | 60 / 100");
    EXPECT_NEAR(_fill->FillAmount(), 0.6f, 1e-4f);
    EXPECT_FALSE(_flash->SceneObject()->ActiveSelf());
}

TEST_F(LevelProgressTest, AGainOverALevelFlashesRestartsEmptyAndFillsToTheSavedXP) {
    _bar->UpdateXP(50, false);
    CurrentSaveArea<ExperienceArea>()->SetXP(250);
    _bar->UpdateXP(250);
    EXPECT_EQ(_level->Text(), "2");  // the new level at once
    // The counter and the fill run 0.3 s while the flash waits as long.
    Play(0.3f + kFrame);
    EXPECT_EQ(_counter->Text(), "100 / 100");  // never above the old level's end
    EXPECT_NEAR(_fill->FillAmount(), 1, 1e-4f);
    EXPECT_TRUE(_flash->SceneObject()->ActiveSelf());
    Play(0.15f);
    EXPECT_GT(_bar->Transform().LocalScale().x, 1.02f);  // swollen towards 1.05
    // The restart: empty, the old level's end over the new one's.
    EXPECT_EQ(_counter->Text(), "100 / 300");
    EXPECT_FLOAT_EQ(_fill->FillAmount(), 0);
    Play(0.2f + kFrame);
    EXPECT_FALSE(_flash->SceneObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(_bar->Transform().LocalScale().x, 1);
    Play(0.3f + 0.3f + kFrame);
    EXPECT_EQ(Shown(), "2 | 250 / 300");
    EXPECT_NEAR(_fill->FillAmount(), 0.75f, 1e-4f);
    EXPECT_FALSE(_bar->IsLevelingUp());
}

TEST_F(LevelProgressTest, ALevelWithoutWidthIsFull) {
    CurrentSaveArea<ExperienceArea>()->SetXP(300);
    _bar->UpdateXP(300, false);  // level 3 ends where it starts; 300 is level 4's start
    EXPECT_EQ(_level->Text(), "4");
    Play(2);  // even unanimated, a new level flashes and restarts from the saved XP
    EXPECT_EQ(Shown(), "4 | 300 / 700");
    EXPECT_FLOAT_EQ(_fill->FillAmount(), 0);
}

}  // namespace LevelProgressTests
}  // namespace Game
