/*
 * Checks the pets, backpacks, princess pieces and cosmetics records through a whole GameSaveData,
 * as the game would reach them. The fixture installs small JSON settings and recording services,
 * and each test then acts on its own new save or on one read from a document. Event tests collect
 * what listeners receive, so they check both how often an event is raised and with what value. The
 * last tests write the save back out, covering which keys appear and whether stored data survives
 * a round trip.
 */
#include "save/pets_and_backpacks_area.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/runtime/process_resets.h"
#include "save/game_save_data.h"
#include "save/save_test_support.h"
#include "settings/backpack_settings.h"
#include "settings/game_settings.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// Backpacks: "basic" by default, "event" can never be owned, capacity steps 2 from level 0 and
// 5 from level 2. Pets in the order Pig, Wolf; the lock "wolf_lock" unlocks the wolf.
class PetsAndBackpacksAreaTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    // The members are built before this body runs, so _save exists before the settings are
    // installed. The defaults the tests expect are therefore picked up by later reads, not set at
    // construction.
    PetsAndBackpacksAreaTest() {
        Testing::InstallSettings(R"({
            "_backpackSettings": {"_defaultBackpack": "basic", "_cantBeOwned": ["event"],
                "_adsOrder": ["ads_1", "ads_2"],
                "_extendedCapacityLevels": [{"_level": 0, "_capacity": 2},
                                                {"_level": 2, "_capacity": 5}]},
            "_petSettings": {"_characterPetOrder": ["Pig", "Wolf"],
                "_lockedPets": [{"_lockId": "wolf_lock", "_type": "Wolf"}]},
            "_settlementSettings": {
                "_defaultPrincessInventorySet": [{"_type": "Dress", "_id": "dress_0"},
                                                 {"_type": "Hair", "_id": "hair_0"}],
                "_princessInventorySet": [{"_type": "Dress", "_id": "dress_0"},
                    {"_type": "Dress", "_id": "dress_1"}, {"_type": "Hair", "_id": "hair_0"}]},
            "_iapSettings": {"_bagExtendCapacityValue": 3, "_bagExtendCapacityProductIds": ["bag"]},
            "_vipSettings": {"_additionalBackpackSize": 10, "_saveVIPBackpackSpaceHisory": true}})");
        GameSaveServices::SetCurrent(_services);
    }

    // A destructor body runs before the members are destroyed, so the current services are unset
    // while _services still exists.
    ~PetsAndBackpacksAreaTest() override { GameSaveServices::SetCurrent(nullptr); }

    // Kept by the fixture as well as installed, so a test can change the service state, such as
    // vipActive, halfway through.
    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
    GameSaveData _save;
};

TEST_F(PetsAndBackpacksAreaTest, ANewSaveWearsAndOwnsTheDefaultBackpack) {
    // Nothing was stored yet; each of these reads fills in its own default and keeps it.
    EXPECT_THAT(_save.GetBackpacksInventory(), ElementsAre("basic"));
    EXPECT_EQ(_save.GetActivePlayerBackpack(), "basic");
    EXPECT_EQ(_save.LastOwnedBackpack(), "basic");
    EXPECT_EQ(_save.CurrentAdsOfferBackpack(), "ads_1");
    // The read above stored "ads_1", so the first switch offers "ads_2" and the second wraps back
    // to "ads_1".
    _save.SwitchAdsOfferBackpack();
    _save.SwitchAdsOfferBackpack();
    EXPECT_EQ(_save.CurrentAdsOfferBackpack(), "ads_1");  // round the ads order
}

