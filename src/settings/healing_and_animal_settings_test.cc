/*
 * Covers the healing and animal records on their own, without a GameSettings object. The tests
 * start from default records, overlay small JSON texts and read the result, so they also pin the
 * defaults and show that populating leaves unnamed fields alone. Steps within a test build on each
 * other and cannot be reordered freely.
 */
#include "settings/healing_and_animal_settings.h"

#include <gtest/gtest.h>

#include "platform/runtime/json_codec.h"
#include "settings/game_settings_fwd.h"

namespace Game {
namespace {

TEST(HealingAndAnimalSettingsTest, TheFountainAsksForAnAdAfterItsFreeFirstUse) {
    SettingsRecords::HealingSettings healing;
    EXPECT_FALSE(healing.FountainNeedsAd(true));  // ads off
    Runtime::PopulateFromJsonText(R"({"_healingFountainForVideo": true})", healing);
    EXPECT_FALSE(healing.FountainNeedsAd(false));
    EXPECT_TRUE(healing.FountainNeedsAd(true));
    // The ad switch from the previous text is still on, which is why a first use now needs an ad.
    Runtime::PopulateFromJsonText(R"({"_firstHealingFountainForFree": false})", healing);
    EXPECT_TRUE(healing.FountainNeedsAd(false));
    EXPECT_FLOAT_EQ(healing.HeahthResourceSpawnChance(), 0.05f);
}

TEST(HealingAndAnimalSettingsTest, AnimalsAndAnimalForms) {
    SettingsRecords::AnimalSettings animals;
    // Two Sheep entries check that the first one wins, so health is 3 and not 9; neither sets a
    // threat radius, so it stays at 5.
    Runtime::PopulateFromJsonText(
        R"({"_animals": [{"_type": "Sheep", "_health": 3}, {"_type": "Sheep", "_health": 9}]})",
        animals);
    EXPECT_EQ(animals.GetAnimalDescriptor(AIAnimalType::Sheep)->Health(), 3);
    EXPECT_EQ(animals.GetAnimalDescriptor(AIAnimalType::Sheep)->ThreatRadius(), 5);
    EXPECT_EQ(animals.GetAnimalDescriptor(AIAnimalType::Camel), nullptr);

    PlayerAnimalFormSettings forms;
    EXPECT_TRUE(forms.SaveCooldownTime());
    EXPECT_FALSE(forms.SaveActivityTime());
    EXPECT_FALSE(forms.SaveActiveOfferTime());
    EXPECT_EQ(PlayerAnimalFormBoost().ValueToMul(), 1);
    EXPECT_EQ(PlayerAnimalFormBoost().ValueToAdd(), 0);
    // The icon is written as a plain string, and _healthBoost is left out, so its multiplier stays
    // 1.
    Runtime::PopulateFromJsonText(R"({"_disabledStaticOffers": ["Bear"],
        "_descriptors": [{"_type": "Bear", "_speed": 7, "_damageBoost": {"_valueToMul": 2}}],
        "_contentDescriptors": [{"_type": "Bear", "_icon": "Icons/Forms/Bear"}]})",
                                  forms);
    EXPECT_EQ(forms.GetDescriptor(PlayerAnimalFormType::Bear)->DamageBoost().ValueToMul(), 2);
    EXPECT_EQ(forms.GetDescriptor(PlayerAnimalFormType::Bear)->HealthBoost().ValueToMul(), 1);
    EXPECT_EQ(forms.GetDescriptor(PlayerAnimalFormType::None), nullptr);
    EXPECT_EQ(forms.GetIcon(PlayerAnimalFormType::Bear)->Name(), "Icons/Forms/Bear");
    EXPECT_TRUE(forms.IsStaticOfferDisabled(PlayerAnimalFormType::Bear));
    EXPECT_FALSE(forms.IsStaticOfferDisabled(PlayerAnimalFormType::NotSpecified));
}

}  // namespace
}  // namespace Game
