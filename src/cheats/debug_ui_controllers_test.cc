/*
 * Checks the island cell cheats and the level selector without a real panel. The cell cheats are
 * static and search the loaded scenes, so the test builds receivers there, calls them directly and
 * counts the wood that reaches each storage. The selector is loaded from scene text, because its
 * dropdown reference is set through a serialized field, and then gets its options in code.
 */
#include "cheats/debug_ui_controllers.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cheats/cheats_component_types.h"
#include "level/objects/island_calculator.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/dropdown.h"
#include "platform/engine/ui/ui_component_types.h"
#include "production/limited_resource_receiver.h"
#include "production/production_test_support.h"
#include "production/resource_storage.h"
#include "save/save_test_support.h"

namespace Game {
namespace DebugUiControllersTest {

// Receivers that each ask for one wood, the island's parts holding some of them.
class DebugUiControllersTest : public Testing::ProductionTest {
protected:
    // Every product used below has a price of one wood, so each unlock that reaches a receiver
    // shows up as exactly one more wood in its storage. A product added to the cases needs an
    // entry here as well.
    DebugUiControllersTest() {
        Testing::InstallSettings(R"({"_productsSettings": {"_priceDescriptorsOverrides": [
            {"_id": "Cell_3", "_price": [{"_type": "Wood", "_count": 1}]},
            {"_id": "Bridge_1", "_price": [{"_type": "Wood", "_count": 1}]},
            {"_id": "bridge_2", "_price": [{"_type": "Wood", "_count": 1}]},
            {"_id": "House", "_price": [{"_type": "Wood", "_count": 1}]}]}})");
    }

    // A receiver of `product` over a storage of its own, under an island part when `onPart`.
    static Engine::Ref<ResourceStorage> NewReceiver(const std::string& product, bool onPart) {
        // Stays null for a receiver off the island, whose storage then gets no island part above
        // it.
        Engine::Transform* parent = nullptr;
        if (onPart) {
            auto part = Engine::SceneObject::Create(product + "_Part");
            part->AddComponent<IslandPart>();
            parent = &part->Transform();
        }
        auto storage = NewStorage(product + (onPart ? "_PartStorage" : "_Storage"), parent);
        // The object is switched off while the receiver is added and wired, so that the receiver
        // already has its product and storage when it becomes active. Activating it earlier would
        // start it half configured.
        storage->SceneObject()->SetActive(false);
        auto receiver = storage->SceneObject()->AddComponent<LimitedResourceReceiver>();
        receiver->SetProductId(product);
        receiver->SetResourceStorage(storage);
        storage->SceneObject()->SetActive(true);
        return storage;
    }
};

TEST_F(DebugUiControllersTest, CellsAndBridgesOfTheIslandPartsAreFilledByExactCase) {
    // cellsFill is the wood expected from UnlockCells alone, allFill what UnlockAll adds on top of
    // it.
    struct Case {
        const char* product;
        bool onPart;
        int cellsFill;
        int allFill;
    };

    const Case cases[] = {
        {"Cell_3", true, 1, 1},   {"Bridge_1", true, 1, 1},
        {"bridge_2", true, 0, 1},                             // not "Bridge"
        {"House", true, 0, 1},    {"Bridge_1", false, 0, 1},  // on no island part
    };
    // Kept in the order of the cases, so that one index finds both a case and its storage.
    std::vector<Engine::Ref<ResourceStorage>> storages;
    for (const Case& c : cases) {
        storages.push_back(NewReceiver(c.product, c.onPart));
    }
    UIIslandCellManager::UnlockCells();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(std::string(cases[i].product) + (cases[i].onPart ? " on a part" : ""));
        EXPECT_EQ(storages[i]->GetResource(ResourceType::Wood), cases[i].cellsFill);
    }
    // Runs on the same storages without emptying them, so the amounts add up: "Cell_3" on a part
    // ends with 1 + 1 = 2 wood, "bridge_2" with 0 + 1 = 1. A receiver that was already filled is
    // filled again.
    UIIslandCellManager::UnlockAll();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].product);
        EXPECT_EQ(storages[i]->GetResource(ResourceType::Wood),
                  cases[i].cellsFill + cases[i].allFill);
    }
}

TEST_F(DebugUiControllersTest, TheLevelSelectorPicksByTextAndKeepsItsChoiceForAnUnknownOne) {
    Engine::UI::RegisterComponentTypes();
    RegisterCheatsComponentTypes();
    // The selector's _selector field holds 2, the id of the dropdown on the same object. Both
    // types must be registered before this text is instantiated.
    const auto object = Engine::SceneFile::Parse("Panel.json", R"({"objects": [
            {"id": 1, "name": "Levels", "components": [{"id": 2, "type": "Engine.UI.Dropdown"},
                {"id": 3, "type": "Game.UILevelSelector", "fields": {"_selector": 2}}]}]})")
                            ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr)
                            .front();
    auto dropdown = object->GetComponent<Engine::UI::Dropdown>();
    auto options = std::make_shared<Engine::UI::Dropdown::OptionList>();
    for (const char* level : {"Level", "Hub", "Arena"}) {
        options->push_back(std::make_shared<Engine::UI::Dropdown::OptionData>(
            Engine::UI::Dropdown::OptionData{level, {}}));
    }
    dropdown->SetOptions(options);
    auto selector = object->GetComponent<UILevelSelector>();
    // Nothing has been picked yet, so the dropdown stands at its first option, index 0.
    EXPECT_EQ(selector->Value(), "Level");
    selector->SetValue("Hub");
    EXPECT_EQ(selector->Value(), "Hub");
    // Differs from "Hub" only in case and so matches no option; the earlier choice has to survive.
    selector->SetValue("hub");
    EXPECT_EQ(selector->Value(), "Hub");
}

}  // namespace DebugUiControllersTest
}  // namespace Game
