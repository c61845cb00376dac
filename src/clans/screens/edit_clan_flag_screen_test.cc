/*
 * Drives the clan flag editor through its scene, and the flag view and its sync through a small
 * hand-built one. The editor tests open the screen on a flag text, tap buttons found by object
 * name, step frames, then compare the edited flag, the preview and the answer handed to the close
 * callback. Flag texts are compared whole: the first number follows the colour (2 Blue, 6 Red, 9
 * Green, 11 Purple), the second the emblem and the last the border, 0 to 2 for Outline0 to
 * Outline2. The view tests need no screen and set the flag, or the manager's clan, directly.
 */
#include "clans/screens/edit_clan_flag_screen.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/publisher/group_models.h"
#include "clans/clan.h"
#include "clans/clans_manager.h"
#include "clans/screens/clan_flag.h"
#include "clans/screens/clan_flag_buttons.h"
#include "clans/screens/clan_flag_sync.h"
#include "clans/screens/clans_screens_component_types.h"
#include "clans/screens/shipped_clans_scene_test_support.h"
#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/scroll_rect.h"
#include "platform/engine/ui/ui_component_types.h"
#include "save/save_test_support.h"
#include "social/flag_editing/flag_configuration_button_base.h"
#include "social/flag_editing/havenloft_flag_part_button.h"
#include "social/flag_editing/havenloft_scroll_rect.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screens_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/material_driven_images.h"

namespace Game::Clans {
namespace {

using Part = HavenloftFlagPartType;
using Loomwork::UI::UIScreenLayout;

// The clan catalogue: four colours (Purple a picture), three emblems, three borders, the third
// with its own pattern mask.
constexpr const char* kClanFlagSettings = R"({"_clansSettings": {
    "_defaultClanFlagEmblemType": "Emblem_0", "_defaultClanFlagBackgroundColorType": "Green",
    "_havenloftColors": [{"_type": "Green", "_color": {"r": 0.3, "g": 0.7, "b": 0.3, "a": 1}},
                         {"_type": "Blue", "_color": {"r": 0.1, "g": 0.6, "b": 0.9, "a": 1}},
                         {"_type": "Red", "_color": {"r": 1, "g": 0.2, "b": 0.2, "a": 1}},
                         {"_type": "Purple", "_color": {"r": 0.5, "g": 0, "b": 0.5, "a": 1},
                          "_sprite": "Flags/Clan/Colors/Stripes"}],
    "_havenloftEmblems": [{"_type": "Emblem_0"}, {"_type": "Emblem_1"}, {"_type": "Emblem_2"}],
    "_clanFlagFoundation": [
        {"Border": {"_type": "Outline0"}, "Background": {"_type": "Background0"},
         "MaskBackgroundOverride": {"_type": "Background0"}},
        {"Border": {"_type": "Outline1"}, "Background": {"_type": "Background1"},
         "MaskBackgroundOverride": {"_type": "Background1"}},
        {"Border": {"_type": "Outline2"}, "Background": {"_type": "Background2"},
         "MaskBackgroundOverride": {"_type": "Background2", "_view": "Flags/Clan/Mask2"}}]}})";

FlagDataContainer ClanFlagOf(const std::string& text) {
    return FlagDataContainer(text);
}

// A base of its own so that the folders come first in the fixtures' base list: they are set up
// before the ScreensTest base and torn down after it.
struct EditClanFlagFolders {
    Engine::ScopedTestFolders folders;
};

