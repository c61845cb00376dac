/*
 * Tests one counter on its own, without the resource bar around it. The fixture builds a small
 * object tree by hand, with an amount text and a plus button but no icon. The tests then call
 * Configure several times on the same counter, since both the bounce and the tap depend on the
 * calls before.
 */
#include "events_ui/game_event_resource_counters.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_text.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

class GameEventResourceCounterTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    GameEventResourceCounterTest() {
        // A growing amount starts tweens, so they are installed before the counter is first
        // configured.
        Engine::Tweens::Install();
        auto root = Engine::SceneObject::Create("Counter");
        counter = root->AddComponent<GameEventResourceCounter>();
        auto amount = Engine::SceneObject::Create("Amount");
        amount->Transform().SetParent(&root->Transform());
        plus = Engine::SceneObject::Create("Plus");
        plus->Transform().SetParent(&root->Transform());
        button = plus->AddComponent<Loomwork::UI::LoomButton>();
        // The icon is left empty, so the tests also pass through the branches of Configure and
        // Bounce that skip it.
        counter->SetParts({.icon = {},
                           .amount = amount->AddComponent<Engine::UI::UIText>(),
                           .notEnoughButton = button,
                           .plusButtonRoot = plus});
    }

    Engine::Ref<GameEventResourceCounter> counter;
    Engine::Ref<Engine::SceneObject> plus;
    Engine::Ref<Loomwork::UI::LoomButton> button;
};

// Only a grown amount bounces, the first one above 0 too.
TEST_F(GameEventResourceCounterTest, OnlyAGrowingAmountBounces) {
    struct Step {
        int amount;
        int bounces;
        const char* text;
    };

    // The bounce count is a running total and the order matters: 10 grows from 0, 12 grows from
    // 10, the second 12 and the 8 leave the total at 2, and 1500 makes it 3. The last step also
    // covers the shortened form of a number.
    const Step steps[] = {
        {10, 1, "10"}, {12, 2, "12"}, {12, 2, "12"}, {8, 2, "8"}, {1500, 3, "1.5K"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.amount);
        counter->Configure(ResourceType::EasterEgg, step.amount, false, {});
        EXPECT_EQ(counter->Bounces(), step.bounces);
        EXPECT_EQ(counter->Amount()->Text(), step.text);
    }
}

// The plus button shows only when wanted, and its tap names the counter's resource once.
TEST_F(GameEventResourceCounterTest, ThePlusButtonAsksForTheCountersResource) {
    std::vector<ResourceType> asked;
    const auto ask = [&](ResourceType type) {
        asked.push_back(type);
    };
    // The callback is given here too, so the button's absence comes from the flag alone.
    counter->Configure(ResourceType::EasterEgg, 0, false, ask);
    EXPECT_FALSE(plus->ActiveSelf());
    counter->Configure(ResourceType::EasterEgg, 0, true, ask);
    // A second call with the button wanted: had the first subscription survived it, one tap would
    // record the resource twice.
    counter->Configure(ResourceType::EasterEgg, 1, true, ask);
    EXPECT_TRUE(plus->ActiveSelf());
    button->OnClick.Raise();
    EXPECT_EQ(asked, std::vector<ResourceType>{ResourceType::EasterEgg});
}

}  // namespace
}  // namespace Game
