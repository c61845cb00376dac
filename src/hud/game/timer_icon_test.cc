/*
 * Drives real icons through a small scene with a factory and three templates, stepping frames by
 * hand to pass through fades, countdowns and delayed returns. The fixture records the Shown and
 * Hidden events as "+Kind" and "-Kind", and its helpers read the row's order and the factory's
 * active products. Two tests hold the time left in a local variable that the icon reads by
 * reference, so they end a countdown by setting it to zero.
 */
#include "hud/game/timer_icon.h"

#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hud/game/hud_game_component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/console.h"

namespace Game {
namespace {

// The tween system and the component types are set up first, before the constructor builds any
// object. Vip is deliberately absent from the templates, which the missing-template test relies
// on.
class TimerIconTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    TimerIconTest() {
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        RegisterHudGameComponentTypes();
        auto templates = Engine::SceneObject::Create("Templates");
        // The parent is inactive, so the templates created under it never count as live icons of
        // the scene.
        templates->SetActive(false);
        std::vector<Engine::Ref<TimerIcon>> list;
        for (TimerIconType type :
             {TimerIconType::Pet, TimerIconType::Backpack, TimerIconType::WarerWorker}) {
            auto object = Engine::SceneObject::Create("Icon", templates->Transform());
            auto icon = object->AddComponent<TimerIcon>();
            icon->SetType(type);
            // Image and timer view stay empty; the icon code checks both before using them.
            icon->SetParts(object->AddComponent<Engine::UI::CanvasGroup>(), {}, {});
            list.push_back(icon);
        }
        // The factory sits on the row object itself, and the fixture makes no HUD manager, so
        // RowSeconds looks for the icons among this object's children.
        _row = Engine::SceneObject::Create("TimerIcons");
        _factory = _row->AddComponent<TimerIconFactory>();
        _factory->SetTemplates(list);
        _shown = TimerIcon::Shown().Subscribe([this](const TimerIcon& icon) { Note(icon, "+"); });
        _hidden = TimerIcon::Hidden().Subscribe([this](const TimerIcon& icon) { Note(icon, "-"); });
    }

    void Note(const TimerIcon& icon, const char* sign) {
        _events.push_back(sign + std::string(Runtime::EnumName(icon.Type())));
    }

    // The shown icons of the row in their order, by time left.
    std::vector<int> RowSeconds() const {
        std::vector<int> seconds;
        for (int i = 0; i < _row->Transform().ChildCount(); ++i) {
            auto icon = _row->Transform().GetChild(i).SceneObject()->GetComponent<TimerIcon>();
            if (icon && icon->SceneObject()->ActiveSelf() && icon->IsShown()) {
                // Adding a half before the cast rounds to the nearest second: 59.8 becomes 60.3
                // and then 60, where a plain cast would give 59.
                seconds.push_back(static_cast<int>(icon->CurrentTime() + 0.5f));
            }
        }
        return seconds;
    }

    // Counts what the factory still regards as active, which includes icons that are hiding and
    // wait for their return.
    int ActiveIcons(TimerIconType type) const {
        int count = 0;
        for (const auto& icon : _factory->ActiveProducts()) {
            count += icon->Type() == type ? 1 : 0;
        }
        return count;
    }

