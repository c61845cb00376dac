/*
 * Changes resource amounts through the current save area and follows the counter's scale frame by
 * frame. One test checks that a burst merges into a single pulse and that an excluded type gives
 * none, the other that disabling resets the counter and enabling makes it listen again.
 */
#include "hud/ui_resource_update_bounce.h"

#include <memory>

#include <gtest/gtest.h>

#include "host/framework/loom_game_save_data.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

class UIResourceUpdateBounceTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    UIResourceUpdateBounceTest() {
        Engine::Tweens::Install();
        Testing::InstallSettings("{}");
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        // Installed before the component is added, because the component looks up the save area
        // when it is enabled.
        Game::Testing::InstallSaveProvider(provider);
        _bounce = Engine::SceneObject::Create("Counter")->AddComponent<UIResourceUpdateBounce>();
        _bounce->SetExcludeTypes({ResourceType::Stone});
    }

    static void Change(ResourceType type, int count) {
        CurrentSaveArea<ResourceStorageArea>()->SetResourceAmountForPlayer(type, count, "test");
    }

    float Scale() const { return _bounce->Transform().LocalScale().x; }

    Engine::Ref<UIResourceUpdateBounce> _bounce;
};

TEST_F(UIResourceUpdateBounceTest, ABurstOfChangesMakesOnePulseAndExcludedTypesNone) {
    Change(ResourceType::Stone, 5);
    StepFrames(4, 0.1f);
    EXPECT_FLOAT_EQ(Scale(), 1);
    float largest = 1;
    int grows = 0;
    float previous = 1;
    // Ten different amounts within 0.1 s, all inside the 0.3 s growth.
    for (int i = 0; i < 10; ++i) {
        Change(ResourceType::Wood, i + 1);
        StepFrame(0.01f);
    }
    for (int frame = 0; frame < 40; ++frame) {
        StepFrame(0.05f);
        // Counts rises that start from 1 or below. The burst loop takes no samples, so previous is
        // still 1 at the first frame here and the running pulse is counted.
        grows += Scale() > previous && previous <= 1.0f ? 1 : 0;
        largest = std::max(largest, Scale());
        previous = Scale();
    }
    EXPECT_EQ(grows, 1);
    EXPECT_NEAR(largest, 1.3f, 1e-3f);
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_FALSE(_bounce->IsBouncing());
}

TEST_F(UIResourceUpdateBounceTest, ACounterDisabledMidPulseIsBackAtOne) {
    Change(ResourceType::Wood, 3);
    // 0.2 s falls within the growth, so the disable interrupts a live tween.
    StepFrames(2, 0.1f);
    EXPECT_GT(Scale(), 1);
    _bounce->SetEnabled(false);
    StepFrames(10, 0.1f);
    EXPECT_FLOAT_EQ(Scale(), 1);
    _bounce->SetEnabled(true);
    Change(ResourceType::Wood, 4);  // listening again
    StepFrames(2, 0.1f);
    EXPECT_GT(Scale(), 1);
}

}  // namespace
}  // namespace Game