TEST_F(PetsAndBackpacksAreaTest, CollectingMarksAndRefusesWhatCannotBeAdded) {
    std::vector<std::string> collected;
    _save.BackpackCollected.Add([&](const std::string& id) { collected.push_back(id); });
    // "red" is not owned yet, so it is recorded as seen, marked new in the collection, and the
    // collection flag goes up.
    _save.MarkBackpackSeen("red", true);
    EXPECT_TRUE(_save.IsBackpackNewInCollection("red"));
    EXPECT_TRUE(_save.HaveNewBackpacksInCollection());

    // Collecting swaps one mark for another: "red" leaves the new-in-collection list and joins the
    // newly owned one. The two refused calls return before the event, so the listener hears of
    // "red" once.
    EXPECT_TRUE(_save.TryCollectBackpack("red", true));
    EXPECT_FALSE(_save.TryCollectBackpack("red", true));    // owned
    EXPECT_FALSE(_save.TryCollectBackpack("event", true));  // never ownable
    EXPECT_THAT(collected, ElementsAre("red"));
    EXPECT_TRUE(_save.IsBackpackNewlyOwned("red"));
    EXPECT_FALSE(_save.IsBackpackNewInCollection("red"));
    EXPECT_EQ(_save.LastOwnedBackpack(), "red");

    _save.MarkBackpackSeen("red", true);  // owned: nothing
    EXPECT_TRUE(_save.IsBackpackSeen("red"));
    EXPECT_FALSE(_save.IsBackpackNewInCollection("red"));

    std::vector<std::string> worn;
    _save.PlayerCharacterBackpackChanged.Add([&](const std::string& id) { worn.push_back(id); });
    // Three calls give two events. The repeated "red" equals the worn backpack and returns early,
    // while the blank value is turned into "basic" before it is stored and announced. The first
    // call also clears the newly owned mark checked at the end.
    _save.SetActivePlayerBackpack("red");
    _save.SetActivePlayerBackpack("red");
    _save.SetActivePlayerBackpack("");
    EXPECT_THAT(worn, ElementsAre("red", "basic"));
    EXPECT_FALSE(_save.IsBackpackNewlyOwned("red"));
}

TEST_F(PetsAndBackpacksAreaTest, NeverOwnableBackpacksLeaveALoadedInventory) {
    // The list is read from a document because TryCollectBackpack would refuse "event". The
    // default is not added either, since the loaded list was not empty.
    auto save = Testing::Read(Testing::BsonFrom(R"({"_backpacksInventory": ["event", "red"]})"));
    EXPECT_THAT(save->GetBackpacksInventory(), ElementsAre("red"));
}

TEST_F(PetsAndBackpacksAreaTest, EarnedCapacityAddsTheStepOfEachLevelPassed) {
    _save.SetPlayerBackpackCapacityBonusAdsCount(1);  // level 0: 2
    // The count was 1, so only levels 1 and 2 are added: 2 from the first call plus 2 + 5 makes 9.
    _save.SetPlayerBackpackCapacityBonusAdsCount(3);  // levels 1 and 2: 2 + 5
    EXPECT_EQ(_save.PlayerBackpackEarnSpace(), 9);
    _save.SetPlayerBackpackCapacityBonusAdsCount(1);  // lowering keeps the space
    EXPECT_EQ(_save.PlayerBackpackEarnSpace(), 9);

    // "bag" is one of the bag products in the settings, worth 3, so the bonus is 9 earned + 3
    // bought = 12. VIP then adds 10 from the settings, or the stored 4 once there is one.
    _save.StorePurchaseAdded("bag");
    EXPECT_EQ(_save.CalculateFullBackpackBonus(), 12);
    _services->vipActive = true;
    EXPECT_EQ(_save.CalculateFullBackpackBonus(), 22);  // no VIP space bought yet: the settings'
    _save.SetPlayerBackpackPaidSpaceVIP(4);
    EXPECT_EQ(_save.CalculateFullBackpackBonus(), 16);  // the space kept from the purchase
    // The purchase is expected to replace the 4 set above with 10, the same number as the
    // settings' VIP size.
    _save.MarkVipAsBought();
    EXPECT_EQ(_save.PlayerBackpackPaidSpaceVIP(), 10);
}

