/*
 * Checks the life of a registered asset, from its first load through destruction to its
 * replacement, and the lookup of text files by path without extension.
 */
#include "platform/engine/resources.h"

#include <fstream>

#include <gtest/gtest.h>

#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_loop.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/scriptable_object.h"
#include "platform/runtime/process_resets.h"

namespace Engine {
namespace {

struct Asset : ScriptableObject {
    int enabled = 0;

protected:
    void OnEnable() override { ++enabled; }
};

struct Other : ScriptableObject {};

// The process reset it inherits keeps factories and loaded objects of one test out of the next, as
// the registry is shared by the whole process.
class ResourcesTest : public ::testing::Test, private Runtime::ScopedProcessReset {};

TEST_F(ResourcesTest, AnAssetIsMadeOnceEnabledAndMadeAgainAfterItWasDestroyed) {
    int made = 0;
    Resources::Register("Things/Asset", [&made] {
        ++made;
        return std::make_shared<Asset>();
    });
    Ref<Asset> first = Resources::Load<Asset>("Things/Asset");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->enabled, 1);
    EXPECT_EQ(Resources::Load<Asset>("Things/Asset"), first);
    // The object exists but fails the cast, so the reference is empty and the stored asset stays
    // as it was.
    EXPECT_FALSE(Resources::Load<Other>("Things/Asset"));  // not an Other
    EXPECT_FALSE(Resources::Load<Asset>("Missing"));
    // Three loads of the path, one of them as the wrong type, have called the factory once.
    EXPECT_EQ(made, 1);

    Object::Destroy(first.Get());
    SceneLoop::Install();
    // The reference is checked after a whole frame, by which time the destruction has been carried
    // out.
    FrameLoop::Step(0.02f);
    EXPECT_FALSE(first);
    Ref<Asset> second = Resources::Load<Asset>("Things/Asset");
    EXPECT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(made, 2);
}

TEST_F(ResourcesTest, TextAssetsAreFilesUnderResources) {
    ScopedTestFolders folders;
    std::filesystem::create_directories(folders.Data() / "Resources/Saves");
    std::ofstream(folders.Data() / "Resources/Saves/index.txt") << "text";
    std::ofstream(folders.Data() / "Resources/table.csv") << "a,b";
    EXPECT_EQ(Resources::LoadText("Saves/index"), "text");
    EXPECT_EQ(Resources::LoadText("table"), "a,b");
    EXPECT_EQ(Resources::LoadText("Saves/missing"), std::nullopt);
}

}  // namespace
}  // namespace Engine