// The shipped clan flag editor over the catalogue above.
class EditClanFlagScreenTest : protected EditClanFlagFolders,
                               public Loomwork::UI::Testing::ScreensTest {
protected:
    // The settings come first and the scene after the component types it is made of. A plain
    // LoomButton is registered beside the clan types because the scene is more than clan
    // components.
    EditClanFlagScreenTest() {
        Testing::InstallSettings(kClanFlagSettings);
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
        Engine::ComponentTypes::Register<HavenloftFlagPartButton>();
        Engine::ComponentTypes::Register<HavenloftScrollRect>();
        RegisterClansScreensComponentTypes();
        InstallShippedClansScene<EditClanFlagScreen>();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
    }

    // The screen manager is held statically by UIScreenLayout, so it would outlive the fixture and
    // reach the next test if it were not cleared here.
    ~EditClanFlagScreenTest() override { UIScreenLayout::SetScreenManager(nullptr); }

    // Opens the editor on `flag`; its answer lands in `result`.
    Engine::Ref<EditClanFlagScreen> Open(std::optional<FlagDataContainer> flag) {
        // The callback writes into the fixture through `this`. Until the editor closes, `result`
        // keeps the value it had, so a test that opens more than once has to reset it in between.
        EditClanFlagScreen::Show(EditClanFlagData{std::move(flag)},
                                 [this](const EditClanFlagData& data) { result = data.FlagData; });
        // Show does not hand back the screen, so a few frames pass for it to come up before it is
        // looked up by type. The ref is empty if it did not, which is why callers assert it first.
        StepFrames(3);
        return UIScreenLayout::FindScreen<EditClanFlagScreen>();
    }

    // Hidden ones too: a choice's tap is tried while its tab is not shown.
    template <class T>
    static Engine::Ref<T> Named(const std::string& name) {
        for (const Engine::Ref<T>& each :
             Engine::FindObjectsByType<T>(Engine::FindObjectsInactive::Include)) {
            // The whole name has to match and the first hit wins, so the names carry both kind and
            // value, as in "ClanColorChoice Red".
            if (each->SceneObject()->Name() == name) {
                return each;
            }
        }
        // The failure is recorded without ending the test, and the caller gets an empty ref.
        ADD_FAILURE() << "no " << name;
        return {};
    }

    static void Press(const std::string& name) {
        // Goes through the pointer click of the button component, as a tap would, whereas the
        // tests that call Click() address the choice directly. The frames let the effects of the
        // tap settle before anything is checked.
        Named<Engine::UI::Button>(name)->OnPointerClick({});
        StepFrames(3);
    }

    // The choices of the editor that show selected.
    static std::vector<std::string> Selected(const EditClanFlagScreen& editor) {
        // The names come out in the order of Choices(): borders, then colours, then emblems. With
        // one pick of each kind the list has three entries, and a second border left selected
        // would show as a fourth.
        std::vector<std::string> names;
        for (const auto& choice : editor.Choices()) {
            if (choice->IsSelected()) {
                names.push_back(choice->SceneObject()->Name());
            }
        }
        return names;
    }

    // Two layers: the outer optional is empty until the editor has closed, the inner one is the
    // flag it answered with. An editor that never closed is thus told apart from one that closed
    // without a flag.
    std::optional<std::optional<FlagDataContainer>> result;
};

TEST_F(EditClanFlagScreenTest, TheEditorOpensOnTheBorderTabWithTheClanChoicesFilledUp) {
    const auto editor = Open(ClanFlagOf("2 1 0 6 16 1"));
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->FlagPartType(), Part::Border);
    std::vector<std::pair<Part, bool>> tabs;
    for (const auto& tab : editor->TabButtons()) {
        tabs.emplace_back(tab->TypeFlags(), tab->IsActive());
    }
    EXPECT_EQ(tabs, (std::vector<std::pair<Part, bool>>{
                        {Part::Border, true}, {Part::Color, false}, {Part::Emblem, false}}));
    // 3 borders + 4 colours + 3 emblems make 10. The borders take indexes 0 to 2, so index 3 is
    // the first colour.
    ASSERT_EQ(editor->Choices().size(), 10u);
    EXPECT_EQ(editor->Choices()[0]->SceneObject()->Name(), "ClanBorderChoice Outline0");
    EXPECT_EQ(editor->Choices()[3]->SceneObject()->Name(), "ClanColorChoice Green");
    EXPECT_EQ(Selected(*editor),
              (std::vector<std::string>{"ClanBorderChoice Outline1", "ClanColorChoice Blue",
                                        "ClanEmblemChoice Emblem_2"}));
    // Three borders fill two rows of three; four colours and three emblems two rows of five.
    std::vector<int> placeholders;
    for (const auto& area : editor->Scrolls()) {
        int count = 0;
        // The placeholders are siblings of their template, so the cells are counted under the
        // template's parent. Only active ones count; the bool adds 1 or 0.
        const Engine::Transform& content = *area->PlaceholderTemplate()->Transform().Parent();
        for (int index = 0; index < content.ChildCount(); ++index) {
            const Engine::SceneObject& cell = *content.GetChild(index).SceneObject();
            count += cell.Name() == "ClanFlagPlaceholder" && cell.ActiveSelf();
        }
        placeholders.push_back(count);
    }
    // With the real choices added the areas come to 3 + 3 = 6, 4 + 6 = 10 and 3 + 7 = 10 cells,
    // that is two full rows each.
    EXPECT_EQ(placeholders, (std::vector<int>{3, 6, 7}));
    ASSERT_TRUE(editor->Preview()->FlagData());
    EXPECT_EQ(editor->Preview()->FlagData()->ToString(), "2 1 0 6 16 1");
}