TEST_F(PetsAndBackpacksAreaTest, HostileCapacityDataAddsNothingOrSaturates) {
    // Replaces the fixture's settings for this test, with negative and huge numbers in place of
    // the usual steps.
    Testing::InstallSettings(R"({"_backpackSettings": {"_defaultBackpack": "basic",
        "_backpacks": [{"_id": "odd", "_capacityBonus": -4}],
        "_extendedCapacityLevels": [{"_level": 0, "_capacity": -7},
                                    {"_level": 1, "_capacity": 2147483647}]}})");
    EXPECT_EQ(GameSettings::Get().Backpacks().GetDescriptor("odd")->CapacityBonus(), 0);
    // The step for level 0 is -7 but must count as 0, so the earned space does not shrink.
    _save.SetPlayerBackpackCapacityBonusAdsCount(1);  // level 0: a negative step
    EXPECT_EQ(_save.PlayerBackpackEarnSpace(), 0);
    // Level 1 brings the space to the int maximum. Level 2 has no entry of its own and uses the
    // same step again, which would overflow if the sum did not stop at the limit.
    _save.SetPlayerBackpackCapacityBonusAdsCount(3);  // levels 1 and 2: the largest step twice
    EXPECT_EQ(_save.PlayerBackpackEarnSpace(), std::numeric_limits<int>::max());
}

TEST_F(PetsAndBackpacksAreaTest, PetsCycleTheirOrderAndAnnounceAfterTheChange) {
    EXPECT_EQ(_save.GetNextPet(), CharacterPetType::Pig);  // None is not in the order
    // Wolf is last in the order, so the next pet wraps round to Pig.
    _save.SetPlayerCharacterPet(CharacterPetType::Wolf);
    EXPECT_EQ(_save.GetNextPet(), CharacterPetType::Pig);

    bool seenTrue = false;
    // The listener reads the save instead of just noting the call, so the test fails if the event
    // is ever raised before the value is stored.
    _save.FreePetGotten.Add([&] { seenTrue = _save.FreePetWasGotten(); });
    _save.SetFreePetWasGotten(true);
    EXPECT_TRUE(seenTrue);  // listeners read the new value

    std::vector<CharacterPetType> unlocked;
    _save.PetUnlocked.Add([&](CharacterPetType pet) { unlocked.push_back(pet); });
    // The set holds the lock once, yet each call raises the event with the lock's pet, so
    // listeners must cope with repeats.
    _save.UnlockPet("wolf_lock");
    _save.UnlockPet("wolf_lock");
    EXPECT_THAT(unlocked, ElementsAre(CharacterPetType::Wolf, CharacterPetType::Wolf));
    EXPECT_TRUE(_save.IsPetUnlocked("wolf_lock"));
}

TEST_F(PetsAndBackpacksAreaTest, ThePrincessStartsWithTheDefaultPiecesAndTheWardrobeFlagReadsOnce) {
    // This read stores the default dress and hair as bought, which is why "dress_0" is still
    // listed after "dress_1" is added.
    EXPECT_THAT(_save.GetPurchasedPrincessInventoryItems(), ElementsAre("dress_0", "hair_0"));
    EXPECT_EQ(_save.GetPrincessInventory(PrincessInventoryType::Hair), "hair_0");
    // The second add finds the id already listed and changes nothing, so "dress_1" appears once
    // below.
    _save.AddPurchasedPrincessInventory("dress_1");
    _save.AddPurchasedPrincessInventory("dress_1");
    EXPECT_THAT(_save.GetPurchasedPrincessInventoryItemsOfType(PrincessInventoryType::Dress),
                ElementsAre("dress_0", "dress_1"));
    // Replaces the dress only; slots are separate keys, so the hair is not touched.
    _save.SetPrincessInventory("dress_1");
    EXPECT_EQ(_save.GetPrincessInventory(PrincessInventoryType::Dress), "dress_1");

    _save.SetForceWardrobeOffers(true);
    EXPECT_TRUE(_save.ForceWardrobeOffers());
    EXPECT_FALSE(_save.ForceWardrobeOffers());
}

