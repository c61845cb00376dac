/*
 * Checks the layer table through its public calls, with small JSON files written to a test folder,
 * and then the layer and tag of a scene object. The cases cover names, masks, the symmetry of the
 * matrix and the messages for bad files. Load changes static state, which is why the fixture
 * builds on a scoped process reset.
 */
#include "platform/engine/layers.h"

#include <fstream>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"

namespace Engine {
namespace {

class LayersTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    std::string Write(const std::string& text) {
        const auto path = _folders.Data() / "layers.json";
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Load opens the file.
        std::ofstream(path) << text;
        return path.string();
    }

    ScopedTestFolders _folders;
};

TEST_F(LayersTest, TheProjectFileNamesLayersAndIgnoresPairs) {
    EXPECT_EQ(Layers::NameToLayer("Water"), 4);
    EXPECT_EQ(Layers::NameToLayer(""), -1);
    Layers::Load(Write(R"({"layers": {"8": "Player", "9": "3D to 2D"},
                           "ignoredCollisions": [["Player", "Water"]]})"));
    EXPECT_EQ(Layers::NameToLayer("3D to 2D"), 9);
    EXPECT_EQ(Layers::LayerToName(8), "Player");
    EXPECT_EQ(Layers::LayerToName(3), "");
    EXPECT_EQ(Layers::LayerToName(40), "");
    // Bit 0 for "Default" and bit 8 for "Player" make 0x101; the unknown name adds nothing.
    EXPECT_EQ(Layers::GetMask({"Default", "Player", "Nothing"}), 0x101);
    EXPECT_FALSE(Layers::Collide(4, 8));
    // The file lists the pair once, as 8 with 4, yet both orders must read false.
    EXPECT_FALSE(Layers::Collide(8, 4));
    // Ignoring one pair must not touch the layer's other bits, such as its own.
    EXPECT_TRUE(Layers::Collide(8, 8));
    Layers::SetCollide(8, 4, true);
    EXPECT_TRUE(Layers::Collide(4, 8));
}

TEST_F(LayersTest, ABadFileNamesTheEntryAndChangesNothing) {
    struct Case {
        const char* text;
        const char* message;
    };

    const Case cases[] = {
        {R"({"layers": {"32": "Far"}})", "layers.json: layers.32: not a layer index (0 to 31)"},
        {R"({"layers": {"8": "Player"}, "ignoredCollisions": [["Player", "Ghost"]]})",
         "layers.json: ignoredCollisions[0]: no layer is named \"Ghost\""},
        {R"({"ignoredCollisions": [["Default"]]})",
         "layers.json: ignoredCollisions[0]: expected two layer names"},
        {R"({"layers": []})", "layers.json: layers: expected document, got array"},
    };
    for (const Case& c : cases) {
        try {
            Layers::Load(Write(c.text));
            ADD_FAILURE() << c.text;
        } catch (const Runtime::InvalidDataException& error) {
            // The messages start with the file name, so joining them to the folder gives the full
            // path that Load puts in front.
            EXPECT_EQ(error.Message(), (_folders.Data() / c.message).string());  // full path
        }
        // The second case names layer 8 "Player" before its pair fails, so this catches a
        // half-applied file. The cases share one table, and a leak would also show in those that
        // follow.
        EXPECT_EQ(Layers::NameToLayer("Player"), -1) << c.text;
    }
}

TEST_F(LayersTest, TheShippedTableNamesTheGamesLayers) {
    // ProjectFile is built from DataPath, so the paths have to be reset before it is called.
    ApplicationPaths::Reset();
    Layers::Load(Layers::ProjectFile());
    for (const char* name : {"Default", "Water", "Player", "PlayerTrigger", "InreriorObject",
                             "3D to 2D 2nd", "3D to 2D", "UI", "LiquidZoneTrigger"}) {
        // Only the presence of a name is checked, not its index; the lookup compares exact
        // spelling, so these strings must match the file's letter for letter.
        EXPECT_GE(Layers::NameToLayer(name), 0) << name;
    }
}

TEST(SceneObjectLayerTest, LayersAndTagsOfAnObject) {
    Testing::SceneTest scene;
    auto object = SceneObject::Create("Tagged");
    EXPECT_EQ(object->Layer(), 0);
    EXPECT_TRUE(object->CompareTag("Untagged"));
    object->SetLayer(31);
    object->SetTag("Player");
    EXPECT_EQ(object->Layer(), 31);
    EXPECT_TRUE(object->CompareTag("Player"));
    // 31 is the last valid index, so 32 and -1 test both edges. EXPECT_THROW also accepts a class
    // derived from ArgumentException.
    EXPECT_THROW(object->SetLayer(32), Runtime::ArgumentException);
    EXPECT_THROW(object->SetLayer(-1), Runtime::ArgumentException);
}

}  // namespace
}  // namespace Engine
