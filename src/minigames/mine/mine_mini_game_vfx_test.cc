#include "minigames/mine/mine_mini_game_vfx.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "minigames/mine/mine_mini_game_component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tween_test_support.h"

namespace Game {
namespace {

constexpr float kVfxFrame = 0.05f;

// The effect factory with one template, a hit of the given timing, in the snow skin.
class MineMiniGameVfxTest : public Engine::Testing::TweenTest, public ::testing::Test {
protected:
    MineMiniGameVfxTest() { RegisterMineMiniGameComponentTypes(); }

    void AddFactory(float lifeTime, float actionDelay) {
        auto factoryObject = Engine::SceneObject::Create("MineMiniGameVfxFactory");
        auto holder = Engine::SceneObject::Create("Templates", factoryObject->Transform());
        holder->SetActive(false);
        auto hit = Engine::SceneObject::Create("GroundHit", holder->Transform())
                       ->AddComponent<MineMiniGameVfx>();
        hit->SetType(MineMiniGameVfxType::GroundHit);
        hit->SetTiming(lifeTime, actionDelay);
        auto library = std::make_shared<TypedLibrary<MineMiniGameVfx, MineMiniGameVfxType>>();
        library->SetTemplates({hit});
        factory = factoryObject->AddComponent<MineMiniGameVfxFactory>();
        factory->SetLibrarySets({{MineSkinType::Snow, library}});
        factory->SelectLibrarySet(MineSkinType::Snow);
    }

    void Run(float seconds) {
        for (float done = 0; done < seconds - 1e-4f; done += kVfxFrame) {
            StepFrame(kVfxFrame);
        }
    }

    Engine::Ref<MineMiniGameVfxFactory> factory;
    Engine::Ref<Engine::SceneObject> field = Engine::SceneObject::Create("Field");
    int calls = 0;
};

TEST_F(MineMiniGameVfxTest, AnEffectStandsAtItsCellAndCallsBackOnceAfterItsDelay) {
    AddFactory(1, 0.5f);
    auto vfx = MineMiniGameVfx::Create(MineMiniGameVfxType::GroundHit, 2, 3, &field->Transform(),
                                       [this] { ++calls; });
    ASSERT_TRUE(vfx);
    EXPECT_EQ(vfx->Transform().LocalPosition(), (Engine::Vector3{2, 0, -3}));
    Run(0.4f);
    EXPECT_EQ(calls, 0);
    Run(0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(factory->ActiveProducts().size(), 1u);
    Run(0.5f);
    EXPECT_TRUE(factory->ActiveProducts().empty()) << "gone after its lifetime";
    EXPECT_EQ(calls, 1);
}

TEST_F(MineMiniGameVfxTest, WithoutALifetimeItStaysAndReturningItEarlyStillCallsBackOnce) {
    AddFactory(0, 3);
    auto lasting = MineMiniGameVfx::Create(MineMiniGameVfxType::GroundHit, 0, 0,
                                           &field->Transform(), [this] { ++calls; });
    Run(3.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(factory->ActiveProducts().size(), 1u) << "a lifetime of 0 never ends by itself";
    lasting->Destroy();
    EXPECT_EQ(calls, 1);

    auto early = MineMiniGameVfx::Create(MineMiniGameVfxType::GroundHit, 0, 0, &field->Transform(),
                                         [this] { ++calls; });
    early->Destroy();
    EXPECT_EQ(calls, 2) << "returned before the delay: the callback runs on the way";
    Run(3.1f);
    EXPECT_EQ(calls, 2) << "and the pooled effect's old wait is gone";
}

TEST_F(MineMiniGameVfxTest, AMissingTemplateCallsBackAtOnce) {
    AddFactory(1, 1);
    EXPECT_FALSE(MineMiniGameVfx::Create(MineMiniGameVfxType::UseDrill, 0, 0, &field->Transform(),
                                         [this] { ++calls; }));
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Game
