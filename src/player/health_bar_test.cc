/*
 * Drives the bars both directly through BaseHealthBar and through a character's controller, then
 * reads the results from the fill images and from the recording player services. The fixture puts
 * a live factory into the scene first, because Create takes its bars from there. Tests of motion
 * or timing step the clock by hand, so a fill can be checked partway through its tween or routine.
 */
#include "player/health_bar.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/object.h"
#include "platform/engine/prefab.h"
#include "platform/engine/random_test_support.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/screen.h"
#include "platform/engine/time.h"
#include "player/character_health.h"
#include "player/health_controller.h"
#include "player/player_test_support.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/rounded_rect_fill_image.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A health-bar factory with the built-in Player and Boss templates, and a character whose
// controller shows its bar over its own object.
class HealthBarTest : public Testing::PlayerTest {
protected:
    HealthBarTest() {
        auto templates = Engine::SceneObject::Create("Templates");
        // The templates sit under an inactive parent, so they serve as sources for copies and do
        // not run as bars themselves.
        templates->SetActive(false);
        std::vector<Engine::Ref<BaseHealthBar>> bars;
        for (const char* name : {"HealthBars/PlayerHealthBar", "HealthBars/BossHealthBar"}) {
            bars.push_back(Engine::Prefab::Load(name)
                               ->Instantiate(&templates->Transform())
                               ->GetComponent<BaseHealthBar>());
        }
        auto object = Engine::SceneObject::Create("HUD");
        // The HUD object stays inactive until SetTemplates has run, so the factory is already
        // filled when it wakes.
        object->SetActive(false);
        object->AddComponent<HealthBarFactory>()->SetTemplates(bars);
        object->SetActive(true);
    }

    // The character's own object is the bar root, which the controller passes to Create as the
    // target. Root, type and owner name are set before SetParameters gives the health, so they are
    // in place whenever a bar is first shown.
    Engine::Ref<CharacterHealth> Character(HealthBarType type, float health = 100) {
        auto object = Engine::SceneObject::Create("Character");
        auto character = object->AddComponent<CharacterHealth>();
        character->Controller().SetHealthBarRoot(object);
        character->Controller().SetHealthBarType(type);
        character->Controller().SetOwnerName(type == HealthBarType::Boss ? "boss_golem" : "");
        character->SetParameters(health);
        return character;
    }

    static float Main(const BaseHealthBar& bar) { return Fill(bar, "Fill"); }

    static float Trail(const BaseHealthBar& bar) { return Fill(bar, "Trail"); }

    // Finds the image by the name of a child of the bar, so a template must keep the names "Fill"
    // and "Trail" for these tests.
    static float Fill(const BaseHealthBar& bar, const char* name) {
        return bar.Transform()
            .Find(name)
            ->SceneObject()
            ->GetComponent<Loomwork::UI::RoundedRectFillImage>()
            ->FillAmount();
    }
};

TEST_F(HealthBarTest, HealthWritesAreClampedAndAnnounced) {
    auto character = Character(HealthBarType::Player);
    std::vector<bool> decreased;
    character->Controller().HealthChanged.Add([&](bool down) { decreased.push_back(down); });
    // Each write starts from the health the previous one left: -5 from 100 gives 0 (down), 150
    // from 0 gives 100 (up), 40 is down, 40 again is no change, and 30 is down. The repeated 40
    // still raises the event, with false.
    for (const auto& [write, health] :
         std::vector<std::pair<float, float>>{{-5, 0}, {150, 100}, {40, 40}, {40, 40}, {30, 30}}) {
        character->SetValue(write);
        EXPECT_EQ(character->Value(), health) << write;
    }
    EXPECT_THAT(decreased, ElementsAre(true, false, true, false, true));
    EXPECT_EQ(character->NormalizedValue(), 0.3f);
    // Heal(1) takes the health from 30 to the full 100, so its argument is not a count of health
    // points.
    character->Heal(1);
    EXPECT_EQ(character->Value(), 100);
    EXPECT_TRUE(character->IsHealthFull());
}

