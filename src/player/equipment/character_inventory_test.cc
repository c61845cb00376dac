/*
 * Checks how a model is dressed, from single item sets and skin copies up to the inventory
 * following the save. The first fixture builds its scene by hand and has no skin factory, so skins
 * there are copied directly or answered as none at once. The second fixture serves skins as
 * content of different sizes to test the order of arrival. Where dressing from the save is tested,
 * the model is set up while inactive, because switching it on is what triggers the dressing.
 */
#include "player/equipment/character_inventory.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/material.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "player/equipment/character_inventory_item_vfx.h"
#include "player/equipment/equipment_test_support.h"
#include "player/player_component_types.h"
#include "save/game_save_data.h"
#include "save/save_test_support.h"
#include "settings/game_settings.h"
#include "world/location.h"

namespace Game {
namespace {

using Testing::EquipmentTest;

// Helmet is the one type with two items, which lets a test collect a second item for a slot that
// is already filled.
constexpr const char* kInventorySettings = R"({"_inventorySettings": {
  "_autoEquipInventory": true,
  "_inventoryItemEconomyDescriptors": [
    {"_id": "leaf_cap", "_type": "Helmet"}, {"_id": "iron_cap", "_type": "Helmet"},
    {"_id": "bark_vest", "_type": "Armor"}, {"_id": "plank_shield", "_type": "Shield"},
    {"_id": "twig_sword", "_type": "Weapon"}, {"_id": "moss_cloak", "_type": "Cape"},
    {"_id": "lucky_stone", "_type": "Artifact"}]}})";

Engine::Ref<Engine::SceneObject> Bone(const std::string& name) {
    return Engine::SceneObject::Create(name);
}

// An empty entry is written as "-" so that it keeps its place, and a comparison checks positions
// as well as names. The overload for bones does the same.
std::vector<std::string> Names(const std::vector<Engine::Ref<Engine::Material>>& materials) {
    std::vector<std::string> names;
    for (const auto& material : materials) {
        names.push_back(material ? material->Name() : "-");
    }
    return names;
}

std::vector<std::string> Names(const std::vector<Engine::Ref<Engine::SceneObject>>& bones) {
    std::vector<std::string> names;
    for (const auto& bone : bones) {
        names.push_back(bone ? bone->Name() : "-");
    }
    return names;
}

// Installs the item settings before any test touches the save, and provides builders for skins and
// a small model. The location exists in every test so that the intro flag can be switched on it.
class CharacterInventoryTest : public EquipmentTest {
protected:
    CharacterInventoryTest() {
        Testing::InstallSettings(kInventorySettings);
        RegisterPlayerComponentTypes();  // the built-in transparent material
        location = Engine::SceneObject::Create("Level")->AddComponent<Location>();
    }

    // A skin of `type` on a new object: a renderer with `materials`, the bones `bones` and the
    // bone map `map`.
    static Engine::Ref<CharacterInventoryItemSkin>
    NewSkin(const std::string& id, EquipmentItemType type, std::vector<std::string> materials,
            std::vector<std::string> map = {},
            std::vector<Engine::Ref<Engine::SceneObject>> bones = {}) {
        auto object = Engine::SceneObject::Create(id);
        // The renderer is added before the skin, because the skin's Awake looks for one on its own
        // object and nothing here sets it explicitly.
        auto renderer = object->AddComponent<Engine::SkinnedMeshRenderer>();
        std::vector<Engine::Ref<Engine::Material>> list;
        for (const std::string& name : materials) {
            list.push_back(Engine::Material::Create(name));
        }
        renderer->SetSharedMaterials(std::move(list));
        renderer->SetBones(std::move(bones));
        auto skin = object->AddComponent<CharacterInventoryItemSkin>();
        // The id serves as the skin's type as well as the object's name, and the type is what the
        // bone map errors print.
        skin->SetType(id);
        skin->SetItemType(type);
        skin->SetBoneMap(std::move(map));
        return skin;
    }

