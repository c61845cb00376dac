/*
 * Runs CharacterOutfit on a small hero model against a fake wardrobe and served content, and reads
 * the result from the body's material name and the order of the head's bones. The fixture serves
 * the bundles and installs the services first, then NewHero builds and activates the model, which
 * already applies the selection. Tests therefore set the wardrobe's selection before calling
 * NewHero, and step frames to let helmets arrive.
 */
#include "player/equipment/character_outfit.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/mesh_renderer.h"
#include "platform/engine/scene_object.h"
#include "player/equipment/equipment_test_support.h"
#include "save/current_save.h"
#include "save/equipment_area.h"

namespace Game {
namespace {

// The hero's outfit items: two helmets from two sets, a body piece and two colours.
class FakeWardrobe final : public IWardrobeOutfits {
public:
    std::vector<std::string>
    GetCharacterSelectedOutfitItems(WardrobeCharacterType type) const override {
        return type == WardrobeCharacterType::Hero ? selected : std::vector<std::string>{};
    }

    // Awake asks this for each colour of the model; an id refused here would be missing from the
    // table and be loaded as a mesh.
    bool IsOutfitItem(const std::string& id, WardrobeCharacterType type) const override {
        return type == WardrobeCharacterType::Hero
               && (id == "blue" || id == "green" || id == "pirate_hat" || id == "crown");
    }

    Engine::Ref<Engine::Sprite> GetItemIcon(const std::string&) const override { return {}; }

    std::optional<std::string> GetOutfitItemSet(const std::string& id) const override {
        // Only the two pirate pieces have a set; crown, blue and green yield none, so a forced
        // preview leaves them as selected.
        const auto found = sets.find(id);
        return found != sets.end() ? std::optional(found->second) : std::nullopt;
    }

    void PurchaseItem(const std::string&) override {}

    std::vector<std::string> selected;
    std::map<std::string, std::string> sets = {{"pirate_hat", "pirate"}, {"pirate_coat", "pirate"}};
};

class WardrobeServices final : public EquipmentServices {
public:
    std::shared_ptr<IWardrobeOutfits> Wardrobe() override { return wardrobe; }

    // Public and of the fake's own type, so that tests can change the selection and raise its
    // events.
    std::shared_ptr<FakeWardrobe> wardrobe = std::make_shared<FakeWardrobe>();
};

// "pirate_hat" is a small download (a helmet), "crown" a big one (a helmet too).
constexpr const char* kOutfitCatalog = R"({
  "Groups": {"small": {"Size": 1000}, "big": {"Size": 10000}},
  "Entries": [{"Key": "pirate_hat", "Group": "small"}, {"Key": "crown", "Group": "big"}]})";

// The bone map names Head before Root, the reverse of the order NewHero gives the head, so a
// copied helmet shows in the first bone.
std::string HelmetBundle(const char* id) {
    return std::string(R"({")") + id + R"(": {"objects": [{"id": 1, "name": "Skin", "components": [
        {"id": 3, "type": "Engine.SkinnedMeshRenderer"},
        {"id": 2, "type": "Game.CharacterInventoryItemSkin",
         "fields": {"_type": ")"
           + id
           + R"(", "_itemType": "Helmet", "_renderer": 3, "_boneMap": ["Head", "Root"]}}]}]}})";
}

class CharacterOutfitTest : public Testing::EquipmentContentTest {
protected:
    CharacterOutfitTest() {
        ServeContent(kOutfitCatalog, HelmetBundle("pirate_hat"), HelmetBundle("crown"),
                     R"({"_inventorySettings": {"_inventoryItemEconomyDescriptors": [
                         {"_id": "leaf_cap", "_type": "Helmet"}]}})");
        Engine::SceneObject::Create("Skins")->AddComponent<CharacterInventoryItemSkinFactory>();
        wardrobeServices = std::make_shared<WardrobeServices>();
        // Has to come before NewHero, because the outfit looks up the wardrobe as it awakes and is
        // enabled.
        EquipmentServices::SetCurrent(wardrobeServices);
    }

    // A hero model: a head target with the bones Root and Head, a body renderer wearing
    // "Skin_Base" and the colours blue and green for it.
    Engine::Ref<CharacterOutfit> NewHero(bool updates = true) {
        auto model = Engine::SceneObject::Create("Hero");
        // Kept inactive while it is built, so that the character type, skins, colours and update
        // switch are in place before the outfit awakes.
        model->SetActive(false);
        head = model->AddComponent<Engine::SkinnedMeshRenderer>();
        head->SetBones({Engine::SceneObject::Create("Root"), Engine::SceneObject::Create("Head")});
        auto target = model->AddComponent<CharacterInventoryItemSkin>();
        target->SetItemType(EquipmentItemType::Helmet);
        // The body is a child of the model, where the outfit's search for colour sets finds it.
        auto bodyObject = Engine::SceneObject::Create("Body", model->Transform());
        body = bodyObject->AddComponent<Engine::MeshRenderer>();
        // The name must contain "Skin_", or no colour would replace this material.
        body->SetSharedMaterials({Engine::Material::Create("Skin_Base")});
        bodyObject->AddComponent<CharacterOutfitMaterialItemsSet>()->SetMaterialItems(
            {CharacterOutfitMaterialItem("blue", Engine::Material::Create("Skin_Blue"), {body}),
             CharacterOutfitMaterialItem("green", Engine::Material::Create("Skin_Green"), {body})});
        auto outfit = model->AddComponent<CharacterOutfit>();
        outfit->SetCharacterType(WardrobeCharacterType::Hero);
        outfit->SetSkins({target});
        outfit->SetIsUpdateOutfitEnabled(updates);
        // Awake and OnEnable run from here, so with updates on the selection is requested before
        // this method returns.
        model->SetActive(true);
        return outfit;
    }

    std::string BodyColour() const { return body->SharedMaterials()[0]->Name(); }

    // Which helmet the head wears: the helmet map turns the bones round.
    bool WearsOutfitHelmet() const { return head->Bones()[0]->Name() == "Head"; }

    std::shared_ptr<WardrobeServices> wardrobeServices;
    Engine::Ref<Engine::SkinnedMeshRenderer> head;
    Engine::Ref<Engine::MeshRenderer> body;
};

