/*
 * Follows one condition from its resource name to the engine's time scale, through a condition
 * source, a modifier and a manager. It shows that the condition is evaluated when the modifier is
 * enabled, not while it stays enabled.
 */
#include "hud/effects/battle_zone_condition.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/time.h"
#include "world/location.h"

namespace Game {
namespace {

class BattleZoneConditionTest : public ::testing::Test, protected Engine::Testing::SceneTest {};

TEST_F(BattleZoneConditionTest, AModifierOffABattleZoneStaysOutUntilEnabledAgain) {
    RegisterBattleZoneCondition();
    const auto condition =
        Engine::Resources::Load<ScriptableTimeScaleCondition>("BattleZoneCondition");
    ASSERT_TRUE(condition);
    EXPECT_FALSE(condition->IsMet()) << "no level";
    auto location = Engine::SceneObject::Create("Location")->AddComponent<Location>();
    auto manager = std::make_shared<TimeScaleManager>();
    auto object = Engine::SceneObject::Create("BattleSlowMotion");
    // Kept inactive while it is assembled, so that the modifier is first enabled with its scale,
    // source and manager already set.
    object->SetActive(false);
    auto source = object->AddComponent<ScriptableTimeScaleConditionSource>();
    source->SetConditions({condition});
    auto modifier = object->AddComponent<TimeScaleComponentModifier>();
    modifier->SetModifier(0.5f);
    modifier->SetConditionSource(source);
    modifier->SetTimeScaleManager(manager);
    object->SetActive(true);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
    location->SetBattleZone(true);
    EXPECT_TRUE(condition->IsMet());
    // The condition is met by now, yet the scale stays at 1, because the modifier was enabled
    // before the change.
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
    // Switching off and on enables the modifier again, and this time the met condition lets 0.5
    // through.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.5f);
    object->SetActive(false);  // the manager lets go of the modifier, which holds the manager
}

}  // namespace
}  // namespace Game