    // An inventory on an inactive model with a helmet item set (leaf_cap, iron_cap, a bare
    // head shown when empty, a hat stand-in always hidden) and a cape skin target.
    Engine::Ref<CharacterInventory> NewModel() {
        auto model = Engine::SceneObject::Create("Model");
        // Keeps the inventory from dressing itself before its sets and skins are in place. A test
        // that wants dressing from the save switches the model on itself.
        model->SetActive(false);
        auto item = [&](const std::string& id) {
            auto child = Engine::SceneObject::Create(id, model->Transform())
                             ->AddComponent<CharacterInventoryItem>();
            child->SetId(id);
            return child;
        };
        leafCap = item("leaf_cap");
        ironCap = item("iron_cap");
        hatStandIn = item("hat_stand_in");
        bareHead = item("bare_head");
        InventoryItemSet helmets;
        helmets.SetParts(EquipmentItemType::Helmet, {leafCap, ironCap}, hatStandIn, bareHead);
        cape = NewSkin("CapeTarget", EquipmentItemType::Cape, {"Cloth"});
        cape->Transform().SetParent(&model->Transform());
        auto inventory = model->AddComponent<CharacterInventory>();
        inventory->SetItemSets({helmets});
        inventory->SetSkins({cape}, {});
        return inventory;
    }

    // Reads the object's own flag, so the answer is meaningful even while the model above it is
    // inactive.
    static bool Shown(const Engine::Ref<CharacterInventoryItem>& item) {
        return item->SceneObject()->ActiveSelf();
    }

    Engine::Ref<Location> location;
    // These belong to the model that NewModel built last; another call replaces them.
    Engine::Ref<CharacterInventoryItem> leafCap, ironCap, hatStandIn, bareHead;
    Engine::Ref<CharacterInventoryItemSkin> cape;
};

// The model stays inactive here, so what is shown comes from the direct calls alone and not from
// the save.
TEST_F(CharacterInventoryTest, AnItemSetShowsExactlyTheItemOfTheId) {
    auto inventory = NewModel();

    struct Case {
        const char* id;
        bool leaf, iron, bare;
    };

    // An id of two blanks counts as empty and shows the bare head. The unknown "gold_cap" is not
    // empty, so it hides both caps and the bare head as well.
    for (const Case& c : {Case{"leaf_cap", true, false, false},
                          Case{"iron_cap", false, true, false}, Case{"", false, false, true},
                          Case{"  ", false, false, true}, Case{"gold_cap", false, false, false}}) {
        // Switched on again for each case, so that the last check proves the selection hid it and
        // not that it was still hidden from the case before.
        hatStandIn->SceneObject()->SetActive(true);
        inventory->EquipInventoryItem(EquipmentItemType::Helmet, c.id);
        EXPECT_EQ(Shown(leafCap), c.leaf) << "'" << c.id << "'";
        EXPECT_EQ(Shown(ironCap), c.iron) << "'" << c.id << "'";
        EXPECT_EQ(Shown(bareHead), c.bare) << "'" << c.id << "'";
        EXPECT_FALSE(Shown(hatStandIn)) << "'" << c.id << "'";
    }
}

// The princess's wardrobe pieces buy (once) and wear their own id through the save.
TEST_F(CharacterInventoryTest, APrincessPieceIsBoughtAndWornThroughTheSave) {
    auto dress = Engine::SceneObject::Create("Dress")->AddComponent<CharacterInventoryItem>();
    dress->SetId("blue_dress");
    dress->Purchase();
    dress->Purchase();
    const std::vector<std::string>& bought = save->PurchasedPrincessInventoryItems();
    EXPECT_EQ(std::count(bought.begin(), bought.end(), "blue_dress"), 1);

    dress->Select();
    std::vector<std::string> worn;
    // Gathers the ids of all slots, so an unexpected second entry would fail the comparison too.
    for (const auto& [slot, id] : save->PrincessInventory()) {
        worn.push_back(id);
    }
    EXPECT_EQ(worn, std::vector<std::string>{"blue_dress"});
}

