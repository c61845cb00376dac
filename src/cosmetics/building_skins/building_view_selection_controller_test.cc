/*
 * Drives the carousel through real scene objects, with the tween clock stepped by hand. The
 * fixture builds settings and preview models for three buildings, a loaded skins controller and a
 * carousel whose sizes make the wrap arithmetic easy to follow. Tests press the arrows by calling
 * the move methods, let the tweens run out, then read slot visibility, model names and the
 * recorded reports. A carousel has to be initialized with the loaded controller before its slots
 * can be checked.
 */
#include "cosmetics/building_skins/building_view_selection_controller.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cosmetics/building_skins/building_view_3d_item.h"
#include "cosmetics/building_skins/buildings_view_content.h"
#include "cosmetics/building_skins/buildings_view_controller.h"
#include "level/objects/object_view_skin.h"
#include "platform/engine/animator.h"
#include "platform/engine/component_types.h"
#include "platform/engine/layers.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/ui/horizontal_or_vertical_layout_group.h"
#include "platform/engine/ui/layout_element.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/console.h"
#include "save/save_test_support.h"
#include "settings/buildings_view_settings.h"

namespace Game {
namespace {

// Three buildings ("A" with an animated preview, "B", "C"), each with a second skin; slots 100
// wide, 20 apart, the content's right padding 10: four slots fill 470 and the wrap span is 350.
class BuildingViewSelectionControllerTest : public ::testing::Test,
                                            protected Engine::Testing::TweenTest {
protected:
    // Component types are registered before any object that uses them is built. The preview models
    // hang below an inactive parent, so the templates themselves stay inactive in the scene.
    BuildingViewSelectionControllerTest() {
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<Engine::Animator>();
        RegisterBuildingSkinsComponentTypes();
        Engine::Layers::SetName(18, BuildingView3DItem::kPreviewLayerName);
        _templates = Engine::SceneObject::Create("Previews");
        _templates->SetActive(false);
        std::vector<ObjectViewSettings> views;
        std::vector<BuildingViewSettings> buildings;
        for (const std::string id : {"A", "B", "C"}) {
            std::vector<ObjectViewSkinSettings> skins;
            for (const std::string& skin : {id, id + "_2"}) {
                auto preview =
                    Engine::SceneObject::Create("Preview_" + skin, _templates->Transform());
                // Only "A" gets an animator, which gives the tests one model that hides late and
                // two that hide at once.
                if (id == "A") {
                    preview->AddComponent<Engine::Animator>();
                }
                skins.push_back({skin, false, {}, {}, preview});
            }
            views.push_back(ObjectViewSettings::Create(id, std::move(skins)));
            buildings.push_back(
                BuildingViewSettings::Create(id, id + "_name_key", id,
                                             {BuildingViewSkinSettings::Create(id),
                                              BuildingViewSkinSettings::Create(id + "_2")}));
        }
        _settings = BuildingsViewSettings::Create(true, std::move(buildings));
        _content = Engine::SceneObject::Create("Content")->AddComponent<BuildingsViewContent>();
        _content->SetParts("Icons", "BlackOut", std::move(views));
    }

    // A test that never asked for a controller has nothing to dispose.
    ~BuildingViewSelectionControllerTest() override {
        if (_controller) {
            _controller->Dispose();
        }
    }

    // The skins' controller with the content loaded (no content service here: its own attempt
    // fails at once).
    std::shared_ptr<BuildingsViewController> LoadedController() {
        // Takes _settings as they are at this moment, so a test that wants other buildings has to
        // replace them before the call.
        _controller = BuildingsViewController::Create(_save, _settings, nullptr, nullptr);
        // Hands the content over directly, so the slots find their preview models when the
        // carousel is initialized right after.
        _controller->OnContentDownloaded(nullptr, _content);
        return _controller;
    }

    // Built inactive and switched on at the end: the carousel's Awake reads the template and the
    // content once, so SetParts has to come before it.
    Engine::Ref<BuildingViewSelectionController> NewCarousel() {
        auto screen = Engine::SceneObject::Create("Carousel");
        screen->SetActive(false);
        auto root = Engine::SceneObject::Create("Items", screen->Transform());
        auto rect = root->AddComponent<Engine::UI::RectTransform>();
        // Four slots and their gaps plus the padding: 4 * 100 + 3 * 20 + 10 = 470. The width is
        // set by hand, so a change to slots, spacing or padding has to be carried over here.
        rect->SetSizeDelta({470, 200});
        auto layout = root->AddComponent<Engine::UI::HorizontalLayoutGroup>();
        layout->SetSpacing(20);
        layout->EditPadding().right = 10;
        auto slot = Engine::SceneObject::Create("Slot", screen->Transform());
        // The template stays inactive; Initialize switches on each slot made from it.
        slot->SetActive(false);
        slot->AddComponent<Engine::UI::LayoutElement>()->SetPreferredWidth(100);
        auto scene = Engine::SceneObject::Create("Scene", slot->Transform());
        auto item = slot->AddComponent<BuildingView3DItem>();
        item->SetParts(scene, scene);
        auto carousel = screen->AddComponent<BuildingViewSelectionController>();
        // The buttons are left empty, which Awake accepts; the tests call the move methods
        // themselves.
        carousel->SetParts(item, rect, {}, {});
        screen->SetActive(true);
        // Reports collect in the fixture, so a test that builds several carousels has to clear the
        // list between them.
        carousel->SelectedBuildingChanged.Add(
            [this](const std::string& id) { _reported.push_back(id); });
        return carousel;
    }

    // 1.2 s in all. A move that wraps starts a second 0.4 s tween partway through the first, so
    // waiting 0.4 s alone would stop too early.
    static void Settle() { StepFrames(12, 0.1f); }

    // Which slots show, as "0110".
    static std::string Shown(const BuildingViewSelectionController& carousel) {
        // One character per slot in row order; with three buildings the fourth stands for the copy
        // of the first.
        std::string shown;
        for (const auto& item : carousel.Items()) {
            shown += item->IsVisible() ? '1' : '0';
        }
        return shown;
    }

    // Models carry the names given in the constructor, such as "Preview_B_2", so the name tells
    // which skin a slot wears.
    static std::string ModelOf(const BuildingView3DItem& item) {
        return item.BuildingObject() ? item.BuildingObject()->Name() : "none";
    }

    Runtime::ConsoleCapture _console;
    Engine::Ref<Engine::SceneObject> _templates;
    Engine::Ref<BuildingsViewContent> _content;
    std::shared_ptr<GameSaveData> _save = Testing::NewSave();
    BuildingsViewSettings _settings;
    // The carousel keeps only a weak reference, so this member is what keeps the controller alive
    // during a test.
    std::shared_ptr<BuildingsViewController> _controller;
    std::vector<std::string> _reported;
};

// Seven presses over three buildings cross the seam twice to the right, at the third and sixth
// press, and three times to the left, at the first, fourth and seventh.
TEST_F(BuildingViewSelectionControllerTest, TheArrowsReportTheBuildingsInOrderHoweverOftenItWraps) {
    struct Case {
        int offset;
        std::vector<std::string> reported;
    };

    for (const Case& c : {Case{1, {"B", "C", "A", "B", "C", "A", "B"}},
                          Case{-1, {"C", "B", "A", "C", "B", "A", "C"}}}) {
        SCOPED_TRACE(c.offset);
        _reported.clear();
        auto carousel = NewCarousel();
        carousel->Initialize(LoadedController());
        // Three buildings and the copy. The check is an ASSERT because the loop below indexes the
        // slots.
        ASSERT_EQ(carousel->Items().size(), 4u);
        for (std::size_t press = 0; press < c.reported.size(); ++press) {
            c.offset > 0 ? carousel->MoveItemsToRight() : carousel->MoveItemsToLeft();
            Settle();
            // During a move this index may be -1 or past the last slot; once settled it has to be
            // a real one.
            const int slot = carousel->ActiveScrollItemIndex();
            EXPECT_TRUE(slot >= 0 && slot <= 3) << slot;
            EXPECT_EQ(carousel->Items()[slot]->BuildingId(), c.reported[press]);
        }
        // Comparing the whole list also catches a wrap that reports a building twice or skips one.
        EXPECT_EQ(_reported, c.reported);
    }
}

TEST_F(BuildingViewSelectionControllerTest, OnlyTheCentredSlotShowsAndWearsAPreview) {
    auto carousel = NewCarousel();
    carousel->Initialize(LoadedController());
    EXPECT_EQ(Shown(*carousel), "1001") << "the first building and its copy";
    for (const auto& item : carousel->Items()) {
        ASSERT_TRUE(item->BuildingObject());
        // The layer number the constructor tied to the preview layer's name.
        EXPECT_EQ(item->BuildingObject()->Layer(), 18);
    }
    carousel->MoveItemsToRight();
    Settle();
    EXPECT_EQ(Shown(*carousel), "0100");

    // A preview shows on the building's slot until the next move puts its skin back.
    _controller->PreviewBuildingViewSkin("B", "B_2");
    EXPECT_EQ(ModelOf(*carousel->Items()[1]), "Preview_B_2");
    carousel->MoveItemsToRight();
    Settle();
    // Moving on to "C" leaves slot 1 off centre, and the end of the move gives it back the
    // selected skin.
    EXPECT_EQ(ModelOf(*carousel->Items()[1]), "Preview_B");

    // With the copy of the first building centred, its preview changes the first slot.
    carousel->MoveItemsToRight();
    Settle();
    // The third press runs past "C" to the first building again, so the building index is back at
    // 0.
    ASSERT_EQ(carousel->ActiveItemIndex(), 0);
    _controller->PreviewBuildingViewSkin("A", "A_2");
    EXPECT_EQ(ModelOf(*carousel->Items()[0]), "Preview_A_2");
    // The copy keeps the selected skin because the preview stops at the first slot with a matching
    // id.
    EXPECT_EQ(ModelOf(*carousel->Items()[3]), "Preview_A");
}

TEST_F(BuildingViewSelectionControllerTest, AnAnimatedModelResetsAndHidesAtTheEndOfTheFrame) {
    auto carousel = NewCarousel();
    carousel->Initialize(LoadedController());
    const auto& first = carousel->Items()[0];
    const auto& second = carousel->Items()[1];
    // The scene object is the model's parent and is what hiding switches off, so it is checked
    // instead of the model.
    Engine::Ref<Engine::SceneObject> firstScene =
        first->BuildingObject()->Transform().Parent()->SceneObject();
    auto animator = first->BuildingObject()->GetComponent<Engine::Animator>();
    ASSERT_TRUE(animator);
    // The second slot starts hidden, so it is shown first to make the hide a real change.
    second->SetVisible(true);
    second->SetVisible(false);
    EXPECT_FALSE(second->BuildingObject()->Transform().Parent()->SceneObject()->ActiveSelf())
        << "a model without an animator hides at once";
    first->SetVisible(false);
    // The reset to the default state happens within the call, while the scene is still active;
    // only the switch-off waits for the frame.
    EXPECT_EQ(animator->CurrentState(), Engine::Animator::StringToHash("Default"));
    EXPECT_TRUE(firstScene->ActiveSelf());
    StepFrame();
    EXPECT_FALSE(firstScene->ActiveSelf());
}

TEST_F(BuildingViewSelectionControllerTest, WithoutBuildingsThereAreNoSlotsAndTheArrowsDoNothing) {
    // Has to come before LoadedController, which passes the settings on.
    _settings = BuildingsViewSettings::Create(true, {});
    auto carousel = NewCarousel();
    carousel->Initialize(LoadedController());
    // With no slots a move has to return before it takes a remainder by the building count or
    // indexes the list.
    carousel->MoveItemsToRight();
    carousel->MoveItemsToLeft();
    Settle();
    EXPECT_TRUE(carousel->Items().empty());
    EXPECT_TRUE(_reported.empty());
}

}  // namespace
}  // namespace Game
