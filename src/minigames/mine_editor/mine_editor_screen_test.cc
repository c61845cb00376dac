// The chunk editor's shipped screen as the designer uses it: an empty chunk of cell views with
// its depth marks, painted with the toolbars' brushes layer by layer, counted in the popup,
// given another height (a height out of range is refused), and closed with the chunk.

#include "minigames/mine_editor/mine_editor_screen.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devconsole/debug/devconsole_debug_component_types.h"
#include "minigames/mine_editor/mine_editor_component_types.h"
#include "minigames/mine_editor/mine_editor_views.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/texture_assets.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "save/save_test_support.h"
#include "testing/source_tree.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screens_test_support.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;
using MineMiniGame::CellContentType;

// Points the process at the shipped assets and installs a screen manager for each test; the
// destructor puts the data path back and clears the manager. Tests call Open first, then drive the
// screen by object name through Press and EnterHeight, which step frames before they return.
class MineEditorScreenTest : public Loomwork::UI::Testing::ScreensTest {
protected:
    MineEditorScreenTest() {
        // The shipped scene, settings asset and pictures.
        Engine::ApplicationPaths::SetDataPath(SourceTree::Assets().string());
        Engine::TextureAssets::Register("Textures");
        Engine::UI::RegisterComponentTypes();
        RegisterDevConsoleDebugComponentTypes();
        RegisterMineMiniGameEditorComponentTypes();
        // Stone gets 2 health here, the number the first test expects on a cell painted with the
        // Stone brush.
        Testing::InstallSettings(R"({"_mineMiniGameSettings": {"_cellHealthValues": [
            {"_type": "Stone", "_count": 2}]}})");
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
    }

    ~MineEditorScreenTest() override {
        UIScreenLayout::SetScreenManager(nullptr);
        Engine::ApplicationPaths::SetDataPath(_dataPath);
    }

    // Opens on default field data and steps 10 frames of 0.05 s, half a second, before looking the
    // screen up. The callback writes to this fixture's result. The returned reference can be
    // empty, so the tests assert it first.
    Engine::Ref<MineMiniGameEditorScreen> Open() {
        MineMiniGameEditorScreen::Show(
            MineMiniGameEditorScreen::FieldData{},
            [this](const MineMiniGameEditorScreen::FieldData& data) { result = data; });
        StepFrames(10, 0.05f);
        return UIScreenLayout::FindScreen<MineMiniGameEditorScreen>();
    }

    // Raises the click of the first button with this name that is active in the hierarchy. Buttons
    // of the unselected layers' toolbars are inactive, so a brush can be pressed only after its
    // tab. A failed ASSERT here leaves this helper but not the calling test.
    void Press(const std::string& name) {
        const auto screen = UIScreenLayout::FindScreen<MineMiniGameEditorScreen>();
        ASSERT_TRUE(screen);
        bool pressed = false;
        for (const auto& button :
             screen->SceneObject()->GetComponentsInChildren<Engine::UI::Button>()) {
            if (button->SceneObject()->Name() == name
                && button->SceneObject()->ActiveInHierarchy()) {
                button->OnClick.Raise();
                pressed = true;
                break;
            }
        }
        ASSERT_TRUE(pressed) << name;
        StepFrames(2, 0.05f);
    }

    void EnterHeight(const std::string& rows) {
        const auto screen = UIScreenLayout::FindScreen<MineMiniGameEditorScreen>();
        for (const auto& field :
             screen->SceneObject()->GetComponentsInChildren<Engine::UI::InputField>()) {
            if (field->SceneObject()->Name() == "EditorChunkHeightInput") {
                field->EndEdit(rows);
            }
        }
        StepFrames(2, 0.05f);
    }

    // A missing image and an image without a sprite both read as "nothing", so a cleared picture
    // compares as plain text.
    static std::string Picture(const Engine::Ref<Engine::UI::Image>& image) {
        return image && image->Sprite() ? image->Sprite()->Name() : "nothing";
    }

    static std::vector<std::string> Marks(const MineMiniGameEditorScreen& screen) {
        std::vector<std::string> marks;
        for (const auto& line : screen.DepthLines()) {
            marks.push_back(line->Text()->Text());
        }
        return marks;
    }

    // Empty until the screen's callback runs, so a value here shows that closing has handed the
    // chunk over.
    std::optional<MineMiniGameEditorScreen::FieldData> result;

private:
    // Member initialisers run before the constructor's body, so this keeps the path from before
    // SetDataPath replaces it.
    const std::string _dataPath = Engine::ApplicationPaths::DataPath();
};