TEST_F(CharacterInventoryTest, ASkinCopyKeepsTheBodyColourFollowsTheBoneMapAndDropsOutlines) {
    auto root = Bone("Root"), spine = Bone("Spine"), head = Bone("Head");
    auto target =
        NewSkin("Body", EquipmentItemType::Armor, {"Body", "Skin_Red"}, {}, {root, spine, head});
    target->SetRemoveStroke(true);
    auto source = NewSkin("bark_vest", EquipmentItemType::Armor,
                          {"Bark", "Skin_Default", "Bark_Stroke"}, {"Head", "Root", "Spine"});
    // With a real mesh the equality below cannot hold merely because both renderers have none.
    source->Renderer()->SetSharedMesh(Engine::Ref<Engine::Mesh>(std::make_shared<Engine::Mesh>()));
    target->CopyFrom(*source);
    EXPECT_EQ(target->Renderer()->SharedMesh(), source->Renderer()->SharedMesh());
    // Skin_Red from the target takes the place of Skin_Default at index 1. The outline material is
    // replaced by the transparent one and not removed, so the list still has three entries.
    EXPECT_EQ(Names(target->Renderer()->SharedMaterials()),
              (std::vector<std::string>{"Bark", "Skin_Red", "TransparentMaterial"}));
    // The target started with Root, Spine, Head; the source's map puts the same three objects into
    // its own order. The source's renderer needs no bones for this, as just the names in its map
    // are used.
    EXPECT_EQ(Names(target->Renderer()->Bones()),
              (std::vector<std::string>{"Head", "Root", "Spine"}));

    // A map of another length keeps the bones; a name the bones lack leaves its entry empty.
    Runtime::ConsoleCapture console;
    source->SetBoneMap({"Head", "Root"});
    target->CopyFrom(*source);
    EXPECT_EQ(Names(target->Renderer()->Bones()),
              (std::vector<std::string>{"Head", "Root", "Spine"}));
    // The length matches this time, so the map is applied entry by entry. Tail leaves a hole at
    // index 1, and Spine drops out because the map does not name it.
    source->SetBoneMap({"Head", "Tail", "Root"});
    target->CopyFrom(*source);
    EXPECT_EQ(Names(target->Renderer()->Bones()), (std::vector<std::string>{"Head", "-", "Root"}));
    // One error comes from the short map and one from Tail. The first copy ran before the capture
    // began and is not counted.
    ASSERT_EQ(console.Entries().size(), 2u);
    EXPECT_EQ(console.Entries()[0].message, "Skin bark_vest bone map in incorrect.");
    EXPECT_EQ(console.Entries()[1].message, "Skin bark_vest bone Tail was not found in map.");
}

// The save is prepared with a helmet that is owned and an armour entry that is not, then the model
// is switched on and both outcomes are compared.
TEST_F(CharacterInventoryTest, DressingFromTheSaveEmptiesALostSlotAndHidesTheCapeWithoutOne) {
    auto helmet = Own("iron_cap");
    save->EquipItem(helmet);
    // The armour slot names an item the inventory no longer has.
    ASSERT_TRUE(Runtime::PopulateFromJsonText(
        R"({"_equipment": {"Armor": "11111111-2222-3333-4444-555555555555"}})", save->AsRecord()));
    std::vector<EquipmentItemType> emptied;
    // Listens before the model is switched on, because the lost item is noticed during dressing.
    // The handler keeps just the events without an item, which is how the save reports a slot
    // being emptied.
    save->InventoryItemEquipped.Add([&](EquipmentItemType type, const auto& item) {
        if (item == nullptr) {
            emptied.push_back(type);
        }
    });
    auto inventory = NewModel();
    inventory->SceneObject()->SetActive(true);
    // A single entry shows that the helmet was left alone and that slots which were empty from the
    // start raise no such event.
    EXPECT_EQ(emptied, std::vector<EquipmentItemType>{EquipmentItemType::Armor});
    EXPECT_FALSE(save->IsItemTypeEquipped(EquipmentItemType::Armor));
    EXPECT_TRUE(Shown(ironCap));
    EXPECT_FALSE(cape->SceneObject()->ActiveSelf());  // no cape worn

    // Later changes of the save are followed; hidden slots stay empty when dressing again.
    save->EquipItem(Own("leaf_cap"));
    EXPECT_TRUE(Shown(leafCap));
    const std::vector<EquipmentItemType> hide = {EquipmentItemType::Helmet};
    inventory->HideInventoryItems(hide);
    // The save still has leaf_cap equipped at this point. The bare head therefore shows that
    // hiding is remembered by the inventory and outlasts a new dressing.
    inventory->EquipeFromPlayerData();
    EXPECT_FALSE(Shown(leafCap));
    EXPECT_TRUE(Shown(bareHead));
}

