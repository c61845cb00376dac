/*
 * Runs the singleton bases in their component, plain and asset forms through lookup, creation,
 * prefab copies, container services and callbacks. The instance belongs to the base and is shared
 * by the types derived from it, so later calls in a test depend on what earlier ones left there.
 * Tests that expect a failed lookup need an empty cache when they start. The container test binds
 * its services in the host that the fixture attaches, and changes to engine objects take effect
 * across StepFrame calls.
 */
#include "host/framework/polymorphic_singleton.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "host/app_host/app_host.h"
#include "host/framework/polymorphic_component_singleton.h"
#include "host/framework/polymorphic_scriptable_singleton.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"

namespace Loomwork {

// The cache belongs to this type: FileEventLog and MemoryEventLog derive from it and so share one
// instance with it instead of having one each.
class EventLog : public PolymorphicComponentSingleton<EventLog> {};
RUNTIME_TYPE_NAME(EventLog, "Loomwork.Tests.EventLog")

class FileEventLog : public EventLog {};
RUNTIME_TYPE_NAME(FileEventLog, "Loomwork.Tests.FileEventLog")

class MemoryEventLog : public EventLog {};
RUNTIME_TYPE_NAME(MemoryEventLog, "Loomwork.Tests.MemoryEventLog")

class Palette : public Engine::ScriptableObject {};
// The asset type is separate from PaletteHolder, which holds the instance, while EventLog and
// Profile are their own holders.
RUNTIME_TYPE_NAME(Palette, "Loomwork.Tests.Palette")

class NightPalette : public Palette {};
RUNTIME_TYPE_NAME(NightPalette, "Loomwork.Tests.NightPalette")

class PaletteHolder : public PolymorphicScriptableSingleton<Palette> {};

// A plain object held by shared_ptr, with no scene object or asset behind it.
class Profile : public PolymorphicSingleton<Profile> {};
RUNTIME_TYPE_NAME(Profile, "Loomwork.Tests.Profile")

class GuestProfile : public Profile {};
RUNTIME_TYPE_NAME(GuestProfile, "Loomwork.Tests.GuestProfile")

namespace {

class PolymorphicSingletonTest : public ::testing::Test, protected Engine::Testing::SceneTest {
protected:
    // The member initializer of _host runs before this body, so the host is already built when it
    // is attached.
    PolymorphicSingletonTest() { Halden::AppHost::AttachAppHost(_host); }

    std::shared_ptr<Halden::IAppHost> _host = Halden::AppHost::CreateDefault()->Build();
};

TEST_F(PolymorphicSingletonTest, AFailedAssertionNamesTheTypeAndCachesNothing) {
    // A try block instead of EXPECT_THROW, because the message is checked too.
    try {
        (void)EventLog::GetInstance(false, false);
        FAIL();
    } catch (const Runtime::NullReferenceException& error) {
        // The name is the full registered one, with its namespace.
        EXPECT_EQ(error.Message(),
                  "Failed to create singleton instance of Loomwork.Tests.EventLog.");
    }
    // The first argument forbids creation and the second allows null, so the same miss now gives
    // an unset reference instead of an error.
    EXPECT_FALSE(EventLog::GetInstance(false, true).IsSet());
    EXPECT_FALSE(EventLog::HasInstance());
    EXPECT_FALSE(EventLog::GetInstanceOnScene(true).IsSet());
    // A callback that returns an unset reference fails like a missing instance, and it too leaves
    // the cache empty.
    EXPECT_THROW((void)EventLog::GetInstance([] { return Engine::Ref<EventLog>(); }),
                 Runtime::NullReferenceException);
    EXPECT_FALSE(EventLog::HasInstance());
}

TEST_F(PolymorphicSingletonTest, TheComponentFormFindsOrCreatesAKeptObjectAndViewsItByType) {
    auto created = EventLog::GetInstance<FileEventLog>();
    ASSERT_TRUE(created);
    // A created object is named after the simple name of the requested type, without the
    // namespace.
    EXPECT_EQ(created->SceneObject()->Name(), "FileEventLog");
    EXPECT_EQ(EventLog::GetInstance(), created);
    EXPECT_FALSE(EventLog::GetInstance<MemoryEventLog>().IsSet());  // another type: nothing
    EXPECT_EQ(EventLog::GetInstance<FileEventLog>(), created);

    // Loading another scene would take an ordinary object of the old one away; the frame step lets
    // the load go through.
    Engine::SceneManager::AddSceneToApplication("Next");
    (void)Engine::SceneManager::LoadSceneAsync("Next");
    StepFrame();
    EXPECT_TRUE(created);  // kept across the load

    auto other = Engine::SceneObject::Create("Other")->AddComponent<MemoryEventLog>();
    other->Destroy();  // not the cached one: nothing
    EXPECT_EQ(EventLog::GetInstance(), created);
    // Destroying the cached instance empties the cache at once, while the object itself is checked
    // only after the frame step.
    created->Destroy();
    EXPECT_FALSE(EventLog::HasInstance());
    StepFrame();
    EXPECT_TRUE(created->IsDestroyed());
    // The Destroy call on this one had no effect, so it is still in the scene and is what the
    // search finds.
    EXPECT_EQ(EventLog::GetInstanceOnScene(), other);
}

TEST_F(PolymorphicSingletonTest, TheComponentFormCopiesAPrefabWhoseRootIsTheInstanceType) {
    Engine::ScopedTestFolders folders;  // resets the process: the scene layer again
    Restart();
    // The prefab files written below refer to these components by their type names.
    Engine::ComponentTypes::Register<FileEventLog>();
    Engine::ComponentTypes::Register<MemoryEventLog>();
    std::filesystem::create_directories(folders.Data() / "prefabs/Logs");
    for (const auto& [name, type] :
         {std::pair{"File", "FileEventLog"}, {"Memory", "MemoryEventLog"}}) {
        // The first pass writes Logs/File.json, with one object named File that carries a
        // FileEventLog. The temporary stream closes at the end of the statement, so the file is
        // complete before anything loads it.
        std::ofstream(folders.Data() / "prefabs/Logs" / (std::string(name) + ".json"))
            << R"({"objects": [{"id": 1, "name": ")" << name
            << R"(", "components": [{"id": 2, "type": "Loomwork.Tests.)" << type << R"("}]}]})";
    }

    EXPECT_THROW((void)EventLog::GetInstanceFromResources("Logs/Missing"),
                 Runtime::NullReferenceException);
    EXPECT_FALSE(EventLog::GetInstanceFromResources("Logs/Missing", true).IsSet());
    // A root of another type is no template of the instance type: its copy goes again.
    EXPECT_FALSE(EventLog::GetInstanceFromResources<FileEventLog>("Logs/Memory", true).IsSet());
    // The rejected copy is gone only after a frame, so the search has to wait for it.
    StepFrame();
    EXPECT_FALSE(Engine::FindAnyObjectByType<MemoryEventLog>());

    auto copy = EventLog::GetInstanceFromResources<FileEventLog>("Logs/File");
    ASSERT_TRUE(copy);
    // The name comes from the prefab, not from the type as it does for a created object.
    EXPECT_EQ(copy->SceneObject()->Name(), "File");
    EXPECT_EQ(EventLog::GetInstanceFromResources("Logs/File"), copy);  // cached: no second copy
    // The single root is the File copy: neither the rejected Memory copy nor a second File copy is
    // left.
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().RootCount(), 1);
}

