/*
 * Builds a small island, a save in memory and the counter list, then compares the list's rows,
 * size and scrolling with the stock it is given. Most checks read the pairs as text in row order,
 * so type, count and place are tested together. The helpers have an order: Install runs first,
 * BuildIsland must come before Initialize because the producers are collected there, and stock may
 * be set at any point after Install. Changes to the stock reach the rows at once, without stepping
 * a frame.
 */
#include "hud/island/level_counters_scroll_adapter.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/framework/loom_game_save_data.h"
#include "hud/island/hud_island_component_types.h"
#include "hud/rich_text_values.h"
#include "missions/story/island_missions_set.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/enum_traits.h"
#include "production/resource_emitter.h"
#include "production/resource_mine.h"
#include "production/resource_processing_factory.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "world/location.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float kItemSize = 64;
constexpr float kSpacing = 8;
constexpr float kCompensation = 16;

// Four rows at most; Gold is special on islands, Ruby in battle zones, Diamond everywhere.
std::string Settings(int preferred) {
    // Fish has a place in the order but is in none of the special lists, so it can get a row only
    // if something on the island uses it.
    return R"({"_resourceViewSettings": {"_preferredResourceScrollSize": )"
           + std::to_string(preferred) + R"(,
        "_specialResourceList": ["Diamond"], "_islandSpecialResourceList": ["Gold"],
        "_dungeonSpecialResourceList": ["Ruby"],
        "_resourcesOrderList": ["Money", "Gold", "Diamond", "Ruby", "Wood", "Stone", "IronOre",
                                "WoodenPlank", "Wool", "Fish"]}})";
}

class LevelCountersScrollAdapterTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    LevelCountersScrollAdapterTest() { Install(4); }

    void Install(int preferred) {
        Engine::UI::RegisterComponentTypes();
        RegisterHudIslandComponentTypes();
        Testing::InstallSettings(Settings(preferred));
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Game::Testing::InstallSaveProvider(provider);
        // The limit is far above the counts the tests hold, which go up to 12.
        Storages().SetResourcesLimit("PlayerStorage", 1000);
    }

    static ResourceStorageArea& Storages() { return *CurrentSaveArea<ResourceStorageArea>(); }

    // Replaces the count instead of adding to it, so holding 0 empties the stock and holding the
    // same number twice changes nothing.
    static void Hold(ResourceType type, int count) {
        Storages().SetResourceAmountForPlayer(type, count, "test");
    }

    template <class T>
    static Engine::Ref<Engine::SceneObject> Producer(const std::string& name, void (*setUp)(T&)) {
        // The object is never switched on: the list only needs to find the component and read its
        // types, so the producer does not have to run. The set-up is a plain function pointer, so
        // the lambdas passed in cannot capture anything.
        auto object = Engine::SceneObject::Create(name);
        object->SetActive(false);
        setUp(*object->AddComponent<T>());
        return object;
    }

    // The built-in island's kinds of producer: a receiver asking for Wood and Stone, an iron
    // mine, a plank mill and a wool emitter.
    void BuildIsland(bool battleZone = false) {
        Engine::SceneObject::Create("Level")->AddComponent<Location>()->SetBattleZone(battleZone);
        auto set = Engine::SceneObject::Create("Missions")->AddComponent<IslandMissionsSet>();
        auto receiver =
            Engine::SceneObject::Create("Receiver")->AddComponent<Testing::FakeIslandReceiver>();
        receiver->price = {ResourceSet::Create(ResourceType::Wood, 10),
                           ResourceSet::Create(ResourceType::Stone, 5)};
        set->SetReceivers({receiver});
        set->SetProducers(
            {Producer<ResourceMine>(
                "Mine", [](ResourceMine& mine) { mine.SetResourceType(ResourceType::IronOre); })},
            {Producer<ResourceProcessingFactory>(
                "Plankmill",
                [](ResourceProcessingFactory& factory) {
                    // Wood is also in the receiver's price, so the island names it twice and the
                    // list must still show it once.
                    factory.SetResources(ResourceType::Wood, ResourceType::WoodenPlank);
                })},
            {});
        set->SetResourceEmitters({Producer<ResourceEmitter>("Sheep", [](ResourceEmitter& emitter) {
            emitter.SetResourceType(ResourceType::Wool);
        })});
    }

    // The list in the HUD: a counter template, a scroll root and the mask.
    void CreateList() {
        // Inactive until its parts are set. When it is switched on at the end the list has not
        // been initialized, so OnEnable does nothing and each test chooses when to call
        // Initialize.
        auto object = Engine::SceneObject::Create("LevelCounters");
        object->SetActive(false);
        auto templateObject = Engine::SceneObject::Create("Counter", object->Transform());
        auto counter = templateObject->AddComponent<Sunmeadow::UI::RichText::ResourceCounter>();
        counter->SetParts({}, templateObject->AddComponent<Engine::UI::RichTextLabel>(), false);
        counter->SetDoNotUpdate(true);
        _root = Engine::SceneObject::Create("ScrollRoot", object->Transform())
                    ->AddComponent<Engine::UI::RectTransform>();
        _mask = _root->SceneObject()->AddComponent<Engine::UI::RectMask>();
        _list = object->AddComponent<LevelCountersScrollAdapter>();
        // No mask image is given, so only the mask is switched. The content is not set either, and
        // the rows therefore hang under the list's own object.
        _list->SetParts(counter, _root, _mask, {}, kCompensation, kItemSize, kSpacing);
        object->SetActive(true);
    }

    // Gives one text for each row, such as "Wood 3", in display order.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (const auto& pair : _list->Data()) {
            rows.push_back(std::string(Runtime::EnumName(pair->Type())) + " "
                           + std::to_string(pair->Value()));
        }
        return rows;
    }

    Engine::Ref<Engine::UI::RectTransform> _root;
    Engine::Ref<Engine::UI::RectMask> _mask;
    Engine::Ref<LevelCountersScrollAdapter> _list;
};