TEST_F(CharacterInventoryTest, TheIntroDressesItsOwnItemsAndTheMineHeroWearsTheMinersHelmet) {
    struct Case {
        bool intro, mine;
        const char* helmet;
    };

    // The save wears leaf_cap in both cases, so seeing the other helmet proves that the intro or
    // the mine overrides it. The intro flag is written on every pass, which also clears it for the
    // second case.
    for (const Case& c : {Case{true, false, "golden_helmet"}, Case{false, true, "miners_helmet"}}) {
        location->SetIntroScene(c.intro);
        save->EquipItem(Own("leaf_cap"));
        auto inventory = NewModel();
        auto golden = Engine::SceneObject::Create(c.helmet, inventory->Transform())
                          ->AddComponent<CharacterInventoryItem>();
        golden->SetId(c.helmet);
        InventoryItemSet helmets;
        // This set has no default items, and it replaces the helmet set that NewModel made.
        helmets.SetParts(EquipmentItemType::Helmet, {leafCap, golden});
        inventory->SetItemSets({helmets});
        // Has to be set before the model is switched on, since the helmet is chosen while
        // dressing.
        inventory->SetMineMiniGame(c.mine);
        inventory->SceneObject()->SetActive(true);
        EXPECT_TRUE(Shown(golden)) << c.helmet;
        EXPECT_FALSE(Shown(leafCap)) << c.helmet;
    }
}

TEST_F(CharacterInventoryTest, DefaultSkinsApplyAtOnceAndAHiddenHelmetIsNeverCopied) {
    auto inventory = NewModel();
    auto head = NewSkin("HeadTarget", EquipmentItemType::Helmet, {"Hair"});
    auto bald = NewSkin("bald", EquipmentItemType::Helmet, {"Scalp"});
    inventory->SetSkins({head, cape}, {bald});
    // Without item sets a request falls through to the skin target of its slot, which is the path
    // under test.
    inventory->SetItemSets({});
    inventory->SetAutoEquipFromPlayerData(false);
    inventory->SceneObject()->SetActive(true);
    inventory->SetHideHelmet(true);
    inventory->EquipInventoryItem(EquipmentItemType::Helmet, "");
    // The hidden helmet keeps its material Hair. The same call after clearing the flag gives
    // Scalp, so it is the flag that held the default skin back.
    EXPECT_EQ(Names(head->Renderer()->SharedMaterials()), std::vector<std::string>{"Hair"});
    inventory->SetHideHelmet(false);
    inventory->EquipInventoryItem(EquipmentItemType::Helmet, "");
    EXPECT_EQ(Names(head->Renderer()->SharedMaterials()), std::vector<std::string>{"Scalp"});
    // Without a skin factory a cape skin arrives as none at once: the cape part is hidden.
    inventory->EquipInventoryItem(EquipmentItemType::Cape, "moss_cloak");
    EXPECT_FALSE(cape->SceneObject()->ActiveSelf());
}

TEST_F(CharacterInventoryTest, AnItemsEffectIsShownWhileItsItemIs) {
    auto item = Engine::SceneObject::Create("moss_cloak");
    auto glow = Engine::SceneObject::Create("Glow", item->Transform());
    // The object is off while the component is added, so the effect is already set when OnEnable
    // runs for the first time.
    item->SetActive(false);
    item->AddComponent<CharacterInventoryItemVfx>()->SetVfx(glow);
    item->SetActive(true);
    EXPECT_TRUE(glow->ActiveSelf());
    item->SetActive(false);
    // This is the effect's own flag, so it is false because the component switched the effect off,
    // not because its parent is inactive.
    EXPECT_FALSE(glow->ActiveSelf());
}

TEST_F(CharacterInventoryTest, HandsStayWhileFishingAndCollectedArmourIsWornInAnEmptySlot) {
    auto inventory = NewModel();
    auto sword = Engine::SceneObject::Create("twig_sword", inventory->Transform())
                     ->AddComponent<CharacterInventoryItem>();
    sword->SetId("twig_sword");
    InventoryItemSet weapons;
    weapons.SetParts(EquipmentItemType::Weapon, {sword});
    inventory->SetItemSets({weapons});
    inventory->SceneObject()->SetActive(true);
    EXPECT_FALSE(Shown(sword));
    // Without a hero on foot (none is set) the save's weapon changes leave the hands alone.
    save->EquipItem(Own("twig_sword"));
    EXPECT_FALSE(Shown(sword));
    // A hunting tool takes the weapon set; putting it away shows the equipped weapon.
    inventory->EquipHuntingInventory("hunting_bow");
    EXPECT_FALSE(Shown(sword));
    // The weapon is read from the save. The sword was equipped there earlier although the model
    // ignored the change, so it appears now.
    inventory->UnequipHuntingInventory();
    EXPECT_TRUE(Shown(sword));

    // leaf_cap comes before iron_cap on purpose: the first fills the empty helmet slot, and the
    // second must not displace it.
    for (const char* id :
         {"leaf_cap", "bark_vest", "plank_shield", "moss_cloak", "iron_cap", "lucky_stone"}) {
        save->CollectItem(std::make_shared<EquipmentItem>(id), "drop", true);
    }
    for (const char* id : {"leaf_cap", "bark_vest", "plank_shield", "moss_cloak"}) {
        const EquipmentItemType type = GameSettings::Get().GetEquipmentType(id);
        ASSERT_TRUE(save->GetEquippedItem(type)) << id;
        EXPECT_EQ(save->GetEquippedItem(type)->Id(), id);  // the first of its kind stays
    }
    // The collected lucky_stone is not put on although its slot was free, unlike the armour,
    // shield, helmet and cape above.
    EXPECT_FALSE(save->IsItemTypeEquipped(EquipmentItemType::Artifact));
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

// "iron_cap" is a small download and "leaf_cap" a big one; their bone maps order the two head
// bones differently.
constexpr const char* kSkinCatalog = R"({
  "Groups": {"small": {"Size": 1000}, "big": {"Size": 10000}},
  "Entries": [{"Key": "iron_cap", "Group": "small"}, {"Key": "leaf_cap", "Group": "big"}]})";

