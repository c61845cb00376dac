/*
 * Checks the computed zone values on records filled from JSON: chances with and without a
 * registered multiplier, and amounts against a scripted random. Both the multiplier and the random
 * generator are global, so each test puts back null before it ends.
 */
#include "settings/zone_settings.h"

#include <gtest/gtest.h>

#include "platform/engine/random.h"
#include "platform/engine/random_test_support.h"
#include "platform/runtime/json_codec.h"
#include "settings/game_settings_fwd.h"

namespace Game {
namespace {

class Doubled final : public IDropMultiplier {
public:
    float DropMultiplier() const override { return 2; }
};

TEST(ZoneSettingsTest, DropChancesFollowTheMultiplierDuringPlayButMoney) {
    SettingsRecords::ZoneSetting zones;
    Runtime::PopulateFromJsonText(R"({"_holeSpawnChances": [{"_type": "Money", "_chance": 0.3},
                                                            {"_type": "Wood", "_chance": 0.3}]})",
                                  zones);
    const auto& money = zones.HoleSpawnChances()[0];
    const auto& wood = zones.HoleSpawnChances()[1];
    EXPECT_FLOAT_EQ(wood.Chance(), 0.3f);  // outside play
    // Declared before registration and alive until the slot is cleared below, because SetCurrent
    // stores only the pointer.
    const Doubled doubled;
    IDropMultiplier::SetCurrent(&doubled);
    EXPECT_FLOAT_EQ(wood.Chance(), 0.6f);
    EXPECT_FLOAT_EQ(money.Chance(), 0.3f);
    IDropMultiplier::SetCurrent(nullptr);

    // A record that was never populated shows the member defaults that apply when the JSON omits a
    // field.
    const SettingsRecords::ZoneSetting fresh;
    EXPECT_TRUE(fresh.FirstFossils().empty());
    EXPECT_FLOAT_EQ(fresh.EquipmentDropChance(), 0.025f);
    EXPECT_FLOAT_EQ(fresh.FossilHoleSpawnChance(), 0.5f);
}

TEST(ZoneSettingsTest, AmountsIncludeBothEnds) {
    SettingsRecords::ZoneSetting zones;
    Runtime::PopulateFromJsonText(R"({"_holeSpawnAmounts": [
        {"_resourceType": "Stone", "_minValue": 2, "_maxValue": 2},
        {"_resourceType": "Wood", "_minValue": 1, "_maxValue": 3}],
        "_resourceChestSpawnPresets": [{"_type": "Gold", "_minValue": 4, "_maxValue": 6}]})",
                                  zones);
    auto random = Engine::Testing::ScriptedRandom::Install();
    // One scripted value per GetAmount() call, used in this order.
    random->Ints({2, 3, 1, 6});
    EXPECT_EQ(zones.HoleSpawnAmounts()[0].GetAmount(), 2);
    EXPECT_EQ(zones.HoleSpawnAmounts()[1].GetAmount(), 3);
    EXPECT_EQ(zones.HoleSpawnAmounts()[1].GetAmount(), 1);
    EXPECT_EQ(zones.ResourceChestSpawnPresets()[0].GetAmount(), 6);
    // The recorded upper bound is exclusive: the range 1 to 3 is requested as 1 to 4, which is how
    // 3 can come up.
    EXPECT_EQ(random->Draws(), (std::vector<Engine::Testing::ScriptedRandom::Draw>{
                                   {true, 2, 3}, {true, 1, 4}, {true, 1, 4}, {true, 4, 7}}));
    Engine::Random::SetGenerator(nullptr);
}

}  // namespace
}  // namespace Game