TEST_F(EditClanFlagScreenTest, BesideTheEditorItsFlagStaysAndSaveGivesTheEdits) {
    struct Case {
        const char* closedWith;
        std::optional<FlagDataContainer> opened;
        std::optional<FlagDataContainer> answer;  // none: a random flag
    };

    // Opened on no flag, the editor edits a new one.
    FlagDataContainer edited;
    // The expected answer is built from a default container instead of a text, so this case keeps
    // holding if the defaults change.
    edited.SetFlagBorderType(HavenloftBorderType::Outline2);
    const Case cases[] = {
        {"ClanFlagTouchBlocker", ClanFlagOf("2 0 0 6 16 0"), ClanFlagOf("2 0 0 6 16 0")},
        {"ClanFlagClose", ClanFlagOf("2 0 0 6 16 0"), ClanFlagOf("2 0 0 6 16 0")},
        {"ClanFlagSave", ClanFlagOf("2 0 0 6 16 0"), ClanFlagOf("2 0 0 6 16 2")},
        {"ClanFlagSave", std::nullopt, edited},
        {"ClanFlagTouchBlocker", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.closedWith);
        result.reset();
        const auto editor = Open(c.opened);
        ASSERT_TRUE(editor);
        // The border tab is the one the editor opens on, so this pick is a real edit in all the
        // cases. The touch blocker and close cases therefore prove that a made edit is dropped,
        // not merely that nothing happened.
        Press("ClanBorderChoice Outline2");
        EXPECT_EQ(editor->Preview()->FlagData()->FlagBorderType(), HavenloftBorderType::Outline2);
        Press(c.closedWith);
        StepFrames(2);
        // The outer layer says the callback ran, the next line that it carried a flag. For the
        // case opened on no flag and closed beside the window only these two checks apply, as the
        // flag itself cannot be predicted.
        ASSERT_TRUE(result.has_value()) << "the editor closed";
        ASSERT_TRUE(result->has_value());
        if (c.answer) {
            EXPECT_EQ((*result)->ToString(), c.answer->ToString());
        }
        EXPECT_FALSE(UIScreenLayout::FindScreen<EditClanFlagScreen>());
    }
}

TEST_F(EditClanFlagScreenTest, ATabDecidesWhatAPickChangesAndTheBordersTakeTheColour) {
    const auto editor = Open(ClanFlagOf("9 30 0 6 16 0"));
    ASSERT_TRUE(editor);
    // A colour picked while the border tab shows only redraws.
    Named<ClanColorButton>("ClanColorChoice Red")->Click();
    // The pick is read by the tab in force, not by the button tapped: under the border tab the
    // colour stays 9, although Red was clicked.
    EXPECT_EQ(editor->EditedFlag().ToString(), "9 30 0 6 16 0");
    EXPECT_EQ(editor->Preview()->FlagData()->ToString(), "9 30 0 6 16 0");

    Press("ClanFlagTabColor");
    Press("ClanColorChoice Red");
    // The same tap under the colour tab turns the first number from 9 to 6 and leaves the rest
    // alone.
    EXPECT_EQ(editor->EditedFlag().ToString(), "6 30 0 6 16 0");
    EXPECT_EQ(editor->Preview()->FlagData()->ToString(), "6 30 0 6 16 0");
    Press("ClanFlagTabBorder");
    for (const char* border : {"ClanBorderChoice Outline0", "ClanBorderChoice Outline2"}) {
        // The border choices are drawn in the flag's colour, so a colour pick has to reach them
        // too. Both the flag they draw and the data they would raise are checked, on the selected
        // border and on one that is not.
        const auto outline = Named<ClanOutlineButton>(border);
        EXPECT_EQ(outline->Container().FlagColorType(), HavenloftColorType::Red) << border;
        EXPECT_EQ(outline->Data().ColorType, HavenloftColorType::Red) << border;
    }
    Press("ClanFlagTabEmblem");
    Press("ClanEmblemChoice Emblem_2");
    // The emblem goes from 30 to 1 while the 6 picked earlier stays, so edits made under different
    // tabs add up in one flag.
    EXPECT_EQ(editor->EditedFlag().ToString(), "6 1 0 6 16 0");
    EXPECT_EQ(Selected(*editor),
              (std::vector<std::string>{"ClanBorderChoice Outline0", "ClanColorChoice Red",
                                        "ClanEmblemChoice Emblem_2"}));
}

