/*
 * Drives the skin list through a real controller, with a fake set of reward sources and tweens
 * stepped by hand. The fixture builds two buildings, a list with a row of five and a log of
 * preview events, then the tests read the list back as short strings from Tiles(). One test
 * follows how tiles are made, reused and switched off; the other follows what a tap does to the
 * selection, the highlight and the log.
 */
#include "cosmetics/building_skins/building_view_skin_selection_controller.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/building_screens_test_support.h"
#include "cosmetics/building_skins/building_view_skin_item.h"
#include "cosmetics/building_skins/buildings_view_content.h"
#include "cosmetics/building_skins/buildings_view_controller.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/scroll_rect.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/console.h"
#include "publisher/quill_kit_test_support.h"
#include "save/buildings_view_data.h"
#include "save/save_test_support.h"
#include "settings/buildings_view_settings.h"

namespace Game {
namespace {

// A reward source that is live at all times, so an unowned skin tied to it counts as locked.
class LockedSkinSource final : public IRewardSource {
public:
    bool IsActive() const override { return true; }

    std::string SourceLocalizedName() const override { return "Spring fair"; }
};

// Two buildings: "Hut" with 2 skins (the second locked behind a live source) and "Tower" with 7.
class BuildingViewSkinSelectionControllerTest : public ::testing::Test,
                                                protected Engine::Testing::TweenTest {
protected:
    BuildingViewSkinSelectionControllerTest() {
        QuillKitInternal::Testing::StartQuillKit();
        Engine::UI::RegisterComponentTypes();
        RegisterBuildingSkinsComponentTypes();
        BuildingScreens::SetCurrent(_rewards);
        // Sources are looked up by skin id, so this entry concerns the second skin of "Hut" alone.
        _rewards->rewardSources["Hut_Gold"] = std::make_shared<LockedSkinSource>();
        std::vector<BuildingViewSkinSettings> tower;
        // Tower_0 to Tower_6: two more than the row of five, which forces the list to make extra
        // tiles.
        for (int i = 0; i < 7; ++i) {
            tower.push_back(BuildingViewSkinSettings::Create("Tower_" + std::to_string(i)));
        }
        // The third argument of each building names the skin that the tests find selected with a
        // new save: "Hut" and "Tower_0".
        _settings = BuildingsViewSettings::Create(
            true, {BuildingViewSettings::Create("Hut", "hut_key", "Hut",
                                                {BuildingViewSkinSettings::Create("Hut"),
                                                 BuildingViewSkinSettings::Create("Hut_Gold")}),
                   BuildingViewSettings::Create("Tower", "tower_key", "Tower_0", tower)});
        _controller = BuildingsViewController::Create(_save, _settings, nullptr, nullptr);
        _controller->BuildingViewSkinPreviewed.Add(
            [this](const std::string& b, const std::string& s) {
                _previews.push_back(b + " " + s);
            });
        _list = NewList();
        _list->Initialize(_controller);
    }

    ~BuildingViewSkinSelectionControllerTest() override {
        // The current building screens are set for the whole process, so they are cleared here to
        // keep this fixture's rewards out of the next test.
        _controller->Dispose();
        BuildingScreens::SetCurrent(nullptr);
    }

    Engine::Ref<BuildingViewSkinSelectionController> NewList() {
        auto screen = Engine::SceneObject::Create("Skins");
        // The screen stays inactive until SetParts has run, so nothing in it becomes active with
        // its parts missing.
        screen->SetActive(false);
        auto content = Engine::SceneObject::Create("Content", screen->Transform());
        auto rect = content->AddComponent<Engine::UI::RectTransform>();
        auto scroll = screen->AddComponent<Engine::UI::ScrollRect>();
        scroll->SetHorizontal(true);
        auto tile = Engine::SceneObject::Create("Tile", screen->Transform());
        // The template stays inactive for good. It is not among Items(); the list switches on the
        // tiles it makes from it.
        tile->SetActive(false);
        auto item = tile->AddComponent<BuildingViewSkinItem>();
        auto list = screen->AddComponent<BuildingViewSkinSelectionController>();
        list->SetParts(item, scroll, rect, 5);
        screen->SetActive(true);
        return list;
    }

    // The active tiles, as "skin:state" ("-" for an empty place; states D, S, E).
    std::vector<std::string> Tiles() const {
        std::vector<std::string> tiles;
        for (const auto& tile : _list->Items()) {
            if (!tile->SceneObject()->ActiveSelf()) {
                continue;
            }
            // The letter is picked by the state's number, so the order here must follow the order
            // of the State enum. A selected and locked skin reads "Hut_Gold:SL".
            const char* state[] = {"D", "S", "E"};
            tiles.push_back((tile->SkinId().empty() ? "-" : tile->SkinId()) + ":"
                            + state[static_cast<int>(tile->ActiveState())]
                            + (tile->IsLocked() ? "L" : ""));
        }
        return tiles;
    }

    // Counts switched-off tiles too, unlike Tiles(). The two indexes agree because UpdateItems
    // places the active tiles first.
    Engine::Ref<BuildingViewSkinItem> Tile(std::size_t index) const {
        return _list->Items()[index];
    }

    Runtime::ConsoleCapture _console;
    std::shared_ptr<Testing::RecordingBuildingScreens> _rewards =
        std::make_shared<Testing::RecordingBuildingScreens>(
            std::make_shared<std::vector<std::string>>());
    std::shared_ptr<GameSaveData> _save = Testing::NewSave();
    BuildingsViewSettings _settings;
    std::shared_ptr<BuildingsViewController> _controller;
    Engine::Ref<BuildingViewSkinSelectionController> _list;
    // One entry per preview event, building then skin, such as "Tower Tower_3".
    std::vector<std::string> _previews;
};

TEST_F(BuildingViewSkinSelectionControllerTest, TheListFillsARowAndKeepsTheTilesItMade) {
    // The locked, unowned skin is not listed.
    EXPECT_EQ(Tiles(), (std::vector<std::string>{"Hut:S", "-:E", "-:E", "-:E", "-:E"}));
    // Seven skins against a minimum of five: the five tiles already there are reused and two are
    // made.
    _list->UpdateItems(_controller->GetBuildingViewSettings("Tower"));
    EXPECT_EQ(Tiles().size(), 7u);
    EXPECT_EQ(Tiles().front(), "Tower_0:S");
    // The new building is filled in by a callback after the shrink, so right after the call the
    // old tiles can still be read.
    _list->UpdateItemsAnimated(_controller->GetBuildingViewSettings("Hut"));
    EXPECT_EQ(Tiles().front(), "Tower_0:S") << "the tiles first shrink";
    // Thirty steps of 0.1 make 3 seconds, well past the 0.4 that shrinking and growing take.
    StepFrames(30, 0.1f);
    // Back at five slots, the two extra tiles are switched off but kept, so Items() has 7 and
    // Tiles() has 5.
    EXPECT_EQ(_list->Items().size(), 7u);
    EXPECT_EQ(Tiles().size(), 5u);
    EXPECT_EQ(Tile(0)->Transform().LocalScale().x, 1.0f) << "and grow back";
    // Once owned, the locked skin is listed, locked no more, with its new badge.
    _controller->PurchaseBuildingViewSkin("Hut_Gold", false);
    // The purchase event alone refills the list; the test makes no UpdateItems call after it.
    EXPECT_EQ(Tiles(), (std::vector<std::string>{"Hut:S", "Hut_Gold:D", "-:E", "-:E", "-:E"}));
}

TEST_F(BuildingViewSkinSelectionControllerTest, ATapSelectsAnOwnedSkinAndOnlyPreviewsALockedOne) {
    _list->UpdateItems(_controller->GetBuildingViewSettings("Tower"));
    // The tile is not in the Default state, so the tap is dropped before it reaches the
    // controller.
    Tile(0)->OnClick();  // the selected tile
    EXPECT_TRUE(_previews.empty());
    // The controller stores the choice and raises a preview event. That event moves the highlight,
    // which is why tile 0 falls back to Default and one entry lands in the log.
    Tile(3)->OnClick();
    EXPECT_EQ(_controller->GetBuildingViewSelectedSkin("Tower"), "Tower_3");
    EXPECT_EQ(Tiles()[0], "Tower_0:D");
    EXPECT_EQ(Tiles()[3], "Tower_3:S");
    EXPECT_EQ(_previews, std::vector<std::string>{"Tower Tower_3"});

    // A locked tile (shown while its source is not live) only previews; the save keeps its choice.
    _list->UpdateItems(_controller->GetBuildingViewSettings("Hut"));
    // With no source left, the unowned skin is listed at the next refill, here as an unlocked tile
    // at index 1.
    _rewards->rewardSources.clear();
    _list->UpdateItems(_controller->GetBuildingViewSettings("Hut"));
    EXPECT_EQ(Tiles()[1], "Hut_Gold:D");
    // The source returns without a refill, so the tile stays on screen, and the lock is then set
    // by hand to reach the preview branch.
    _rewards->rewardSources["Hut_Gold"] = std::make_shared<LockedSkinSource>();
    Tile(1)->SetIsLocked(true);
    // Drops the entries gathered so far, so the next check sees the events of one tap.
    _previews.clear();
    Tile(1)->OnClick();
    EXPECT_EQ(_previews, std::vector<std::string>{"Hut Hut_Gold"});
    EXPECT_EQ(Tiles()[0], "Hut:D");
    EXPECT_EQ(Tiles()[1], "Hut_Gold:SL");
    // The highlight has moved to "Hut_Gold", yet the selected skin is still "Hut": a preview
    // changes the tiles and not the choice.
    EXPECT_EQ(_controller->GetBuildingViewSelectedSkin("Hut"), "Hut");
    Tile(1)->OnLockClick();
    EXPECT_EQ(_rewards->openedLockedSources, std::vector<std::string>{"Hut_Gold"});
    // Index 4 is past both skins of "Hut". The log stays at the one entry from the locked tile.
    Tile(4)->OnClick();  // an empty place
    EXPECT_EQ(_previews.size(), 1u);
}

}  // namespace
}  // namespace Game