TEST_F(PolymorphicSingletonTest, TheCacheIsKeptWhileSetEvenWhenItsObjectWentWithoutItsHook) {
    auto sleeping = Engine::SceneObject::Create("Sleeping");
    sleeping->SetActive(false);  // never awoken, so no destroy hook will run
    auto log = sleeping->AddComponent<EventLog>();
    // The callback hands over an existing component, which becomes the cached instance.
    EXPECT_EQ(EventLog::GetInstance([&] { return log; }), log);
    Engine::Object::Destroy(sleeping.Get());
    StepFrame();
    // HasInstance asks only whether the reference is set. The reference is still set but its
    // object is destroyed, so IsSet gives true while the conversion to bool gives false.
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

    // Nothing is bound to Profile yet, so the lookup fails; it must leave the cache empty for the
    // lookup below to find the guest.
    EXPECT_THROW((void)Profile::GetInstanceFromServiceContainer(), Runtime::NullReferenceException);
    auto guest = std::make_shared<GuestProfile>();
    // The service is bound under the base type, so asking for Profile yields the GuestProfile
    // object.
    Halden::Ioc::CreateService<GuestProfile>(_host->ServiceContainer(), guest)
        .BindTo<Profile>()
        .AsSingleton();
    EXPECT_EQ(Profile::GetInstanceFromServiceContainer(), guest);
}

TEST_F(PolymorphicSingletonTest, ThePlainFormCreatesOnceAndKeepsWhatItMade) {
    auto guest = Profile::GetInstance<GuestProfile>();
    ASSERT_NE(guest, nullptr);
    EXPECT_EQ(Profile::GetInstance(), guest);
    // With an instance cached, the object this callback would make is not used.
    EXPECT_EQ(Profile::GetInstance([] { return std::make_shared<Profile>(); }), guest);
    EXPECT_THROW(Profile::AssertInstanceExists(std::shared_ptr<Profile>(), false),
                 Runtime::NullReferenceException);
}

TEST_F(PolymorphicSingletonTest, TheAssetFormLoadsByNameOrCreatesAnEmptyAsset) {
    auto night = Engine::ScriptableObject::CreateInstance<NightPalette>();
    // The loader captures the shared pointer by value, so it keeps the asset alive and gives the
    // same object at each load.
    Engine::Resources::Register("Palettes/Night", [night] { return night; });
    EXPECT_EQ(PaletteHolder::GetInstanceFromResources("Palettes/Night").Get(), night.get());
    // The asset loaded by path above is now the cached one and is a NightPalette, so the typed
    // request returns it.
    EXPECT_EQ(PaletteHolder::GetInstance<NightPalette>().Get(), night.get());
}

TEST_F(PolymorphicSingletonTest, TheAssetFormCreatesAnAssetInMemoryWhenNoneIsBuiltIn) {
    // With creation forbidden and no such asset registered, the lookup fails; the default call
    // below creates one, which then satisfies the same strict request.
    EXPECT_THROW((void)PaletteHolder::GetInstance(false), Runtime::NullReferenceException);
    auto created = PaletteHolder::GetInstance();
    ASSERT_TRUE(created);
    EXPECT_EQ(PaletteHolder::GetInstance(false), created);
}

}  // namespace
}  // namespace Loomwork
