// The equipment content the game ships in its content catalogue: the item skins with their bone
// maps and the backpack views, checked against the built-in settings that name them.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/content/addressables.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"
#include "player/equipment/character_backpack.h"
#include "player/equipment/character_inventory_item_skin.h"
#include "player/equipment/equipment_test_support.h"
#include "testing/source_tree.h"

namespace Game {
namespace {

nlohmann::json ReadShipped(const std::filesystem::path& path) {
    std::ifstream file(SourceTree::Assets() / path);
    return nlohmann::json::parse(file);
}

class EquipmentContentCatalogTest : public Testing::EquipmentContentTest {
protected:
    EquipmentContentCatalogTest() {
        Content::Addressables::SetContentLocation((SourceTree::Assets() / "Content").string());
        StartHost();
        auto factories = Engine::SceneObject::Create("Factories");
        factories->AddComponent<CharacterInventoryItemSkinFactory>();
        factories->AddComponent<CharacterBackpackViewFactory>();
    }

    // The shipped settings' item types by item id.
    static std::map<std::string, std::string> ItemTypes() {
        std::map<std::string, std::string> types;
        const nlohmann::json settings = ReadShipped("settings/GameSettings.json");
        for (const auto& item :
             settings["_inventorySettings"]["_inventoryItemEconomyDescriptors"]) {
            types[item["_id"].get<std::string>()] = item["_type"].get<std::string>();
        }
        return types;
    }

    static nlohmann::json Backpacks() {
        return ReadShipped("settings/GameSettings.json")["_backpackSettings"];
    }

    static bool IsBackpack(const std::string& id) {
        const nlohmann::json backpacks = Backpacks();
        for (const auto& backpack : backpacks["_backpacks"]) {
            if (backpack["_id"] == id) {
                return true;
            }
        }
        return false;
    }

    // The keys of the catalogue's equipment group; the catalogue holds other content too.
    static std::vector<std::string> CatalogKeys() {
        std::vector<std::string> keys;
        const nlohmann::json catalog = ReadShipped("Content/catalog.json");
        for (const auto& entry : catalog["Entries"]) {
            if (entry["Group"] == "equipment") {
                keys.push_back(entry["Key"].get<std::string>());
            }
        }
        return keys;
    }
};

// Every entry that is no backpack is the skin of an item the settings describe, of the item type
// it dresses, and its bone map puts a body's bones in the map's order without a complaint.
TEST_F(EquipmentContentCatalogTest, TheShippedSkinsDressTheBodyPartsOfTheirItems) {
    const std::map<std::string, std::string> types = ItemTypes();
    int skins = 0;
    Runtime::ConsoleCapture console;
    for (const std::string& key : CatalogKeys()) {
        if (IsBackpack(key)) {
            continue;
        }
        SCOPED_TRACE(key);
        Engine::Ref<CharacterInventoryItemSkin> skin;
        CharacterInventoryItemSkin::LoadAsset(
            key, [&](Engine::Ref<CharacterInventoryItemSkin> loaded) { skin = std::move(loaded); });
        StepFrames(10);
        ASSERT_TRUE(skin);
        ++skins;
        ASSERT_TRUE(types.contains(key));
        EXPECT_EQ(types.at(key), Runtime::EnumName(skin->ItemType()));
        ASSERT_FALSE(skin->BoneMap().empty());

        auto body = Engine::SceneObject::Create("Body");
        auto renderer = body->AddComponent<Engine::SkinnedMeshRenderer>();
        std::vector<Engine::Ref<Engine::SceneObject>> bones;
        for (auto name = skin->BoneMap().rbegin(); name != skin->BoneMap().rend(); ++name) {
            bones.push_back(Engine::SceneObject::Create(*name, body->Transform()));
        }
        renderer->SetBones(bones);
        auto target = body->AddComponent<CharacterInventoryItemSkin>();
        target->SetRenderer(renderer);
        target->CopyFrom(*skin);
        std::vector<std::string> names;
        for (const auto& bone : renderer->Bones()) {
            names.push_back(bone ? bone->Name() : "-");
        }
        EXPECT_EQ(names, skin->BoneMap());
        EXPECT_EQ(renderer->SharedMaterials(), skin->Renderer()->SharedMaterials());
    }
    EXPECT_GE(skins, 2);
    for (const auto& entry : console.Entries()) {
        EXPECT_NE(entry.type, Runtime::LogType::Error) << entry.message;
    }
}

// The default backpack and the first the stand offers have views, and every view is a backpack
// the settings list.
TEST_F(EquipmentContentCatalogTest, TheShippedBackpackViewsShowTheBackpacksTheyAreKeyedBy) {
    const nlohmann::json backpacks = Backpacks();
    auto parent = Engine::SceneObject::Create("Back");
    std::vector<std::string> shown;
    for (const std::string& key : CatalogKeys()) {
        if (!IsBackpack(key)) {
            continue;
        }
        Engine::Ref<CharacterBackpackView> view;
        CharacterBackpackView::Create(key, parent->Transform(),
                                      [&](Engine::Ref<CharacterBackpackView> v) { view = v; });
        StepFrames(10);
        ASSERT_TRUE(view) << key;
        EXPECT_EQ(view->Type(), key);
        EXPECT_EQ(view->Transform().Parent(), &parent->Transform());
        shown.push_back(key);
    }
    EXPECT_NE(
        std::find(shown.begin(), shown.end(), backpacks["_defaultBackpack"].get<std::string>()),
        shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), backpacks["_adsOrder"][0].get<std::string>()),
              shown.end());
}

}  // namespace
}  // namespace Game