TEST_F(PetsAndBackpacksAreaTest, TheCosmeticsRecordsAreCreatedOnFirstRead) {
    // Both records are null pointers until their getter runs, and their fields are marked
    // kIgnoreNull, so the keys are left out altogether.
    nlohmann::ordered_json written = Testing::DocumentOf(_save);
    EXPECT_FALSE(written.contains("_wardrobeData"));
    EXPECT_FALSE(written.contains("_buildingsViewData"));

    WardrobeData& wardrobe = _save.GetWardrobeData();
    EXPECT_TRUE(wardrobe.IsOpenScreenTutorialEnabled());
    EXPECT_EQ(wardrobe.GetCharacterOutfitData(WardrobeCharacterType::Hero), nullptr);
    auto hero = std::make_shared<CharacterOutfitData>();
    wardrobe.AddCharacterOutfitData(WardrobeCharacterType::Hero, hero);
    // The result tells whether anything changed: true the first time, false when the set is
    // already un-equipped.
    EXPECT_TRUE(hero->UnEquipItemFromSet("helmet"));
    EXPECT_FALSE(hero->UnEquipItemFromSet("helmet"));
    hero->AddSelectedItem("hat_1");
    hero->SwitchSelectedItem("hat_1", "hat_2");
    EXPECT_THAT(hero->SelectedItems(), ElementsAre("hat_2"));
    // Comparing addresses shows that a later read returns the same record, so the changes made
    // through the reference are kept.
    EXPECT_EQ(&_save.GetWardrobeData(), &wardrobe);

    BuildingsViewData& buildings = _save.GetBuildingsViewData();
    auto mill = std::make_shared<BuildingViewData>();
    buildings.AddBuildingData("mill", mill);
    // New skins are not deduplicated: "gold" is held twice, so one removal still leaves it new and
    // only the second clears it.
    mill->AddNewSkin("gold");
    mill->AddNewSkin("gold");
    mill->RemoveNewSkin("gold");
    EXPECT_TRUE(mill->IsSkinNew("gold"));
    EXPECT_TRUE(buildings.IsAnyNewBuildingViewSkin());
    mill->RemoveNewSkin("gold");
    EXPECT_FALSE(buildings.IsAnyNewBuildingViewSkin());
    // Written again now that both getters have run, so the keys missing from the first document
    // are present with the changes made through the records.
    written = Testing::DocumentOf(_save);
    EXPECT_EQ(written["_wardrobeData"]["_charactersOutfitData"]["Hero"]["_selectedItems"],
              nlohmann::ordered_json::parse(R"(["hat_2"])"));
    EXPECT_TRUE(written["_buildingsViewData"]["_buildings"].contains("mill"));
}

TEST_F(PetsAndBackpacksAreaTest, EveryKeyRoundTrips) {
    // Sets every key of the area, including a null ads offer and a "mill_gold" listed twice among
    // the new skins, so neither may be dropped or merged on the way through. Outfit slots are
    // keyed by name, while the active pet is stored as a number. A field added to the area needs
    // its key here too.
    Testing::ExpectRoundTrip(R"({
        "_unlockedPets": ["wolf_lock"], "_freePetWasGotten": true, "_firstPetWasGotten": true,
        "_playerCharacterPet": 4, "_princessInventory": {"Dress": "dress_1"},
        "_purchasedPrincessInventoryItems": ["dress_0", "dress_1"],
        "_wardrobeData": {"_charactersOutfitData": {"Hero": {"_selectedItems": ["hat_1"],
            "_purchasedItems": ["hat_1", "hat_2"], "_newItems": ["hat_2"],
            "_unEquippedItemSets": ["helmet"], "IsOldDataMigrated": true}},
            "PurchaseScreenOpeningNumber": 2, "IsShowBuildingTutorialEnabled": false,
            "IsOpenBuildingTutorialEnabled": true, "IsOpenScreenTutorialEnabled": true},
        "_forceWardrobeOffers": true,
        "_buildingsViewData": {"_buildings": {"mill": {"_purchasedSkins": ["mill_gold"],
            "_newSkins": ["mill_gold", "mill_gold"], "SelectedSkin": "mill_gold"}}},
        "_backpacksInventory": ["basic", "red"],
        "_seenBackpacks": ["blue"], "_newBackpacks": ["red"], "_newBackpackInCollection": ["blue"],
        "_activePlayerBackpack": "red", "_lastOwnedBackpack": "red",
        "_currentAdsOfferBackpack": null, "_newPlayerBackpackGetSkinCount": 3,
        "_playerBackpackEarnSpace": 9, "_playerBackpackPaidSpaceVIP": 10,
        "_backpacksPreview": {"red": 2}, "_haveNewBackpacksInCollection": true
    })");
}

}  // namespace
}  // namespace Game