TEST_F(MineEditorScreenTest, TheToolbarsBrushesPaintTheirLayerAndThePopupCountsTheChunk) {
    const auto screen = Open();
    ASSERT_TRUE(screen);
    // The grid is indexed by column, then row: 6 columns of 50 rows. A depth mark stands at every
    // 10 rows short of the bottom, so 50 rows give 10 to 40 and no 50 m.
    ASSERT_EQ(screen->Grid().size(), 6u);
    EXPECT_EQ(screen->Grid()[5].size(), 50u);
    EXPECT_EQ(Marks(*screen), (std::vector<std::string>{"10 m", "20 m", "30 m", "40 m"}));
    EXPECT_EQ(screen->Editor().CurrentBrush(),
              MineMiniGameEditorBrush::ForCellType(MineCellType::Empty))
        << "the Cell tab's first button";
    const auto& view = screen->Grid()[2][1];
    EXPECT_EQ(Picture(view->CellImage()), "Empty");
    EXPECT_EQ(Picture(view->VisibilityImage()), "Shown");

    Press("Brush Cell Stone");
    Press("EditorCell (2, 1)");
    EXPECT_EQ(Picture(view->CellImage()), "Stone");
    EXPECT_EQ(screen->Editor().CellAt(2, 1).Health, 2);
    Press("Tab SpecialContent");
    Press("Brush SpecialContent Chest");
    Press("EditorCell (2, 1)");
    EXPECT_EQ(Picture(view->CellImage()), "Stone") << "content keeps the cell";
    EXPECT_EQ(Picture(view->ContentImage()), "Chest");
    Press("Tab HiddenContent");
    Press("Brush HiddenContent Hidden");
    Press("EditorCell (2, 1)");
    EXPECT_EQ(Picture(view->VisibilityImage()), "Hidden");
    // No brush is pressed after this tab: switching already selects the layer's first button, and
    // that replaces the Hidden brush.
    Press("Tab Resource");
    Press("EditorCell (2, 1)");
    EXPECT_EQ(screen->Editor().CellAt(2, 1).ContentType, CellContentType::Empty)
        << "the resources' first brush, None, empties the content";
    EXPECT_EQ(Picture(view->ContentImage()), "nothing");

    Press("EditorStatisticsButton");
    ASSERT_TRUE(screen->StatisticsPopup());
    // 6 columns by 50 rows make 300 cells, and the one painted Stone leaves 299 Empty. The chest
    // was painted out again, so it has no line.
    EXPECT_EQ(screen->StatisticsPopup()->Text()->Text(),
              "CellType.Empty : 299\nCellType.Stone : 1\n\n\n\n\n");
    Press("EditorStatisticsCloseButton");
    EXPECT_FALSE(screen->StatisticsPopup()->SceneObject()->ActiveSelf());
}

TEST_F(MineEditorScreenTest, AnotherHeightRebuildsTheViewAndOneOutOfRangeIsRefused) {
    const auto screen = Open();
    ASSERT_TRUE(screen);
    Press("Brush Cell Rock");
    // Row 49 is the last of the 50, so it shows below whether growing to 60 keeps rows at their
    // own index.
    Press("EditorCell (0, 49)");
    EnterHeight("60");
    EXPECT_EQ(screen->Grid()[0].size(), 60u);
    EXPECT_EQ(Marks(*screen), (std::vector<std::string>{"10 m", "20 m", "30 m", "40 m", "50 m"}));
    EXPECT_EQ(Picture(screen->Grid()[0][49]->CellImage()), "Rock") << "the old rows stay";
    // The paint above was an edit, yet nothing is left to undo once the height has changed.
    EXPECT_EQ(screen->Editor().UndoCount(), 0u);
    for (const std::string rows : {"-1", "1001"}) {
        EnterHeight(rows);
        EXPECT_EQ(screen->ChunkHeight(), 60) << rows;
    }
    // 30 rows cut off the Rock in row 49, and the marks end at 20 m because 30 m would be the
    // bottom itself.
    EnterHeight("30");
    EXPECT_EQ(Marks(*screen), (std::vector<std::string>{"10 m", "20 m"}));

    Press("EditorCloseButton");
    StepFrames(10, 0.05f);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->PlayDefaultGame);
    ASSERT_EQ(result->Grid.size(), 6u);
    EXPECT_EQ(result->Grid[0].size(), 30u);
    EXPECT_FALSE(UIScreenLayout::FindScreen<MineMiniGameEditorScreen>());
}

}  // namespace
}  // namespace Game
