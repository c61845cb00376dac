/*
 * Checks the group lookups, the filing of keys and the reading of the registry text. The lookup
 * tests parse one small JSON text held in memory; the resource tests work in temporary folders and
 * go through LoadFromResources. Expected lists are written in sorted order, because the lookups
 * return keys that way.
 */
#include "content/service/addressable_registry.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/engine/application_paths.h"
#include "platform/engine/resources.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/exception.h"
#include "testing/source_tree.h"

namespace Loomwork::Addressable {
namespace {

using Strings = std::vector<std::string>;

Strings Keys(const Content::KeySequence& keys) {
    Strings texts;
    for (const Content::Key& key : *keys) {
        texts.push_back(key.ToString());
    }
    return texts;
}

// Holds the awkward cases: a repeated key, a key under two labels, a label without keys, and an
// unknown field that the reader has to accept.
constexpr const char* kRegistry = R"({
  "Groups": {
    "Whole": {"Mode": 0, "Keys": ["A", "B", "A"]},
    "Split": {"Mode": 1, "Keys": ["W"], "Labels": {"red": ["R1", "R2"], "blue": ["B1", "R1"]}},
    "Empty": {"Mode": 2, "Labels": {"none": []}}
  },
  "Labels": {"red": {"Keys": ["R1"]}},
  "Unknown": 1
})";

TEST(AddressableRegistryTest, LookupsCollectTheKeysOfGroupsAndLabels) {
    auto registry = AddressableRegistry::Parse(kRegistry, "test");
    const Strings none;

    struct Case {
        const char* name;
        Content::KeySequence keys;
        Strings expected;
    };

    // "A" is listed twice but comes back once, and so does "R1" when both red and blue are asked
    // for. "W" belongs to the whole group and appears even for the absent label "green". Group
    // "split" differs from "Split" in letter case and adds nothing.
    const Case cases[] = {
        {"whole group", registry->GetGroupAssetKeys("Whole"), {"A", "B"}},
        {"whole group, any label", registry->GetGroupAssetKeys("Whole", "red"), {"A", "B"}},
        {"split group", registry->GetGroupAssetKeys("Split"), {"B1", "R1", "R2", "W"}},
        {"one label", registry->GetGroupAssetKeys("Split", "red"), {"R1", "R2", "W"}},
        {"absent label", registry->GetGroupAssetKeys("Split", "green"), {"W"}},
        {"labels",
         registry->GetGroupAssetKeys("Split", Strings{"red", "blue"}),
         {"B1", "R1", "R2", "W"}},
        {"no labels", registry->GetGroupAssetKeys("Whole", Strings{}), none},
        {"groups",
         registry->GetGroupAssetKeys(Strings{"Whole", "split", "Split"}),
         {"A", "B", "B1", "R1", "R2", "W"}},
        {"groups, label",
         registry->GetGroupAssetKeys(Strings{"Whole", "Split"}, "blue"),
         {"A", "B", "B1", "R1", "W"}},
        {"groups, labels",
         registry->GetGroupAssetKeys(Strings{"Split", "Empty"}, Strings{"none", "red"}),
         {"R1", "R2", "W"}},
        {"letter case", registry->GetGroupAssetKeys("whole"), none},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Keys(c.keys), c.expected) << c.name;
    }
}

TEST(AddressableRegistryTest, LookupsWithNothingToLookInShareOneEmptyList) {
    auto registry = AddressableRegistry::Parse(kRegistry, "test");
    const Content::KeySequence shared = registry->GetGroupAssetKeys("Nowhere");
    // Compares the identity of the lists, not their contents: both lookups must return the same
    // object.
    EXPECT_EQ(registry->GetGroupAssetKeys("Nowhere", "red"), shared);
    EXPECT_TRUE(shared->empty());
    // Several groups, none listed: a new empty list each time.
    EXPECT_NE(registry->GetGroupAssetKeys(Strings{"Nowhere"}), shared);

    // With no groups at all, lookups by several groups return the shared list too, even when no
    // group is asked for.
    auto empty = AddressableRegistry::Parse("{}", "test");
    const Content::KeySequence emptyShared = empty->GetGroupAssetKeys("Whole");
    EXPECT_EQ(empty->GetGroupAssetKeys(Strings{"Whole"}, Strings{"red"}), emptyShared);
    EXPECT_EQ(empty->GetGroupAssetKeys(Strings{}), emptyShared);
}

TEST(AddressableRegistryTest, KeysAreFiledByThePackingMode) {
    auto registry = AddressableRegistry::Parse(kRegistry, "test");
    GroupData whole;
    const std::string label = "red";
    // In Whole mode the label is ignored, so the key is found below under an unrelated label.
    whole.AddAsset("K", &label);
    KeySet keys;
    whole.GetAssetKeys(keys, "other");
    EXPECT_EQ(keys, KeySet{"K"});

    GroupData divided;
    divided.SetPackingMode(GroupPackingMode::DividedByAsset);
    EXPECT_FALSE(divided.HasAssetKeys());
    // Without a label the key is filed under the empty one, which the lookup then names.
    divided.AddAsset("K");
    keys.clear();
    divided.GetAssetKeys(keys, "");
    EXPECT_EQ(keys, KeySet{"K"});
    EXPECT_TRUE(divided.HasAssetKeys());

    GroupData odd;
    // A number outside the enum, which AddAsset must refuse rather than file somewhere.
    odd.SetPackingMode(static_cast<GroupPackingMode>(7));
    EXPECT_THROW(odd.AddAsset("K"), Runtime::NotImplementedException);
}

TEST(AddressableRegistryTest, ABrokenRegistryNamesTheResourceAndTheField) {
    try {
        // "Keys" is a number where a list is expected; the message must give the source, then the
        // path down to that field.
        AddressableRegistry::Parse(R"({"Groups": {"A": {"Keys": 3}}})",
                                   "_AddressableRegistry.json");
        FAIL();
    } catch (const Runtime::InvalidDataException& error) {
        EXPECT_NE(std::string(error.Message()).find("_AddressableRegistry.json: Groups.A.Keys"),
                  std::string::npos)
            << error.Message();
    }
}

TEST(AddressableRegistryTest, AMissingResourceGivesNoRegistry) {
    // Swaps in empty test folders, so the resource cannot be found.
    Engine::ScopedTestFolders folders;
    EXPECT_EQ(AddressableRegistry::LoadFromResources(), nullptr);
}

// The registry that ships with the game must read, or the content service stops the start-up.
TEST(AddressableRegistryTest, TheShippedRegistryReads) {
    Engine::ScopedTestFolders folders;
    const std::filesystem::path shipped =
        SourceTree::Assets() / "Resources/_AddressableRegistry.json";
    const std::filesystem::path resources =
        std::filesystem::path(Engine::ApplicationPaths::DataPath()) / "Resources";
    // The folder has to exist before the copy, as copy_file does not create directories.
    std::filesystem::create_directories(resources);
    std::filesystem::copy_file(shipped, resources / "_AddressableRegistry.json");
    // Only reading is checked: a malformed file would throw here, and one that was not found would
    // give null.
    EXPECT_NE(AddressableRegistry::LoadFromResources(), nullptr);
}

}  // namespace
}  // namespace Loomwork::Addressable