TEST_F(CharacterOutfitTest, ColoursApplyOnceTheLastMeshOfTheListHasArrived) {
    wardrobeServices->wardrobe->selected = {"blue"};
    auto outfit = NewHero();
    EXPECT_EQ(BodyColour(), "Skin_Blue");  // colours only: at once

    // The count starts at 2; green lowers it to 1 at once, and crown brings it to 0 when it
    // arrives, which is when green goes on.
    outfit->UpdateCharacterOutfit({"crown", "green"});
    // Two frames are too few for the big download, so blue must still be there; the 30 below are
    // enough.
    StepFrames(2);
    EXPECT_EQ(BodyColour(), "Skin_Blue");
    StepFrames(30);
    EXPECT_TRUE(WearsOutfitHelmet());
    EXPECT_EQ(BodyColour(), "Skin_Green");

    // A newer list wins over an older one still loading.
    head->SetBones({Engine::SceneObject::Create("Root"), Engine::SceneObject::Create("Head")});
    // This is the hero's third list and the forced view its fourth. The fourth holds only blue and
    // finishes at once, while the hat arrives under number 3 and is dropped, so the bones keep
    // their order.
    outfit->UpdateCharacterOutfit({"pirate_hat", "green"});
    outfit->ForceUpdateCharacterView();
    EXPECT_EQ(BodyColour(), "Skin_Blue");
    StepFrames(30);
    EXPECT_FALSE(WearsOutfitHelmet());
    EXPECT_EQ(BodyColour(), "Skin_Blue");
}

TEST_F(CharacterOutfitTest, AWornHelmetKeepsTheOutfitHelmetOffUntilItIsTakenOff) {
    auto helmet = Own("leaf_cap");
    // Worn before the hero exists, so the very first list already meets the helmet.
    SaveArea<EquipmentArea>(save)->EquipItem(helmet);
    wardrobeServices->wardrobe->selected = {"pirate_hat"};
    NewHero();
    // Gives the hat time to arrive, so that the check below shows it was refused and not merely
    // late.
    StepFrames(30);
    EXPECT_FALSE(WearsOutfitHelmet());
    // Nothing here asks the outfit to update, so the hat can only go on through its subscription
    // to equipment changes.
    SaveArea<EquipmentArea>(save)->UnEquipItem(EquipmentItemType::Helmet);
    StepFrames(30);
    EXPECT_TRUE(WearsOutfitHelmet());
}

TEST_F(CharacterOutfitTest, WithUpdatesOffSelectionsAndPreviewsAreIgnoredButAForcedViewApplies) {
    wardrobeServices->wardrobe->selected = {"blue"};
    auto outfit = NewHero(false);
    EXPECT_EQ(BodyColour(), "Skin_Base");
    // Auto update is still on, so both events reach the outfit; it is the update switch that stops
    // them.
    wardrobeServices->wardrobe->CharacterOutfitUpdated.Raise(WardrobeCharacterType::Hero);
    wardrobeServices->wardrobe->CharacterOutfitPreviewed.Raise(WardrobeCharacterType::Hero,
                                                               {"green"}, false);
    EXPECT_EQ(BodyColour(), "Skin_Base");
    outfit->ForceUpdateCharacterView();
    EXPECT_EQ(BodyColour(), "Skin_Blue");

    // A preview of another piece of a selected set replaces that set's piece.
    wardrobeServices->wardrobe->selected = {"pirate_coat", "green"};
    // The coat and the hat share the set "pirate", so the list becomes pirate_hat and green. The
    // coat, which the catalogue lacks, is never requested, and green follows once the hat has
    // arrived.
    outfit->ForceUpdateCharacterOutfit({"pirate_hat"});
    StepFrames(30);
    EXPECT_TRUE(WearsOutfitHelmet());
    EXPECT_EQ(BodyColour(), "Skin_Green");
}

}  // namespace
}  // namespace Game