TEST_F(HealthBarTest, ABlowShowsTheBarAndABossBarHidesTheTaskCardsUntilAnyBarGoes) {
    auto random = Engine::Testing::ScriptedRandom::Install();
    // Scripted values keep the blows repeatable, so the exact fills below can be expected.
    random->Floats({0.5f, 0.5f});
    auto hero = Character(HealthBarType::Player);
    auto boss = Character(HealthBarType::Boss, 200);
    EXPECT_FALSE(hero->Controller().HealthBar());

    // The first blow creates the bar. 10 off 100 leaves 90 / 100 = 0.9, and 50 off 200 leaves 150
    // / 200 = 0.75.
    hero->TakeDamage({}, DamageSourceType::Melee, 10, false);
    boss->TakeDamage({}, DamageSourceType::Melee, 50, false);
    const Engine::Ref<BaseHealthBar> heroBar = hero->Controller().HealthBar();
    const Engine::Ref<BaseHealthBar> bossBar = boss->Controller().HealthBar();
    ASSERT_TRUE(heroBar);
    ASSERT_TRUE(bossBar);
    EXPECT_EQ(heroBar->Type(), HealthBarType::Player);
    EXPECT_EQ(bossBar->Type(), HealthBarType::Boss);
    EXPECT_EQ(heroBar->Value(), 0.9f);
    EXPECT_EQ(bossBar->Value(), 0.75f);
    EXPECT_EQ(bossBar->Target(), boss->SceneObject());
    // One entry for two bars: showing the Player bar does not touch the task cards.
    EXPECT_THAT(services->taskCards, ElementsAre(false));

    // The owner's name shows on the boss bar only.
    auto name = bossBar->Transform().Find("OwnerName")->SceneObject();
    EXPECT_TRUE(name->ActiveSelf());
    EXPECT_EQ(name->GetComponent<Loomwork::Localization::LocalizedTextModule>()->Key(),
              "boss_golem");

    // Each hide adds a true, the hero's included, so the cards come back while the boss bar is
    // still up.
    hero->HideHealthBar();
    boss->HideHealthBar();
    EXPECT_FALSE(hero->Controller().HealthBar());
    EXPECT_THAT(services->taskCards, ElementsAre(false, true, true));
    // The reference taken earlier still reaches the bar after the controller has dropped it: the
    // object is switched off, not gone.
    EXPECT_FALSE(heroBar->SceneObject()->ActiveSelf());
}

TEST_F(HealthBarTest, TheMainFillJumpsAndTheSecondTrailsOverHalfASecond) {
    auto bar = BaseHealthBar::Create(HealthBarType::Player, {}, {}, "");
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->ValueFillId(), "Value" + std::to_string(bar->InstanceId()));
    // One second outlasts the 0.5 s trail, so the second fill rests at 1 before the first write.
    StepFrames(4, 0.25f);
    EXPECT_EQ(Trail(*bar), 1);

    bar->UpdateHealthValue(60, 100);
    EXPECT_EQ(Main(*bar), 0.6f);
    // Halfway through the 0.5 s the trail must lie strictly between 1 and 0.6. The exact value is
    // left open, so the test does not depend on the easing.
    StepFrame(0.25f);
    const float halfway = Trail(*bar);
    EXPECT_GT(halfway, 0.6f);
    EXPECT_LT(halfway, 1);
    bar->UpdateHealthValue(150, 100);
    EXPECT_EQ(Main(*bar), 1);
    // This write replaces the trail started by the one before it, so two steps of 0.25 s are
    // enough to bring the second fill to 0.
    bar->UpdateHealthValue(-10, 100);
    EXPECT_EQ(Main(*bar), 0);
    StepFrames(2, 0.25f);
    EXPECT_EQ(Trail(*bar), 0);

    // A zero maximum shows an empty bar.
    bar->UpdateHealthValue(0, 0);
    EXPECT_EQ(bar->Value(), 0);
}

TEST_F(HealthBarTest, GrowingFillsBothBarsInRealTimeAndTheGrowRoutineInGameTime) {
    auto bar = BaseHealthBar::Create(HealthBarType::Player, {}, {}, "");
    bar->SetValue(0.5f);
    // Lets the trail reach 0.5 before the grow starts.
    StepFrames(2, 0.25f);

    // With game time stopped, only a tween on real time can move the fills. After 1 s of the 2 s
    // the main fill is between 0 and 0.5, and after the second 1 s both fills have arrived.
    Engine::Time::SetTimeScale(0);
    bar->GrowHealth();
    EXPECT_EQ(Main(*bar), 0);
    StepFrames(4, 0.25f);
    EXPECT_GT(Main(*bar), 0);
    EXPECT_LT(Main(*bar), 0.5f);
    StepFrames(4, 0.25f);
    EXPECT_EQ(Main(*bar), 0.5f);
    EXPECT_EQ(Trail(*bar), 0.5f);
    Engine::Time::SetTimeScale(1);

    // A step at normal scale gives the routine a frame of 0.25 s of game time to start from.
    StepFrame(0.25f);
    bar->ShowHealthGrow();
    // The first part of the routine runs inside the call, so a quarter of its second has already
    // passed: the main fill is 0.25 and the second is 0.25 * 0.5 = 0.125. Three more steps
    // complete the second, at 1 and 0.5.
    EXPECT_EQ(Main(*bar), 0.25f);
    EXPECT_EQ(Trail(*bar), 0.125f);
    StepFrames(3, 0.25f);
    EXPECT_EQ(Main(*bar), 1);
    EXPECT_EQ(Trail(*bar), 0.5f);
}