TEST_F(EditClanFlagScreenTest, AChoiceSelectsItselfAloneAmongTheEnabledOfItsKind) {
    const auto editor = Open(ClanFlagOf("9 30 0 6 16 0"));
    ASSERT_TRUE(editor);
    Press("ClanFlagTabEmblem");
    const auto first = Named<ClanEmblemButton>("ClanEmblemChoice Emblem_0");
    const auto second = Named<ClanEmblemButton>("ClanEmblemChoice Emblem_1");
    const auto third = Named<ClanEmblemButton>("ClanEmblemChoice Emblem_2");
    // Set inactive first and then selected by hand, this button is the witness: if the sweep that
    // deselects the others also touched inactive ones, its selection would be gone at the end.
    third->SceneObject()->SetActive(false);
    third->SetSelected(true);
    std::vector<HavenloftEmblemType> picks;
    // The subscription lasts as long as `heard`, so it has to stay in scope across both clicks.
    auto heard = second->FlagPartWasSelected.Subscribe(
        [&](const HavenloftButtonData& data) { picks.push_back(data.EmblemType); });
    second->Click();
    second->Click();
    // Two entries for two clicks: a choice raises its event again even when it is already
    // selected.
    EXPECT_EQ(picks, (std::vector<HavenloftEmblemType>{HavenloftEmblemType::Emblem_1,
                                                       HavenloftEmblemType::Emblem_1}));
    EXPECT_TRUE(second->IsSelected()) << "a second tap keeps it selected";
    EXPECT_FALSE(first->IsSelected());
    EXPECT_TRUE(third->IsSelected()) << "a disabled button keeps its look";
    EXPECT_TRUE(Named<ClanColorButton>("ClanColorChoice Green")->IsSelected())
        << "the other kinds are left as they were";
}

TEST(EditClanFlagScreenRows, PlaceholdersCompleteTheLastRowOfAGrid) {
    struct Case {
        int count;
        int columns;
        int placeholders;
    };

    // For 7 cells in 3 columns the last row holds 1, so 2 are missing. A full last row, 6 in 3,
    // needs 0 and not another 3, and an empty area stays empty. Zero or negative columns mean
    // there is no grid and also give 0.
    for (const Case& c : std::vector<Case>{
             {4, 5, 1}, {7, 3, 2}, {6, 3, 0}, {0, 3, 0}, {4, 0, 0}, {4, -1, 0}, {1, 1, 0}}) {
        EXPECT_EQ(EditClanFlagScreen::LastRowPlaceholders(c.count, c.columns), c.placeholders)
            << c.count << " in " << c.columns;
    }
}

// A clan flag drawn on its own, and the flag kept in step with the clans manager's clan.
class ClanFlagViewTest : protected EditClanFlagFolders, public Loomwork::UI::Testing::ScreensTest {
protected:
    ClanFlagViewTest() {
        Testing::InstallSettings(kClanFlagSettings);
        Engine::UI::RegisterComponentTypes();
        RegisterClansScreensComponentTypes();
        // The numbers in "fields" are component ids, not object ids: "_clanFlag": 4 is the
        // ClanFlag on object 3. The sync sits on the holder, above the flag, so hiding the flag
        // object leaves the sync active and able to show it again.
        const auto root = Engine::SceneFile::Parse("Flag.json", R"({"objects": [
            {"id": 1, "name": "Holder", "components": [{"id": 2, "type": "Game.Clans.ClanFlagSync",
                "fields": {"_clanFlag": 4}}]},
            {"id": 3, "name": "Flag", "parent": 1, "components": [{"id": 4, "type": "Game.Clans.ClanFlag",
                "fields": {"_border": 6, "_background": 8, "_emblem": 10, "_pattern": 12}}]},
            {"id": 5, "name": "Border", "parent": 3, "components": [{"id": 6, "type": "Engine.UI.Image"}]},
            {"id": 7, "name": "Background", "parent": 3, "components": [{"id": 8, "type": "Engine.UI.Image"}]},
            {"id": 9, "name": "Emblem", "parent": 3, "components": [{"id": 10, "type": "Engine.UI.Image"}]},
            {"id": 11, "name": "Pattern", "parent": 3, "components": [
                {"id": 12, "type": "Loomwork.UI.MaskedFillImage"}]}]})")
                              ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
        // The holder is the one object without a parent, hence root 0. The other two are looked up
        // below it, and `at` throws if the scene did not produce them.
        holder = root[0];
        flag = holder->GetComponentsInChildren<ClanFlag>(true).at(0);
        pattern = holder->GetComponentsInChildren<Loomwork::UI::MaskedFillImage>(true).at(0);
    }

    // A clan's flag text travels in the avatar URL of its group, so an empty avatar stands for a
    // clan without a flag.
    static std::shared_ptr<Clan> ClanWithFlag(const std::string& id, const std::string& avatar) {
        ::Nakama::GroupModel group;
        group.Id = id;
        group.AvatarUrl = avatar;
        return std::make_shared<Clan>(group);
    }

    Engine::Ref<Engine::SceneObject> holder;
    Engine::Ref<ClanFlag> flag;
    Engine::Ref<Loomwork::UI::MaskedFillImage> pattern;
};

