/*
 * Checks that both singleton bases keep their reference while its object lives and look again once
 * it does not. The component form searches the loaded scenes, and the asset form loads a resource
 * by the simple name of its type. Destruction is followed by a frame step before the next access.
 */
#include "host/framework/singleton.h"

#include <gtest/gtest.h>

#include "host/framework/scriptable_singleton.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"

namespace Loomwork {

class RaceManager : public Singleton<RaceManager> {};

class TrackSettings : public ScriptableSingleton<TrackSettings> {};
RUNTIME_TYPE_NAME(TrackSettings, "Loomwork.Tests.TrackSettings")

namespace {

class SingletonTest : public ::testing::Test, protected Engine::Testing::SceneTest {};

TEST_F(SingletonTest, TheInstanceIsFoundOnceAndLookedForAgainAfterItsDestruction) {
    auto inactive = Engine::SceneObject::Create("Inactive");
    inactive->SetActive(false);
    inactive->AddComponent<RaceManager>();
    // This miss is not remembered: the access below searches again and finds an active one.
    EXPECT_FALSE(RaceManager::IsReady());  // inactive objects are not found

    auto first = Engine::SceneObject::Create("First")->AddComponent<RaceManager>();
    auto second = Engine::SceneObject::Create("Second")->AddComponent<RaceManager>();
    Engine::Ref<RaceManager> cached = RaceManager::Instance();
    // The search promises no order among several matches, so the test accepts either and works out
    // the other from it.
    ASSERT_TRUE(cached == first || cached == second);
    Engine::Ref<RaceManager> other = cached == first ? second : first;

    Engine::Object::Destroy(other->SceneObject().Get());  // not the cached one: no change
    StepFrame();
    EXPECT_EQ(RaceManager::Instance(), cached);

    auto third = Engine::SceneObject::Create("Third")->AddComponent<RaceManager>();
    Engine::Object::Destroy(cached->SceneObject().Get());
    StepFrame();
    // Third is the only active one left, since the inactive object is still passed over.
    EXPECT_EQ(RaceManager::Instance(), third);
}

TEST_F(SingletonTest, TheAssetIsLoadedBySimpleNameAndAgainWhileItIsMissing) {
    int loads = 0;
    std::shared_ptr<TrackSettings> asset;
    // The loader captures by reference, so assigning asset later changes what the next load
    // returns.
    Engine::Resources::Register("TrackSettings", [&]() -> std::shared_ptr<Engine::Object> {
        ++loads;
        return asset;
    });
    EXPECT_FALSE(TrackSettings::Instance().IsSet());
    EXPECT_FALSE(TrackSettings::Instance().IsSet());
    EXPECT_EQ(loads, 2);

    asset = Engine::ScriptableObject::CreateInstance<TrackSettings>();
    EXPECT_EQ(TrackSettings::Instance().Get(), asset.get());
    EXPECT_EQ(TrackSettings::Instance().Get(), asset.get());
    // Two misses made two loads, the first hit made the third, and the second hit came from the
    // kept reference.
    EXPECT_EQ(loads, 3);

    Engine::Object::Destroy(asset);
    StepFrame();
    // The kept reference fails the live test after the destruction, so the next access loads this
    // new asset.
    asset = Engine::ScriptableObject::CreateInstance<TrackSettings>();
    EXPECT_EQ(TrackSettings::Instance().Get(), asset.get());
}

}  // namespace
}  // namespace Loomwork