// Covers the guard on both sides: the bar's own division and NormalizedHealth would each compute 0
// / 0 without it.
TEST_F(HealthBarTest, AnInitialHealthOfZeroShowsAnEmptyBar) {
    auto character = Character(HealthBarType::Player, 0);
    character->ShowHealthBar();
    ASSERT_TRUE(character->Controller().HealthBar());
    EXPECT_EQ(character->Controller().HealthBar()->Value(), 0);
    EXPECT_EQ(character->NormalizedValue(), 0);
}

TEST_F(HealthBarTest, TheBarFollowsAnActiveTargetAndWithoutAFactoryNoneIsMade) {
    auto target = Engine::SceneObject::Create("Target");
    target->Transform().SetPosition({1, 2, 3});
    auto bar = BaseHealthBar::Create(HealthBarType::Player, target, {0, 2, 0}, "");
    // No frame has run yet, so the bar is still at its parking place, one screen width to the
    // right.
    EXPECT_EQ(bar->Transform().LocalPosition(),
              Engine::Vector3(static_cast<float>(Engine::Screen::Width()), 0, 0));
    EXPECT_EQ(bar->Transform().GetSiblingIndex(), 0);
    // The first frame places the bar at (1, 2, 3) + (0, 2, 0) = (1, 4, 3). The second runs with
    // the target inactive and must add no placement.
    StepFrame();
    target->SetActive(false);
    StepFrame();
    EXPECT_THAT(services->placements, ElementsAre(Engine::Vector3(1, 4, 3)));

    Engine::Object::Destroy(HealthBarFactory::Instance()->SceneObject().Get());
    // The step lets the destruction take effect before Create looks for a factory.
    StepFrame();
    EXPECT_FALSE(BaseHealthBar::Create(HealthBarType::Player, target, {}, ""));
    auto character = Character(HealthBarType::Player);
    character->ShowHealthBar();
    EXPECT_FALSE(character->Controller().HealthBar());
    EXPECT_THAT(services->taskCards, IsEmpty());
}

// A bar inside a panel, authored by its type name: the factory hands it out by its kind like the
// floating ones, but it stays where the panel's layout put it and never follows its target.
TEST_F(HealthBarTest, AUiBarIsMadeByItsKindAndStaysWhereThePanelPlacesIt) {
    // Only _image is wired, to component 12 on the "Fill" child. The second fill and the owner
    // name stay unset, so the bar must work without them.
    constexpr const char* kPanelBar = R"({"objects": [
        {"id": 1, "name": "PanelHealthBar", "position": {"x": 40, "y": 8, "z": 0},
         "components": [{"id": 2, "type": "Engine.UI.RectTransform"},
                        {"id": 3, "type": "Game.UIHealthBar",
                         "fields": {"_type": "Enemy", "_image": 12}}]},
        {"id": 10, "name": "Fill", "parent": 1,
         "components": [{"id": 11, "type": "Engine.UI.RectTransform"},
                        {"id": 12, "type": "Loomwork.UI.RoundedRectFillImage"}]}]})";
    Engine::Prefab::Register("PanelHealthBar",
                             std::make_shared<const Engine::Prefab>(
                                 Engine::SceneFile::Parse("PanelHealthBar", kPanelBar)));
    auto templates = Engine::SceneObject::Create("PanelTemplates");
    templates->SetActive(false);
    const auto panelBar = Engine::Prefab::Load("PanelHealthBar")
                              ->Instantiate(&templates->Transform())
                              ->GetComponent<BaseHealthBar>();
    // Confirms that the type name in the prefab text produced the panel class, before the factory
    // copies it.
    ASSERT_TRUE(dynamic_cast<UIHealthBar*>(panelBar.Get()));
    HealthBarFactory::Instance()->SetTemplates({panelBar});

    auto target = Engine::SceneObject::Create("Target");
    target->Transform().SetPosition({1, 2, 3});
    const auto bar = BaseHealthBar::Create(HealthBarType::Enemy, target, {0, 2, 0}, "");
    ASSERT_TRUE(dynamic_cast<UIHealthBar*>(bar.Get()));
    EXPECT_EQ(bar->Type(), HealthBarType::Enemy);
    EXPECT_EQ(bar->Target(), target);
    // The position comes from the prefab. A following bar would have been parked off screen here
    // and placed at (1, 4, 3) by the frames below.
    EXPECT_EQ(bar->Transform().LocalPosition(), Engine::Vector3(40, 8, 0));
    StepFrames(2);
    EXPECT_EQ(bar->Transform().LocalPosition(), Engine::Vector3(40, 8, 0));
    EXPECT_THAT(services->placements, IsEmpty());
    bar->UpdateHealthValue(25, 100);
    EXPECT_EQ(Main(*bar), 0.25f);
}

}  // namespace
}  // namespace Game
