/*
 * Checks exchange rates, availability, conversions and store lookup on settings filled from JSON.
 * The fixture registers its own GameSettings as the engine resource, because some of the tested
 * methods go through GameSettings::Get() instead of the object they are called on. Tests that need
 * no global settings populate a section directly. Console captures check which cases log, and
 * fakes stand in for the save queries.
 */
#include "settings/resource_exchanger_settings.h"

#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/resources.h"
#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"
#include "settings/game_settings.h"
#include "settings/save_queries_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

class ResourceExchangerSettingsTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    ResourceExchangerSettingsTest() {
        // The lambda reads the member when it is called, so a test may fill the settings after
        // registration. It holds `this` and must not be called once the fixture is gone.
        Engine::Resources::Register(Loomwork::LoomGameSettings<>::AssetName,
                                    [this] { return settings; });
    }

    std::shared_ptr<GameSettings> settings = std::make_shared<GameSettings>();
};

TEST_F(ResourceExchangerSettingsTest, RatesFromMoneyValues) {
    // The universal price is left out and keeps its default of 18, on which the expected rates
    // below depend.
    Runtime::PopulateFromJsonText(
        R"({"_shopSettings": {"_resourceExchanges": [
            {"_type": "Wood", "_count": 5, "_price": 10}, {"_type": "Stone", "_count": 1, "_price": 50},
            {"_type": "IronOre", "_count": 2, "_price": 36}, {"_type": "Gold", "_price": 0}]}})",
        settings->AsRecord());
    const ResourceExchangerSettings& exchanger = settings->ResourceExchanger();

    struct Case {
        ResourceType type;
        int universal;
        int received;
    };

    // Wood costs 10 / 5 = 2 a unit, so one universal unit buys 18 / 2 = 9. Stone at 50 needs
    // floor(50 / 18) = 2 universal units. IronOre costs 36 / 2 = 18, equal to the universal price.
    const Case cases[] = {{ResourceType::Wood, 1, 9},
                          {ResourceType::Stone, 2, 1},
                          {ResourceType::IronOre, 1, 1},
                          {ResourceType::Fish, 1, 1},   // no shop rate
                          {ResourceType::Gold, 1, 1}};  // no money value
    Runtime::ConsoleCapture console;
    for (const Case& c : cases) {
        // Starting at 0, which is no valid result, shows that both outputs are written on every
        // path.
        int universal = 0;
        int received = 0;
        exchanger.GetResourcesCourse(c.type, universal, received);
        EXPECT_EQ(universal, c.universal) << Runtime::EnumName(c.type);
        EXPECT_EQ(received, c.received) << Runtime::EnumName(c.type);
    }
    // Fish has no shop rate and returns silently; a rate without a money value is what logs.
    EXPECT_EQ(console.Entries().size(), 1u);  // the warning about Gold
}

TEST_F(ResourceExchangerSettingsTest, AvailabilityAndKnownRates) {
    ResourceExchangerSettings exchanger;
    Runtime::PopulateFromJsonText(
        R"({"_resourceExchangerMissionRequired": "m",
            "exchangeRates": [{"resource": "Wood", "rate": {"x": 1, "y": 9}},
                              {"resource": "Stone", "rate": {"x": 2, "y": 1}}]})",
        exchanger);
    // The exchanger is not handed these fakes; it finds them through each query's Current().
    Testing::FakeMissionProgress missions;
    Testing::FakeKnownResources known;
    EXPECT_FALSE(exchanger.IsResourceExchangeAvailable());
    missions.completed.insert("m");
    EXPECT_TRUE(exchanger.IsResourceExchangeAvailable());
    // Populating again changes just the fields the JSON names: the exchange rates loaded earlier
    // are still found below.
    Runtime::PopulateFromJsonText(R"({"_resourceExchangerEnabled": false})", exchanger);
    EXPECT_FALSE(exchanger.IsResourceExchangeAvailable());

    EXPECT_EQ(exchanger.GetResourceExchangeRate(ResourceType::Stone)->SendCount(), 2);
    EXPECT_EQ(exchanger.GetResourceExchangeRate(ResourceType::Fish), nullptr);
    // Of the two rates only Stone's is known now, so Wood's is filtered out.
    known.known.insert(ResourceType::Stone);
    const auto rates = exchanger.GetKnownResourceExchangeRates();
    ASSERT_EQ(rates.size(), 1u);
    EXPECT_EQ(rates[0].ReceiveCount(), 1);
}

TEST_F(ResourceExchangerSettingsTest, Conversions) {
    // No coefficients or cap are given, so the defaults of ConvertableResourceSetting apply.
    Runtime::PopulateFromJsonText(
        R"({"_convertableResourcesSettings": {"_convertableResourceSettings": [
            {"_id": "event", "_from": "Shell", "_to": "Gold"}]}})",
        settings->AsRecord());
    const ConvertableResourcesSettings& conversions = settings->ConvertableResourcesSettings();
    const auto setting = conversions.GetConvertable("event");
    EXPECT_EQ(setting.To(), ResourceType::Gold);
    EXPECT_EQ(ConvertedAmount(setting, 100), 2532);  // floor(-36 + 2560 + 8.5)
    // Both amounts are evaluated at the default cap: -39204 + 84480 + 8.5 floors to 45284.
    EXPECT_EQ(ConvertedAmount(setting, 5000), ConvertedAmount(setting, 3300));
    // This static call works because the fixture registered these settings as the global ones.
    EXPECT_THAT(ConvertableResourcesSettings::GetIdsDebug(), ElementsAre("event"));

    Runtime::ConsoleCapture console;
    const auto missing = conversions.GetConvertable("none");
    EXPECT_THAT(console.Messages(),
                ElementsAre("There is no id like none in _convertableResourceSettings"));
    EXPECT_EQ(missing.To(), ResourceType::None);
    EXPECT_EQ(missing.ValueCap(), 0);
    EXPECT_EQ(ConvertedAmount(missing, 100), 0);
}

TEST_F(ResourceExchangerSettingsTest, ThemedStoresById) {
    FacadeStoreSettings stores;
    // A lookup on an empty list leaves the map empty, so the list loaded next is still picked up.
    EXPECT_EQ(stores.GetStoreDescriptor("spring"), nullptr);  // nothing to cache
    Runtime::PopulateFromJsonText(R"({"_storeDescriptors": [{"id": "spring"}, {"id": "spring"}]})",
                                  stores);
    EXPECT_EQ(stores.GetStoreDescriptor(""), nullptr);
    ASSERT_NE(stores.GetStoreDescriptor("spring"), nullptr);
    // The two entries share an id and collapse into one.
    EXPECT_EQ(stores.IdToStoreDescriptor().size(), 1u);
    // Kept once built: a later list is not seen.
    Runtime::PopulateFromJsonText(R"({"_storeDescriptors": [{"id": "autumn"}]})", stores);
    EXPECT_EQ(stores.GetStoreDescriptor("autumn"), nullptr);
}

}  // namespace
}  // namespace Game
