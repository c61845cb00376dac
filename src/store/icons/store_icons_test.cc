/*
 * Tests the offer icons, their selectors and the preview in small scenes built in code. The
 * fixture supplies icon templates, and slots whose child order matches a list of resource types;
 * Shown reads a slot back through that same order. Results are mostly read from the scene itself,
 * as active flags, layers, parents and child counts. Where objects have been replaced, a test
 * steps a frame before it counts children.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/factories/factory_test_support.h"
#include "platform/engine/component_types.h"
#include "platform/engine/layers.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/ui_component_types.h"
#include "store/icons/offer_icon_previews.h"
#include "store/icons/offer_icon_selectors.h"
#include "store/icons/resource_special_offer_icon.h"
#include "testing/source_tree.h"
#include "world/object_layer.h"

namespace Game {
namespace {

class StoreIconsTest : public FactoryTesting::FactoryTest {
protected:
    // Loads the project's own layer table before a test body runs, so the layer checks work with
    // the real file and not a copy kept for tests.
    StoreIconsTest() {
        Engine::Layers::Load((SourceTree::Assets() / "engine" / "layers.json").string());
    }

    // Makes a template whose key is the offer id followed by the part: "offer1" and "small" answer
    // to "offer1small". Its "Lid" child gives the layer test an object below the root to look at.
    Engine::Ref<ResourceSpecialOfferIcon> Icon(const std::string& offerId,
                                               const std::string& part) {
        auto icon = Template<ResourceSpecialOfferIcon>(offerId + part);
        icon->SetOfferId(offerId);
        icon->SetType(part);
        Engine::SceneObject::Create("Lid", icon->SceneObject()->Transform());
        return icon;
    }

    // A slot with one entry per resource type, each a placement with one point that its
    // template is copied onto.
    Engine::Ref<OfferIconResourceSelector> Slot(Engine::SceneObject& icon,
                                                const std::vector<ResourceType>& types) {
        // Placements are created in the order of `types`, so child i of the slot belongs to
        // types[i]. Shown depends on this, and nothing else may be parented to the slot before
        // them.
        auto slot = Engine::SceneObject::Create("Slot", icon.Transform());
        std::vector<OfferIconResourceSelector::ResourceIcon> entries;
        for (ResourceType type : types) {
            auto placement = Engine::SceneObject::Create("Placement", slot->Transform());
            auto point = Engine::SceneObject::Create("Point", placement->Transform());
            OfferIconResourceSelector::ResourceIcon entry;
            entry.resourceType = type;
            entry.placement = placement;
            // All entries share the one _piece as their template, but each has its own point, so
            // the place of a copy tells which entry made it.
            entry.resourceIconInfos.push_back({_piece, {point}});
            entries.push_back(std::move(entry));
        }
        auto selector = slot->AddComponent<OfferIconResourceSelector>();
        selector->SetParts({}, std::move(entries));
        return selector;
    }

    // The main type of each slot's shown entry (None when none shows).
    static ResourceType Shown(const OfferIconResourceSelector& slot,
                              const std::vector<ResourceType>& types) {
        // `types` must be the list the slot was built from, in the same order, since a child's
        // index is turned straight into a type.
        const auto& placements = slot.SceneObject()->Transform();
        for (std::size_t i = 0; i < types.size(); ++i) {
            if (placements.GetChild(static_cast<int>(i)).SceneObject()->ActiveSelf()) {
                return types[i];
            }
        }
        return ResourceType::None;
    }

    // This initializer runs after the base class is constructed, so the inherited _templates can
    // be used here. "Shine" gives the copies a child on which the layer can be checked.
    Engine::Ref<Engine::SceneObject> _piece = [this] {
        auto piece = Engine::SceneObject::Create("Coin", _templates->Transform());
        Engine::SceneObject::Create("Shine", piece->Transform());
        return piece;
    }();
};

TEST_F(StoreIconsTest, IconKeysFollowTheOfferIdTheSmallFormAndTheIconIndex) {
    struct Case {
        std::string id;
        bool small;
        int iconIndex;
        std::string key;
    };

    // Index 2 gives "offer3" at full size but "offer1small" when small, and the unmapped index 5
    // falls to "offer1". "pirate_chest" does not start with "offer", so its index has no effect.
    const std::vector<Case> cases = {
        {"offer_spring", false, 2, "offer3"},           {"offer_spring", true, 2, "offer1small"},
        {"offer_spring", false, 1, "offer2"},           {"offer_spring", false, 5, "offer1"},
        {"pirate_chest", true, 2, "pirate_chestsmall"}, {"pirate_chest", false, 2, "pirate_chest"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.id + (each.small ? " small" : ""));
        EXPECT_EQ(ResourceSpecialOfferIcon::IconKey(each.id, each.small, each.iconIndex), each.key);
    }
    EXPECT_EQ(ResourceSpecialOfferIcon::GetIconIdFromIndex(5), "offer1");
    EXPECT_TRUE(ResourceSpecialOfferIcon::IsRemoteOfferID("offer7"));
    // The word counts only at the start of the id, so "pirate_offer" is an ordinary id.
    EXPECT_FALSE(ResourceSpecialOfferIcon::IsRemoteOfferID("pirate_offer"));
}

TEST_F(StoreIconsTest, CreateGivesTheKeyedIconWithTheLayerOnEveryPartOrNothing) {
    // Only "offer1" and "offer1small" get templates. The missing "offer3" is what the last part of
    // the test relies on.
    auto universal = Icon("offer1", "");
    auto small = Icon("offer1", "small");
    AddFactory<ResourceSpecialOfferIconFactory>("Icons",
                                                [&](ResourceSpecialOfferIconFactory& factory) {
                                                    factory.SetTemplates({universal, small});
                                                });
    auto holder = Engine::SceneObject::Create("Holder");
    const int layer = ObjectLayer::Render3Dto2DSecond();

    // Index 2 alone would ask for "offer3", which has no template here; the small form turns it
    // into "offer1small", which has one.
    auto icon =
        ResourceSpecialOfferIcon::Create("offer_spring", true, layer, &holder->Transform(), 2);
    // Stops the test at an empty reference, because the lines below dereference it.
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->Type(), "offer1small");
    // The copy carries its template's offer id "offer1", not the requested "offer_spring", and
    // IsUniversal looks at that stored id.
    EXPECT_TRUE(icon->IsUniversal());
    EXPECT_EQ(icon->SceneObject()->Transform().Parent(), &holder->Transform());
    EXPECT_EQ(icon->SceneObject()->Layer(), layer);
    // Child 0 is the copied "Lid", so this shows that the layer went below the root.
    EXPECT_EQ(icon->SceneObject()->Transform().GetChild(0).SceneObject()->Layer(), layer);

    // No template of "offer3": nothing is made, and the holder keeps its one child.
    EXPECT_FALSE(
        ResourceSpecialOfferIcon::Create("offer_spring", false, layer, &holder->Transform(), 2));
    EXPECT_EQ(holder->Transform().ChildCount(), 1);
}

TEST_F(StoreIconsTest, TheSmartIconFillsItsSlotsFromTheRewards) {
    using enum ResourceType;
    // Wood, Sapphire and Emerald are left out on purpose, so the cases also cover rewards for
    // which a slot has no entry.
    const std::vector<ResourceType> entries = {Diamond, Gold, Ruby, Money, Scroll};

    struct Case {
        std::string name;
        std::vector<ResourceType> rewards;
        int slots;
        std::vector<ResourceType> shown;
    };

    // With {Gold, Ruby} in three slots, the last slot shows Gold, the middle one Ruby, and the
    // first repeats Ruby. Three gems beside a Scroll become one Diamond, which leaves the second
    // slot to the Scroll. Three gems alone stay separate and run backwards as Ruby, Emerald,
    // Sapphire; the last two have no entry and show as Diamond.
    const std::vector<Case> cases = {
        {"unsupported types drop out", {Money, Wood}, 2, {Money, Money}},
        {"two gems fill backwards", {Gold, Ruby}, 3, {Ruby, Ruby, Gold}},
        {"three gems collapse", {Sapphire, Emerald, Ruby, Scroll}, 2, {Diamond, Scroll}},
        {"only gems fill backwards", {Sapphire, Emerald, Ruby}, 3, {Ruby, Diamond, Diamond}},
        {"no rewards show money", {}, 1, {Money}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Each case gets its own icon and slots, so a selection made by one case cannot show up in
        // the next.
        auto icon = Engine::SceneObject::Create("Icon");
        std::vector<Engine::Ref<OfferIconResourceSelector>> slots;
        for (int i = 0; i < each.slots; ++i) {
            slots.push_back(Slot(*icon, entries));
        }
        auto smart = icon->AddComponent<SmartOfferIcon>();
        smart->SetSelectors(slots);
        std::vector<OfferResourceReward> rewards;
        for (ResourceType type : each.rewards) {
            rewards.push_back({type, 10});
        }
        smart->Init(rewards, 0);
        std::vector<ResourceType> shown;
        for (const auto& slot : slots) {
            shown.push_back(Shown(*slot, entries));
        }
        // Compares the whole list, so the order of the slots counts as well as their contents.
        EXPECT_EQ(shown, each.shown);
    }
}

TEST_F(StoreIconsTest, ASlotShowsAGemWithoutAnEntryAsDiamondAndKeepsOneSetOfCopies) {
    using enum ResourceType;
    auto icon = Engine::SceneObject::Create("Icon");
    auto slot = Slot(*icon, {Diamond, Money});
    // Emerald has no entry in this slot and falls back to Diamond. This also leaves a Diamond copy
    // behind, which the change to Money has to remove.
    slot->Select(Emerald);
    EXPECT_EQ(Shown(*slot, {Diamond, Money}), Diamond);
    slot->Select(Money);
    // The repeated selection checks that choosing the same type again does not pile up a second
    // set of copies.
    slot->Select(Money);
    // Must be an ASSERT, since front() on an empty vector is undefined.
    ASSERT_EQ(slot->Copies().size(), 1u);
    const auto& copy = slot->Copies().front();
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_EQ(copy->Layer(), ObjectLayer::Render3Dto2D());
    EXPECT_EQ(copy->Transform().GetChild(0).SceneObject()->Layer(), ObjectLayer::Render3Dto2D());
    // The frame is stepped before the children are counted, so that the removal of replaced copies
    // has taken effect.
    StepFrame();
    // The money placement holds the one copy left; the Diamond's copy went with its selection.
    EXPECT_EQ(slot->SceneObject()->Transform().GetChild(1).GetChild(0).ChildCount(), 1);
    // The first GetChild picks the placement (0 for Diamond, 1 for Money) and the second its
    // point, so the count is of the copies on that point.
    EXPECT_EQ(slot->SceneObject()->Transform().GetChild(0).GetChild(0).ChildCount(), 0);
}

TEST_F(StoreIconsTest, IndexSelectorsClampTheirIndexAndAnEmptyOneDoesNothing) {
    auto icon = Engine::SceneObject::Create("Icon");
    std::vector<Engine::Ref<Engine::SceneObject>> objects;
    for (int i = 0; i < 3; ++i) {
        objects.push_back(Engine::SceneObject::Create("Skin", icon->Transform()));
    }
    auto skins = icon->AddComponent<ObjectsSkinSelector>();
    skins->SetObjects(objects);
    // Index 7 is past the three objects and is clamped to 2, so only the last one stays active.
    skins->Select(7);
    EXPECT_FALSE(objects[0]->ActiveSelf());
    EXPECT_FALSE(objects[1]->ActiveSelf());
    EXPECT_TRUE(objects[2]->ActiveSelf());

    auto filter = icon->AddComponent<Engine::MeshFilter>();
    const auto meshA = Engine::Ref<Engine::Mesh>(std::make_shared<Engine::Mesh>());
    const auto meshB = Engine::Ref<Engine::Mesh>(std::make_shared<Engine::Mesh>());
    auto first = icon->AddComponent<MeshSelector>();
    first->SetParts(filter, {meshA, meshB});
    // Left without objects and passed to the skinned icon with the others, so Init also has to get
    // through a selector with nothing to select.
    auto empty = icon->AddComponent<ObjectsSkinSelector>();
    auto gems = Engine::SceneObject::Create("Gems", icon->Transform());
    auto coins = Engine::SceneObject::Create("Coins", icon->Transform());
    auto skinned = icon->AddComponent<SkinnedOfferIcon>();
    skinned->SetParts({first, skins, empty}, gems, coins);
    const std::vector<int> indices = {2};
    const std::vector<OfferResourceReward> rewards = {{ResourceType::Gold, 5}};
    // Three selectors share one index. The mesh selector takes the 2, clamped to 1 of its two
    // meshes, which gives meshB. The skins have no index of their own and go from object 2 back to
    // object 0.
    skinned->Init(rewards, indices);
    EXPECT_EQ(filter->SharedMesh(), meshB);
    EXPECT_TRUE(objects[0]->ActiveSelf());
    EXPECT_FALSE(objects[2]->ActiveSelf());
    EXPECT_TRUE(gems->ActiveSelf());
    EXPECT_FALSE(coins->ActiveSelf());
    // With no rewards the coins replace the gems, which also shows that a second Init undoes the
    // first.
    skinned->Init({}, {});
    EXPECT_FALSE(gems->ActiveSelf());
    EXPECT_TRUE(coins->ActiveSelf());
}

TEST_F(StoreIconsTest, ThePreviewShowsItsOffersIconInPlaceOfTheLastAndTheSwatchReportsItself) {
    // The types must be registered before the card is instantiated, because its JSON refers to
    // "Game.UI3DScene" by name.
    Engine::UI::RegisterComponentTypes();
    RegisterUI3DSceneComponentTypes();
    auto universal = Icon("offer1", "");
    auto goblin = Icon("offer2", "");
    AddFactory<ResourceSpecialOfferIconFactory>("Icons",
                                                [&](ResourceSpecialOfferIconFactory& factory) {
                                                    factory.SetTemplates({universal, goblin});
                                                });
    // The numbers in "fields" are ids within this JSON: _camera is component 4 on the "Camera"
    // object and _holder is object 5. Both objects are children of object 1, the "Scene" root,
    // which is taken as the card.
    const auto card = Engine::SceneFile::Parse("Card.json", R"({"objects": [
        {"id": 1, "name": "Scene", "components": [{"id": 2, "type": "Game.UI3DScene",
            "fields": {"_camera": 4, "_holder": 5}}]},
        {"id": 3, "name": "Camera", "parent": 1, "active": false,
         "components": [{"id": 4, "type": "Engine.Camera"}]},
        {"id": 5, "name": "Holder", "parent": 1}]})")
                          ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr)[0];
    auto preview = card->AddComponent<ResourceOfferScreenButtonIconTest>();
    // "offer2" is shown first so that the second UpdateIcon has an icon to replace; the holder
    // must end with "offer1" alone.
    preview->SetParts(card->GetComponent<UI3DScene>(), "offer2");
    preview->UpdateIcon();
    preview->SetParts(card->GetComponent<UI3DScene>(), "offer1");
    preview->UpdateIcon();
    StepFrame();
    Engine::Transform& holder = *card->GetComponent<UI3DScene>()->Holder();
    ASSERT_EQ(holder.ChildCount(), 1);
    EXPECT_EQ(holder.GetChild(0).SceneObject()->GetComponent<ResourceSpecialOfferIcon>()->Type(),
              "offer1");

    auto swatch = Engine::SceneObject::Create("Swatch");
    // The swatch is switched on only after SetParts, so the button component becomes active with
    // its image and button already in place.
    swatch->SetActive(false);
    auto button = swatch->AddComponent<IcelandButton>();
    button->SetParts(swatch->AddComponent<Engine::UI::Image>(),
                     swatch->AddComponent<Engine::UI::Button>());
    swatch->SetActive(true);
    IcelandButton* reported = nullptr;
    // The subscription is held in a local variable so that it is still alive when the click is
    // raised below.
    const auto subscription =
        button->IcelandColor.Subscribe([&](IcelandButton& sender) { reported = &sender; });
    swatch->GetComponent<Engine::UI::Button>()->OnClick.Raise();
    // Compares addresses, so the event has to pass on the very button that was pressed.
    EXPECT_EQ(reported, button.Get());
}

}  // namespace
}  // namespace Game
