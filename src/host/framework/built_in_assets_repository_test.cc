/*
 * Runs one lookup against different contents of the resource file, and checks both the answer and
 * whether something was logged. Absent or null data is silent, while malformed data is logged;
 * neither throws.
 */
#include "host/framework/built_in_assets_repository.h"

#include <fstream>

#include <gtest/gtest.h>

#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/console.h"

namespace Loomwork {
namespace {

TEST(BuiltInAssetsRepositoryTest, ReadsTheSceneKeysAndNeverFails) {
    struct Case {
        const char* content;  // nullptr: no resource
        bool containsShop;
        bool logs;
    };

    // The key "shopscreen" differs from the one asked for only in case, so it does not match. The
    // number 5 is valid JSON but no set, so it logs just as broken JSON does.
    for (const Case& c :
         {Case{nullptr, false, false}, Case{"", false, false}, Case{"null", false, false},
          Case{"{}", false, false}, Case{"{\"SceneKeys\": null}", false, false},
          Case{"{\"SceneKeys\": [\"HomeScreen\", \"ShopScreen\"]}", true, false},
          Case{"{\"SceneKeys\": [\"shopscreen\"]}", false, false},
          Case{"{\"SceneKeys\": 5}", false, true}, Case{"{broken", false, true}}) {
        SCOPED_TRACE(c.content ? c.content : "missing");
        Engine::ScopedTestFolders folders;
        // A null content writes no file, while "" writes an empty one.
        if (c.content != nullptr) {
            std::filesystem::create_directories(folders.Data() / "Resources");
            std::ofstream(folders.Data() / "Resources/_BuiltInAssetsRepository.txt") << c.content;
        }
        Runtime::ConsoleCapture console;
        EXPECT_EQ(BuiltInAssetsRepository::ContainsScreenKey("ShopScreen"), c.containsShop);
        EXPECT_EQ(!console.Entries().empty(), c.logs);
    }
}

}  // namespace
}  // namespace Loomwork
