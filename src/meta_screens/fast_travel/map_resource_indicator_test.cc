/*
 * Loads a small map panel from JSON, lets it read a prepared save and checks which resource
 * indicators end up shown. The fixture supplies the prices and the component types. A test then
 * changes the save, loads the panel and calls Initialize, in that order, because the indicators
 * take their state from the save during Initialize. Results are compared as lists of object names,
 * and the captured console messages show which path the panel took.
 */
#include "meta_screens/fast_travel/map_resource_indicator.h"

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "level/travel/level_map_data.h"
#include "level/travel/travel_test_support.h"
#include "meta_screens/fast_travel/fast_travel_component_types.h"
#include "meta_screens/fast_travel/teleport_screen_map.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/console.h"
#include "save/current_save.h"
#include "save/purchases_area.h"
#include "save/resource_storage_area.h"

namespace Game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// The mill costs 10 wood and 5 stone (an entry without a resource and a negative one add
// nothing); the kiln 4 stone and its blueprint.
constexpr const char* kSettings = R"({"_productsSettings": {"_priceDescriptorsOverrides": [
    {"_id": "Mill", "_price": [{"_type": "Wood", "_count": 10}, {"_type": "Stone", "_count": 5},
                               {"_type": "None", "_count": 50}, {"_type": "Fish", "_count": -7}]},
    {"_id": "Kiln", "_blueprintRequired": true, "_price": [{"_type": "Stone", "_count": 4}]}]}})";

// An island's panel with its map data and three indicators: always, the mill's and the kiln's.
std::string Panel(const std::string& elements) {
    // The panel refers to its indicators by component id (12, 22, 32), not by the ids of the
    // objects that carry them (10, 20, 30). `elements` is pasted in as raw JSON, so it has to be a
    // whole array. The mill lists an empty product id before its real one, which makes the
    // indicator pass over a bad entry and still find the good one.
    return R"({"objects": [
    {"id": 1, "name": "IslandMap", "components": [
        {"id": 2, "type": "Game.TeleportScreenMap", "fields": {"_level": "Island",
         "_mapResourceIndicators": [12, 22, 32],
         "_mapData": {"_mapElements": )"
           + elements + R"(}}}]},
    {"id": 10, "name": "Always", "parent": 1, "components": [
        {"id": 12, "type": "Game.MapResourceIndicator", "fields": {"_resourceType": "Wood"}}]},
    {"id": 20, "name": "Mill", "parent": 1, "components": [
        {"id": 22, "type": "Game.MapResourceIndicator",
         "fields": {"_resourceType": "WoodenPlank", "productsId": ["", "Mill"]}}]},
    {"id": 30, "name": "Kiln", "parent": 1, "components": [
        {"id": 32, "type": "Game.MapResourceIndicator",
         "fields": {"_resourceType": "StoneBrick", "productsId": ["Kiln"]}}]}]})";
}

// The storage ids differ from the product ids on purpose: a purchase or a delivery has to be found
// under "MillSite", while price and blueprint are looked up under "Mill".
constexpr const char* kElements = R"([
    {"UnlockableId": "Mill", "LimitedResourceReceiverId": "Mill", "ResourceStorageId": "MillSite"},
    {"UnlockableId": "Kiln", "LimitedResourceReceiverId": "Kiln", "ResourceStorageId": "KilnSite"}])";

class MapResourceIndicatorTest : public Testing::TravelTest {
protected:
    // The scene file names its components by type, so both sets of component types are registered
    // before a test body loads a panel.
    MapResourceIndicatorTest() {
        Start(kSettings);
        Engine::UI::RegisterComponentTypes();
        RegisterFastTravelComponentTypes();
    }

    // Objects 10, 20 and 30 have object 1 as their parent, so the panel is the first root.
    Engine::Ref<TeleportScreenMap> Load(const std::string& elements) {
        const auto roots = Engine::SceneFile::Parse("IslandMap.json", Panel(elements))
                               ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
        return roots[0]->GetComponent<TeleportScreenMap>();
    }