    Engine::Ref<Engine::SceneObject> _row;
    Engine::Ref<TimerIconFactory> _factory;
    std::vector<std::string> _events;
    Runtime::ScopedSubscription _shown;
    Runtime::ScopedSubscription _hidden;
};

TEST_F(TimerIconTest, ANewPetIconReplacesTheShownOneWhileBackpackIconsStandSideBySide) {
    auto firstPet = TimerIcon::Create(TimerIconType::Pet, {}, 30, 30.0f);
    TimerIcon::Create(TimerIconType::Backpack, {}, 60, 60.0f);
    TimerIcon::Create(TimerIconType::Backpack, {}, 90, 90.0f);
    auto secondPet = TimerIcon::Create(TimerIconType::Pet, {}, 40, 40.0f);
    StepFrames(2, 0.1f);
    EXPECT_EQ(ActiveIcons(TimerIconType::Pet), 1);
    EXPECT_EQ(ActiveIcons(TimerIconType::Backpack), 2);
    ASSERT_TRUE(secondPet);
    EXPECT_TRUE(secondPet->IsShown());
    // A tolerance of one second covers the little time that has passed since the icon was created
    // with 40.
    EXPECT_NEAR(secondPet->CurrentTime(), 40, 1);
}

TEST_F(TimerIconTest, WaterWorkerIconsStandLongestFirstSoTheSoonestEndsLast) {
    // The times are given in neither rising nor falling order, so creation order alone cannot pass
    // the test. The span is 120 for each; only the time left differs.
    for (float seconds : {30.0f, 90.0f, 60.0f}) {
        TimerIcon::Create(TimerIconType::WarerWorker, {}, 120, seconds);
    }
    EXPECT_THAT(RowSeconds(), ::testing::ElementsAre(90, 60, 30));
}

TEST_F(TimerIconTest, AnIconHidesAtTheEndOfItsCountdownAndGoesBackToThePoolHalfASecondLater) {
    float left = 5;
    auto icon = TimerIcon::Create(TimerIconType::Backpack, {}, 5, [&left] { return left; });
    ASSERT_TRUE(icon);
    // Three frames make 0.3 s, enough for the 0.2 s fade to reach full alpha.
    StepFrames(3, 0.1f);
    EXPECT_FLOAT_EQ(icon->SceneObject()->GetComponent<Engine::UI::CanvasGroup>()->Alpha(), 1);
    left = 0;
    StepFrame(0.1f);
    EXPECT_FALSE(icon->IsShown());
    EXPECT_EQ(ActiveIcons(TimerIconType::Backpack), 1);  // hiding, not yet returned
    // About 0.3 s after hiding began the icon is still active; the three frames after that bring
    // it to 0.6 s, past the delay of 0.5 s.
    StepFrames(3, 0.1f);
    EXPECT_EQ(ActiveIcons(TimerIconType::Backpack), 1);
    StepFrames(3, 0.1f);
    EXPECT_EQ(ActiveIcons(TimerIconType::Backpack), 0);
    EXPECT_FALSE(icon->SceneObject()->ActiveSelf());
    EXPECT_THAT(_events, ::testing::ElementsAre("+Backpack", "-Backpack"));
}

TEST_F(TimerIconTest, APetIconCreatedWhileThePreviousOneHidesStaysVisible) {
    float left = 5;
    auto first = TimerIcon::Create(TimerIconType::Pet, {}, 5, [&left] { return left; });
    StepFrame(0.1f);
    left = 0;
    StepFrame(0.1f);  // the first hides and waits for its return
    auto second = TimerIcon::Create(TimerIconType::Pet, {}, 30, 30.0f);
    ASSERT_TRUE(second);
    // One second in all. A delayed return left over from the first icon would fall within it and
    // take the second one away if both used the same pooled object.
    StepFrames(10, 0.1f);  // past the first one's half second
    EXPECT_TRUE(second->IsShown());
    EXPECT_TRUE(second->SceneObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(second->SceneObject()->GetComponent<Engine::UI::CanvasGroup>()->Alpha(), 1);
    EXPECT_EQ(ActiveIcons(TimerIconType::Pet), 1);
}

TEST_F(TimerIconTest, AKindWithoutATemplateGivesNoIconAndAWarning) {
    Runtime::ConsoleCapture capture;
    EXPECT_FALSE(TimerIcon::Create(TimerIconType::Vip, {}, 30, 30.0f));
    EXPECT_THAT(capture.Messages(), ::testing::Contains(::testing::HasSubstr("Vip")));
    // The frame step lets the destruction take effect before the factory is asked for again.
    Engine::Object::Destroy(_factory.Get());
    StepFrame(0.1f);
    EXPECT_FALSE(TimerIcon::Create(TimerIconType::Pet, {}, 30, 30.0f));  // no factory at all
}

}  // namespace
}  // namespace Game