// Each expected list follows the settings' order, not the order in which the producers are
// visited. Money stands first in that order but is missing from all three, because nothing on the
// island or in the special lists names it. The stock is empty throughout, which shows that the
// types are collected whether or not they have a row.
TEST_F(LevelCountersScrollAdapterTest, TheIslandsResourcesComeFromItsProducersAndTheSpecialLists) {
    using enum ResourceType;

    struct Case {
        const char* name;
        bool island;
        bool battleZone;
        std::vector<ResourceType> expected;
    };

    const Case cases[] = {
        {"island", true, false, {Gold, Diamond, Wood, Stone, IronOre, WoodenPlank, Wool}},
        {"battle zone", true, true, {Diamond, Ruby, Wood, Stone, IronOre, WoodenPlank, Wool}},
        // Without a missions set or a location only the list for every level counts.
        {"nothing", false, false, {Diamond}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The missions set and location of the last case must be gone, or the case without an
        // island would still find them.
        Restart();
        Install(4);
        if (each.island) {
            BuildIsland(each.battleZone);
        }
        CreateList();
        _list->Initialize();
        EXPECT_EQ(_list->CurrentIslandResources(), each.expected);
    }
}

TEST_F(LevelCountersScrollAdapterTest, RowsShowStockOfOneOrMoreAndComeAndGoAtTheirPlace) {
    BuildIsland();
    Hold(ResourceType::Wood, 3);
    Hold(ResourceType::Wool, 2);
    // Not on this island, whatever the stock.
    Hold(ResourceType::Fish, 9);
    CreateList();
    int raised = 0;
    const auto rowsChanged =
        LevelCountersScrollAdapter::RowsChanged().Subscribe([&](const auto&) { ++raised; });
    _list->Initialize();
    EXPECT_THAT(Rows(), ElementsAre("Wood 3", "Wool 2"));

    // Stone was known to the list without having a row; it now comes in between Wood and Wool, not
    // at the end.
    Hold(ResourceType::Stone, 5);
    EXPECT_THAT(Rows(), ElementsAre("Wood 3", "Stone 5", "Wool 2"));
    Hold(ResourceType::Fish, 12);
    Hold(ResourceType::Wood, 0);
    EXPECT_THAT(Rows(), ElementsAre("Stone 5", "Wool 2"));
    // One for Initialize, one for Stone coming in and one for Wood going; the two Fish counts
    // raise nothing.
    EXPECT_EQ(raised, 3);

    // A row's counter follows its pair; the same count raises nothing.
    const auto& stone = _list->Data().front();
    // The reference to the first pair stays good below because only Stone's number changes and no
    // row comes or goes.
    int changes = 0;
    const auto changed = stone->ValueChanged.Subscribe([&](int) { ++changes; });
    Hold(ResourceType::Stone, 7);
    Hold(ResourceType::Stone, 7);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(raised, 3);
    // Stone moved up to row 0 when Wood went. Its counter must show 7, which it can only have
    // received through the pair's event, as no row was rebuilt for it.
    auto* holder = static_cast<LevelCounterViewHolder*>(_list->List().HolderOfItem(0));
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->Counter()->Type(), ResourceType::Stone);
    EXPECT_EQ(holder->Counter()->Count(), 7);
}

