/*
 * Tests the manager's product of factors, then the scene component that feeds it. Both read the
 * outcome from the engine's global time scale, so the steps within a test build on each other and
 * each modifier left in the list counts in the next expectation. The captured console shows
 * whether a modifier was added twice.
 */
#include "hud/time_scale_manager.h"

#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "hud/time_scale_components.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/time.h"
#include "platform/runtime/console.h"

namespace Game {
namespace {

class TimeScaleTest : public ::testing::Test, protected Engine::Testing::SceneTest {
protected:
    // Made directly and handed to the components, so the tests need no host container.
    std::shared_ptr<TimeScaleManager> manager = std::make_shared<TimeScaleManager>();
    Runtime::ConsoleCapture console;
};

std::shared_ptr<ITimeScaleModifier> Factor(float factor) {
    return std::make_shared<TimeScaleModifier>(factor);
}

TEST_F(TimeScaleTest, TheScaleIsTheProductOfTheModifiers) {
    // Held in variables because removal and the duplicate check go by pointer; a new Factor(0.5f)
    // would count as another modifier.
    const auto half = Factor(0.5f);
    const auto twice = Factor(2);
    const auto pause = std::make_shared<TimeScaleZeroModifier>();
    const auto otherPause = std::make_shared<TimeScaleZeroModifier>();
    manager->AddModifier(half);
    manager->AddModifier(twice);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
    // Two pauses at once: removing the first must leave the scale at 0, and only the second brings
    // it back to 0.5 * 2 = 1.
    manager->AddModifier(pause);
    manager->AddModifier(otherPause);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0);
    manager->RemoveModifier(pause);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0) << "the other pausing screen is still open";
    manager->RemoveModifier(otherPause);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);

    // This modifier is still in the list from above, so adding it logs the error and the product
    // stays 1 instead of falling to 0.5.
    manager->AddModifier(half);
    EXPECT_EQ(console.Messages(), std::vector<std::string>{"TimeScaleModifier already added"});
    // The list now holds 0.5, 2, a NaN and an infinity; the last two count as 1, which leaves 0.5
    // * 2 = 1.
    manager->AddModifier(Factor(std::numeric_limits<float>::quiet_NaN()));
    manager->AddModifier(Factor(std::numeric_limits<float>::infinity()));
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1) << "a factor that is no number counts as 1";
    manager->ForceReset();
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
    // The scale was 1 both before and after the first reset, so a factor of 3 gives the second one
    // a visible change to make.
    manager->AddModifier(Factor(3));
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 3);
    manager->ForceReset();
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
}

// A condition whose answer the test can flip while a source already refers to it.
class FixedCondition final : public ScriptableTimeScaleCondition {
public:
    bool IsMet() const override { return met; }

    bool met = false;
};

TEST_F(TimeScaleTest, AComponentAppliesItsFactorWhenItsConditionsHoldAtEnable) {
    auto met = std::make_shared<FixedCondition>();
    met->met = true;
    auto unmet = std::make_shared<FixedCondition>();

    struct Case {
        const char* name;
        ConditionsBehavior behavior;
        std::vector<Engine::Ref<ScriptableTimeScaleCondition>> conditions;
        bool applies;
    };

    // These refer to the same objects as met and unmet, so setting unmet->met further down changes
    // what the sources read through them.
    const Engine::Ref<ScriptableTimeScaleCondition> yes(met);
    const Engine::Ref<ScriptableTimeScaleCondition> no(unmet);
    const Case cases[] = {
        {"no conditions", ConditionsBehavior::All, {}, false},
        {"no conditions, any", ConditionsBehavior::Any, {}, false},
        {"all met", ConditionsBehavior::All, {yes, yes}, true},
        {"all, one fails", ConditionsBehavior::All, {yes, no}, false},
        {"any, one holds", ConditionsBehavior::Any, {no, yes}, true},
        {"any, none holds", ConditionsBehavior::Any, {no, no}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto object = Engine::SceneObject::Create("Slow");
        // The object is inactive while it is wired, so the source, its conditions and the manager
        // are in place when the modifier is enabled.
        object->SetActive(false);
        auto source = object->AddComponent<ScriptableTimeScaleConditionSource>();
        source->SetConditionsBehavior(c.behavior);
        source->SetConditions(c.conditions);
        auto modifier = object->AddComponent<TimeScaleComponentModifier>();
        modifier->SetModifier(0.5f);
        modifier->SetConditionSource(source);
        modifier->SetTimeScaleManager(manager);
        object->SetActive(true);
        EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), c.applies ? 0.5f : 1);
        // Disabling takes the factor out again, so the next case starts from 1 with the shared
        // manager.
        object->SetActive(false);
        EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
        Engine::Object::Destroy(object.Get());
    }

    // Read at enable only: a condition that holds later changes nothing until the next enable.
    auto object = Engine::SceneObject::Create("Battle");
    object->SetActive(false);
    auto source = object->AddComponent<ScriptableTimeScaleConditionSource>();
    source->SetConditions({no});
    auto modifier = object->AddComponent<TimeScaleComponentModifier>();
    modifier->SetModifier(2);
    modifier->SetConditionSource(source);
    modifier->SetTimeScaleManager(manager);
    object->SetActive(true);
    // The condition turns true after the enable, so the scale stays 1; only switching the object
    // off and on reads it again and applies the 2.
    unmet->met = true;
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 2);
    // An empty console shows that no enable added a modifier that was still in the list.
    EXPECT_TRUE(console.Messages().empty());
    object->SetActive(false);  // the manager lets go of the modifier, which holds the manager
}

}  // namespace
}  // namespace Game
