#include "host/framework/polymorphic_singleton.h"

#include <gtest/gtest.h>

#include "host/app_host/app_host.h"
#include "host/framework/polymorphic_component_singleton.h"
#include "host/framework/polymorphic_scriptable_singleton.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_test_support.h"

namespace Loomwork {

class EventLog : public PolymorphicComponentSingleton<EventLog> {};
RUNTIME_TYPE_NAME(EventLog, "Loomwork.Tests.EventLog")

class FileEventLog : public EventLog {};
RUNTIME_TYPE_NAME(FileEventLog, "Loomwork.Tests.FileEventLog")

class MemoryEventLog : public EventLog {};
RUNTIME_TYPE_NAME(MemoryEventLog, "Loomwork.Tests.MemoryEventLog")

class Palette : public Engine::ScriptableObject {};
RUNTIME_TYPE_NAME(Palette, "Loomwork.Tests.Palette")

class NightPalette : public Palette {};
RUNTIME_TYPE_NAME(NightPalette, "Loomwork.Tests.NightPalette")

class PaletteHolder : public PolymorphicScriptableSingleton<Palette> {};

class Profile : public PolymorphicSingleton<Profile> {};
RUNTIME_TYPE_NAME(Profile, "Loomwork.Tests.Profile")

class GuestProfile : public Profile {};
RUNTIME_TYPE_NAME(GuestProfile, "Loomwork.Tests.GuestProfile")

namespace {

class PolymorphicSingletonTest : public ::testing::Test, protected Engine::Testing::SceneTest {
protected:
    PolymorphicSingletonTest() { Halden::AppHost::AttachAppHost(_host); }

    std::shared_ptr<Halden::IAppHost> _host = Halden::AppHost::CreateDefault()->Build();
};

TEST_F(PolymorphicSingletonTest, AFailedAssertionNamesTheTypeAndCachesNothing) {
    try {
        (void)EventLog::GetInstance(false, false);
        FAIL();
    } catch (const Runtime::NullReferenceException& error) {
        EXPECT_EQ(error.Message(),
                  "Failed to create singleton instance of Loomwork.Tests.EventLog.");
    }
    EXPECT_FALSE(EventLog::GetInstance(false, true).IsSet());
    EXPECT_FALSE(EventLog::HasInstance());
    EXPECT_FALSE(EventLog::GetInstanceOnScene(true).IsSet());
    EXPECT_THROW((void)EventLog::GetInstance([] { return Engine::Ref<EventLog>(); }),
                 Runtime::NullReferenceException);
    EXPECT_FALSE(EventLog::HasInstance());
}

TEST_F(PolymorphicSingletonTest, TheComponentFormFindsOrCreatesAKeptObjectAndViewsItByType) {
    auto created = EventLog::GetInstance<FileEventLog>();
    ASSERT_TRUE(created);
    EXPECT_EQ(created->SceneObject()->Name(), "FileEventLog");
    EXPECT_EQ(EventLog::GetInstance(), created);
    EXPECT_FALSE(EventLog::GetInstance<MemoryEventLog>().IsSet());  // another type: nothing
    EXPECT_EQ(EventLog::GetInstance<FileEventLog>(), created);

    Engine::SceneManager::AddSceneToApplication("Next");
    (void)Engine::SceneManager::LoadSceneAsync("Next");
    StepFrame();
    EXPECT_TRUE(created);  // kept across the load

    auto other = Engine::SceneObject::Create("Other")->AddComponent<MemoryEventLog>();
    other->Destroy();  // not the cached one: nothing
    EXPECT_EQ(EventLog::GetInstance(), created);
    created->Destroy();
    EXPECT_FALSE(EventLog::HasInstance());
    StepFrame();
    EXPECT_TRUE(created->IsDestroyed());
    EXPECT_EQ(EventLog::GetInstanceOnScene(), other);
}

TEST_F(PolymorphicSingletonTest, TheCacheIsKeptWhileSetEvenWhenItsObjectWentWithoutItsHook) {
    auto sleeping = Engine::SceneObject::Create("Sleeping");
    sleeping->SetActive(false);  // never awoken, so no destroy hook will run
    auto log = sleeping->AddComponent<EventLog>();
    EXPECT_EQ(EventLog::GetInstance([&] { return log; }), log);
    Engine::Object::Destroy(sleeping.Get());
    StepFrame();
    EXPECT_TRUE(EventLog::HasInstance());
    EXPECT_TRUE(EventLog::GetInstance().IsSet());
    EXPECT_FALSE(EventLog::GetInstance());
}

TEST_F(PolymorphicSingletonTest, TheContainerFormsResolveTheInstanceType) {
    auto log = Engine::SceneObject::Create("Log")->AddComponent<FileEventLog>();
    Halden::Ioc::CreateService<FileEventLog>(_host->ServiceContainer(), log.Shared())
        .BindTo<FileEventLog>()
        .AsSingleton();
    EXPECT_EQ(EventLog::GetInstanceFromServiceContainer<FileEventLog>(), log);

    EXPECT_THROW((void)Profile::GetInstanceFromServiceContainer(), Runtime::NullReferenceException);
    auto guest = std::make_shared<GuestProfile>();
    Halden::Ioc::CreateService<GuestProfile>(_host->ServiceContainer(), guest)
        .BindTo<Profile>()
        .AsSingleton();
    EXPECT_EQ(Profile::GetInstanceFromServiceContainer(), guest);
}

TEST_F(PolymorphicSingletonTest, ThePlainFormCreatesOnceAndKeepsWhatItMade) {
    auto guest = Profile::GetInstance<GuestProfile>();
    ASSERT_NE(guest, nullptr);
    EXPECT_EQ(Profile::GetInstance(), guest);
    EXPECT_EQ(Profile::GetInstance([] { return std::make_shared<Profile>(); }), guest);
    EXPECT_THROW(Profile::AssertInstanceExists(std::shared_ptr<Profile>(), false),
                 Runtime::NullReferenceException);
}

TEST_F(PolymorphicSingletonTest, TheAssetFormLoadsByNameOrCreatesAnEmptyAsset) {
    auto night = Engine::ScriptableObject::CreateInstance<NightPalette>();
    Engine::Resources::Register("Palettes/Night", [night] { return night; });
    EXPECT_EQ(PaletteHolder::GetInstanceFromResources("Palettes/Night").Get(), night.get());
    EXPECT_EQ(PaletteHolder::GetInstance<NightPalette>().Get(), night.get());
}

TEST_F(PolymorphicSingletonTest, TheAssetFormCreatesAnAssetInMemoryWhenNoneIsBuiltIn) {
    EXPECT_THROW((void)PaletteHolder::GetInstance(false), Runtime::NullReferenceException);
    auto created = PaletteHolder::GetInstance();
    ASSERT_TRUE(created);
    EXPECT_EQ(PaletteHolder::GetInstance(false), created);
}

}  // namespace
}  // namespace Loomwork