TEST_F(ClanFlagViewTest, TheColourFillsThePatternLayerTintedWhiteForAPicture) {
    // No manager exists in this test, and a running sync would hide the flag, so it is switched
    // off and UpdateFlag alone decides what shows.
    holder->GetComponent<ClanFlagSync>()->SetEnabled(false);

    struct Case {
        const char* flag;
        Engine::Color tint;
    };

    for (const Case& c : std::vector<Case>{{"2 0 0 6 16 0", {0.1f, 0.6f, 0.9f, 1}},
                                           {"11 0 0 6 16 1", Engine::Color::White()},
                                           // A colour not in the catalogue draws the default.
                                           {"7 0 0 6 16 2", {0.3f, 0.7f, 0.3f, 1}}}) {
        SCOPED_TRACE(c.flag);
        flag->UpdateFlag(ClanFlagOf(c.flag));
        // 2 is Blue and tints with its catalogue colour. 11 is Purple, which has a picture, so
        // white leaves the picture's own colours as they are. 7 is not listed and falls back to
        // the default Green, 0.3 0.7 0.3.
        EXPECT_EQ(pattern->Color(), c.tint);
        // The fallback affects the drawing only: the flag data still says 7, not the number of the
        // default colour.
        EXPECT_EQ(flag->FlagData()->ToString(), c.flag);
    }
    flag->UpdateFlag(std::optional<FlagDataContainer>());
    EXPECT_EQ(flag->FlagData()->ToString(), "7 0 0 6 16 2") << "a missing flag changes nothing";
}

TEST_F(ClanFlagViewTest, TheSyncShowsTheManagersClanAndFollowsItsChanges) {
    StepFrames(1);
    EXPECT_FALSE(flag->SceneObject()->ActiveSelf()) << "hidden while there is no manager";
    // The manager is created after the sync has already run, so the sync has to cope with one that
    // turns up late.
    const auto manager = Engine::SceneObject::Create("ClansManager")->AddComponent<ClansManager>();
    StepFrames(2, 0.4f);
    EXPECT_FALSE(flag->SceneObject()->ActiveSelf()) << "hidden while the manager has no clan";
    manager->SetClan(ClanWithFlag("c1", "6 1 0 6 16 2"));
    // Three frames of 0.4 make 1.2 seconds, enough to pass the one-second wait.
    StepFrames(3, 0.4f);
    ASSERT_TRUE(flag->SceneObject()->ActiveSelf());
    EXPECT_EQ(flag->FlagData()->ToString(), "6 1 0 6 16 2");

    // The owner's new flag for the same clan shows within a second.
    manager->SetClan(ClanWithFlag("c1", "6 1 0 6 16 0"));
    // Checked before a frame has passed: a new flag under the same clan id is not taken over at
    // once, so the old border 2 still shows.
    EXPECT_EQ(flag->FlagData()->ToString(), "6 1 0 6 16 2");
    StepFrames(3, 0.4f);
    EXPECT_EQ(flag->FlagData()->ToString(), "6 1 0 6 16 0");

    // With another clan id the change shows at once. No frames are stepped from here on, and the
    // flag still hides, shows and hides again.
    manager->SetClan(ClanWithFlag("c2", ""));
    EXPECT_FALSE(flag->SceneObject()->ActiveSelf()) << "a clan without a flag hides it";
    manager->SetClan(ClanWithFlag("c3", "2 30 0 6 16 1"));
    EXPECT_TRUE(flag->SceneObject()->ActiveSelf());
    EXPECT_EQ(flag->FlagData()->ToString(), "2 30 0 6 16 1");
    manager->SetClan(nullptr);
    EXPECT_FALSE(flag->SceneObject()->ActiveSelf());
}

}  // namespace
}  // namespace Game::Clans