    // Names come in the order of the panel's indicator list, so the expected lists depend on that
    // order too.
    static std::vector<std::string> Shown(const TeleportScreenMap& map) {
        std::vector<std::string> shown;
        for (const auto& indicator : map.ResourceIndicators()) {
            if (indicator->IsShown()) {
                shown.push_back(indicator->SceneObject()->Name());
            }
        }
        return shown;
    }

    void Add(const std::string& storage, ResourceType type, int count) {
        SaveArea<ResourceStorageArea>(save)->AddResource(storage, type, count, "test", true);
    }
};

// A source shows once its receiver is bought, or holds its whole price while it needs no
// blueprint or its blueprint was used; an empty product id is an error and counts as not built.
TEST_F(MapResourceIndicatorTest, AnIndicatorShowsOnceItsSourceIsBuilt) {
    struct Case {
        std::string name;
        std::function<void()> arrange;
        std::vector<std::string> shown;
    };

    // The lambdas reach the save through `this` when they are called, so they work on the save of
    // their own case.
    const std::vector<Case> cases = {
        {"nothing built", [] {}, {"Always"}},
        {"the mill bought",
         [this] { SaveArea<PurchasesArea>(save)->PurchaseProduct("MillSite", true); },
         {"Always", "Mill"}},
        {"the mill's price short by one",
         [this] {
             // 10 wood is enough, but 4 stone against a price of 5 leaves the mill unbuilt: every
             // resource of the price has to be covered.
             Add("MillSite", ResourceType::Wood, 10);
             Add("MillSite", ResourceType::Stone, 4);
         },
         {"Always"}},
        {"the mill's whole price held",
         [this] {
             // Exactly 10 wood and 5 stone suffice, so the None entry of 50 and the Fish entry of
             // -7 ask for nothing.
             Add("MillSite", ResourceType::Wood, 10);
             Add("MillSite", ResourceType::Stone, 5);
         },
         {"Always", "Mill"}},
        {"the kiln's price held without its blueprint",
         [this] { Add("KilnSite", ResourceType::Stone, 4); },
         {"Always"}},
        {"the kiln's price held, its blueprint used",
         [this] {
             Add("KilnSite", ResourceType::Stone, 4);
             // The blueprint is recorded under the product id, unlike the stone, which lies in the
             // storage "KilnSite".
             SaveArea<PurchasesArea>(save)->UseBlueprintProduct("Kiln");
         },
         {"Always", "Kiln"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Starts over for each case. Otherwise the mill bought in the second case would still show
        // in the third, which expects only "Always".
        Start(kSettings);
        each.arrange();
        Runtime::ConsoleCapture console;
        const auto map = Load(kElements);
        map->Initialize("Island", "", nullptr);
        EXPECT_EQ(Shown(*map), each.shown);
        // Expected in every case, even with the mill bought, because the empty id stands before
        // "Mill" in the list.
        EXPECT_THAT(console.Messages(), Contains("ProductId is null or empty"));
    }
}

// A panel of another island still reads its indicators; a panel whose map data lists no element
// logs the designer's error and leaves its indicators as placed.
TEST_F(MapResourceIndicatorTest, APanelReadsItsIndicatorsOnlyFromElements) {
    SaveArea<PurchasesArea>(save)->PurchaseProduct("MillSite", true);
    const auto other = Load(kElements);
    // The panel belongs to "Island", so this call hides it, but only after its indicators have
    // read the save.
    other->Initialize("Level", "", nullptr);
    EXPECT_FALSE(other->SceneObject()->ActiveSelf());
    // The mill still counts as shown under a hidden panel, so IsShown does not depend on the
    // parent being active.
    EXPECT_THAT(Shown(*other), ElementsAre("Always", "Mill"));

    Runtime::ConsoleCapture console;
    const auto empty = Load("[]");
    empty->Initialize("Island", "", nullptr);
    // The kiln shows although nothing was bought for it: without elements the indicators are not
    // initialised and stay active as the scene placed them.
    EXPECT_THAT(Shown(*empty), ElementsAre("Always", "Mill", "Kiln"));
    // The exact match also proves that no indicator was asked, since the mill's empty id would
    // have logged a second message.
    EXPECT_THAT(console.Messages(),
                ElementsAre("MapElements is null. Ensure that LevelMapDataCollector was launched "
                            "for level"));
}

}  // namespace
}  // namespace Game