// Five rows come from Initialize and the sixth, Wool, is inserted afterwards, so the switch to
// scrolling is checked after both ways of adding rows.
TEST_F(LevelCountersScrollAdapterTest, BeyondThePreferredSizeTheListScrollsUnderItsMask) {
    BuildIsland();
    for (const ResourceType type : {ResourceType::Gold, ResourceType::Diamond, ResourceType::Wood,
                                    ResourceType::Stone, ResourceType::IronOre}) {
        Hold(type, 1);
    }
    CreateList();
    _list->Initialize();
    Hold(ResourceType::Wool, 1);
    // Six rows, four shown.
    EXPECT_EQ(_list->Data().size(), 6u);
    EXPECT_TRUE(_list->List().DragEnabled());
    EXPECT_TRUE(_mask->Enabled());
    // 64 * 5 - 8 * 4 + 16 = 304: the height follows the four rows shown, not the six held.
    EXPECT_FLOAT_EQ(_root->Rect().height, kItemSize * 5 - kSpacing * 4 + kCompensation);

    // The rows go one at a time from 6 to 3. At 4 they already fit, so drag and mask go off there
    // and must stay off at 3.
    for (const ResourceType type :
         {ResourceType::Gold, ResourceType::Diamond, ResourceType::Wood}) {
        Hold(type, 0);
    }
    EXPECT_EQ(_list->Data().size(), 3u);
    EXPECT_FALSE(_list->List().DragEnabled());
    EXPECT_FALSE(_mask->Enabled());
    // A list that fits must be back at its top, since it can no longer be dragged there.
    EXPECT_FLOAT_EQ(_list->List().ContentPosition(), 0);
    // With three rows shown the height falls to 64 * 4 - 8 * 3 + 16 = 248.
    EXPECT_FLOAT_EQ(_root->Rect().height, kItemSize * 4 - kSpacing * 3 + kCompensation);
}

// While hidden the list has no subscriptions, so the new Wood leaves the rows as they were;
// enabling reads the save and brings the row in. Stone then arrives through an event, which shows
// that the list is subscribed again and did not just catch up once.
TEST_F(LevelCountersScrollAdapterTest, HiddenAndShownAgainTheListFollowsTheStockAgain) {
    BuildIsland();
    CreateList();
    _list->Initialize();
    EXPECT_THAT(Rows(), IsEmpty());
    _list->SceneObject()->SetActive(false);
    Hold(ResourceType::Wood, 4);
    EXPECT_THAT(Rows(), IsEmpty());
    _list->SceneObject()->SetActive(true);
    EXPECT_THAT(Rows(), ElementsAre("Wood 4"));
    Hold(ResourceType::Stone, 2);
    EXPECT_THAT(Rows(), ElementsAre("Wood 4", "Stone 2"));
    // A currency without a resource type changes nothing.
    SaveArea<Loomwork::LoomGameSaveData>(CurrentSave())->SetCurrency(9, 5, "test");
    EXPECT_THAT(Rows(), ElementsAre("Wood 4", "Stone 2"));
}

}  // namespace
}  // namespace Game