// Builds a bundle with one object that carries a renderer and a skin. The skin's "_renderer" value
// 3 refers to the renderer component with id 3, and `map` is inserted as raw JSON, so it must be a
// complete array.
std::string SkinBundle(const char* id, const char* map) {
    return std::string(R"({")") + id + R"(": {"objects": [{"id": 1, "name": "Skin", "components": [
        {"id": 3, "type": "Engine.SkinnedMeshRenderer"},
        {"id": 2, "type": "Game.CharacterInventoryItemSkin",
         "fields": {"_type": ")"
           + id + R"(", "_itemType": "Helmet", "_renderer": 3, "_boneMap": )" + map + "}}]}]}}";
}

class CharacterInventorySkinLoadTest : public Testing::EquipmentContentTest {};

// The bone order tells which skin was applied last: Root, Head stands for iron_cap and Head, Root
// for leaf_cap.
TEST_F(CharacterInventorySkinLoadTest, TheLatestRequestOfATargetWinsWhateverArrivesFirst) {
    ServeContent(kSkinCatalog, SkinBundle("iron_cap", R"(["Root", "Head"])"),
                 SkinBundle("leaf_cap", R"(["Head", "Root"])"));
    Engine::SceneObject::Create("Skins")->AddComponent<CharacterInventoryItemSkinFactory>();
    auto model = Engine::SceneObject::Create("Model");
    auto renderer = model->AddComponent<Engine::SkinnedMeshRenderer>();
    renderer->SetBones({Engine::SceneObject::Create("Root"), Engine::SceneObject::Create("Head")});
    auto head = model->AddComponent<CharacterInventoryItemSkin>();
    head->SetItemType(EquipmentItemType::Helmet);
    auto inventory = model->AddComponent<CharacterInventory>();
    inventory->SetAutoEquipFromPlayerData(false);
    inventory->SetSkins({head}, {});

    inventory->EquipInventoryItem(EquipmentItemType::Helmet, "leaf_cap");  // the big one
    inventory->EquipInventoryItem(EquipmentItemType::Helmet, "iron_cap");
    // Runs enough frames for both downloads to finish, so the older answer has had its chance to
    // overwrite the newer one.
    StepFrames(30);
    // Had leaf_cap been applied when it arrived, the order would now be Head, Root.
    EXPECT_EQ(Names(renderer->Bones()), (std::vector<std::string>{"Root", "Head"}));

    // The other way round: the older request arrives first and is kept until the newer lands.
    inventory->EquipInventoryItem(EquipmentItemType::Helmet, "iron_cap");
    inventory->EquipInventoryItem(EquipmentItemType::Helmet, "leaf_cap");
    StepFrames(30);
    EXPECT_EQ(Names(renderer->Bones()), (std::vector<std::string>{"Head", "Root"}));

    // A skin (cached now, so answered at once) changes nothing on a disabled inventory.
    inventory->SetEnabled(false);
    inventory->EquipInventoryItem(EquipmentItemType::Helmet, "iron_cap");
    StepFrames(2);
    EXPECT_EQ(Names(renderer->Bones()), (std::vector<std::string>{"Head", "Root"}));
}

}  // namespace
}  // namespace Game
