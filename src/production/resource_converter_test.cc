/*
 * Runs a ResourceConverter inside the factory test scene and checks what it takes, pays and shows.
 * UseRates writes the exchange rates into the game settings first, NewConverter then builds and
 * activates the trader, and a hero moved to the origin stands in its trigger. Simulated frames
 * drive the passes. Each sale lands in `sold`, while balances are read from the save or from the
 * hero's bag.
 */
#include "production/resource_converter.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "production/factory_test_support.h"
#include "publisher/quill_kit_game_config.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/game_settings_remote_config.h"

namespace Game::Testing {
namespace {

class ResourceConverterTest : public FactoryTest {
protected:
    // `count` wood for `price` (10 for 5 unless told), unlocked by `mission` ("" for none).
    static void UseRates(const std::string& mission, int count = 10, int price = 5) {
        // The mission id is pasted between JSON quotes as it is, so it must hold no characters
        // that need escaping. The rates go into the shared GameSettings, and every test sets its
        // own before building a converter.
        QuillKitInternal::QuillKitGameConfig config;
        config.RemoteConfigJson = R"({"_shopSettings": {"_startResourceExchangeMission": ")"
                                  + mission + R"(", "_resourceExchanges": [{"_type": "Wood",
                                      "_count": )"
                                  + std::to_string(count) + R"(, "_price": )"
                                  + std::to_string(price) + "}]}}";
        GameSettingsRemoteConfig::Apply(GameSettings::Get(), config);
    }

    // A converter "Trader" of wood into `to` with a trigger of radius 1 at the origin, its
    // multi-converter view and two indicators.
    Engine::Ref<ResourceConverter> NewConverter(ResourceType to = ResourceType::Money) {
        auto object = NewZoneObject("Trader");
        auto converter = object->AddComponent<ResourceConverter>();
        converter->SetResources(ResourceType::Wood, to);
        multiView = Engine::SceneObject::Create("MultiView", object->Transform());
        fromIndicator = Engine::SceneObject::Create("From", object->Transform())
                            ->AddComponent<ResourceIndicator>();
        converter->SetParts({fromIndicator,
                             Engine::SceneObject::Create("To", object->Transform())
                                 ->AddComponent<ResourceIndicator>(),
                             multiView});
        // Records only the amount of wood taken, one entry per pass that exchanged something, so
        // the vector's size doubles as the pass counter for RunPasses.
        converter->ResourceSold.Add([this](ResourceType, int count) { sold.push_back(count); });
        // Activation comes last, when the resources, the parts and the listener are already in
        // place.
        object->SetActive(true);
        return converter;
    }

    // Frames until `passes` passes have exchanged (at most a minute of them).
    void RunPasses(std::size_t passes) {
        // 1200 frames of 0.05 s make the 60 s cap. Reaching the cap is silent, so a caller has to
        // check `sold.size()` itself.
        for (int frame = 0; frame < 1200 && sold.size() < passes; ++frame) {
            Run(0.05, 0.05f);
        }
    }

    // The converter's parts are kept here so that a test can check which view is active; both are
    // unset until NewConverter runs.
    Engine::Ref<Engine::SceneObject> multiView;
    Engine::Ref<ResourceIndicator> fromIndicator;
    std::vector<int> sold;
};

TEST_F(ResourceConverterTest, PassesExchangeTenTimesMoreEveryTenPassesInOneStepEach) {
    UseRates("");
    auto converter = NewConverter();
    auto hero = NewHero();
    static_cast<void>(SaveArea<ResourceStorageArea>(save)->AddResource(
        "PlayerStorage", ResourceType::Wood, 100000, "test"));

    MoveTo(*hero, 0);
    RunPasses(25);

    // This has to be an ASSERT: `sold[24]` below would read past the end if fewer passes had run.
    ASSERT_EQ(sold.size(), 25u);
    // Passes 0-9 once each, 10-19 ten times, 20-24 a hundred times: 610 exchanges of 10 wood.
    int taken = 0;
    for (int count : sold) {
        taken += count;
    }
    // 10 x 10 wood, then 10 x 100, then 5 x 1000 give 100 + 1000 + 5000 = 6100. The 610 exchanges
    // pay 5 each, hence 3050 money.
    EXPECT_EQ(taken, 6100);
    EXPECT_EQ(sold[24], 1000);
    EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResource("PlayerStorage", ResourceType::Wood),
              100000 - 6100);
    EXPECT_EQ(
        SaveArea<ResourceStorageArea>(save)->GetResource("PlayerStorage", ResourceType::Money),
        3050);
    // One pair of flights a pass.
    EXPECT_EQ(productionServices->transfers.size(), 50u);
    // The first flight recorded is the payout, from the trader to the player.
    EXPECT_EQ(productionServices->transfers.front(), "Money Trader > PlayerStorage");
}

TEST_F(ResourceConverterTest, APassNeverTakesWhatTheRoomCannotPayFor) {
    UseRates("", 1, 5);
    auto converter = NewConverter(ResourceType::Stone);
    auto hero = NewHero("HeroBag");
    auto bag = hero->GetResourceStorage();
    bag->SetResourceLimit(300);
    static_cast<void>(bag->AddResource(ResourceType::Wood, 100));
    static_cast<void>(bag->AddResource(ResourceType::Stone, 190));
    // Room for 10: two exchanges of 1 wood for 5 stone, then the 2 left fit none.

    MoveTo(*hero, 0);
    // The bag goes from 290 to 294 and then 298 units, since each exchange removes 1 wood and adds
    // 5 stone. The remaining run time gives further passes the chance to overfill it.
    Run(5, 0.05f);

    EXPECT_EQ(bag->GetResource(ResourceType::Wood), 98);
    EXPECT_EQ(bag->GetResource(ResourceType::Stone), 200);
    // Two entries of 1 mean two passes of one exchange each; a pass that exchanges nothing adds no
    // entry.
    EXPECT_EQ(sold, (std::vector<int>{1, 1}));
}

TEST_F(ResourceConverterTest, ItIsLockedUntilItsMissionStartsAndStepsAsideForTheMultiConverter) {
    UseRates("sell_wood");
    auto converter = NewConverter();
    EXPECT_EQ(converter->FromCount(), 10);
    EXPECT_EQ(converter->ToCount(), 5);
    auto hero = NewHero();
    static_cast<void>(SaveArea<ResourceStorageArea>(save)->AddResource(
        "PlayerStorage", ResourceType::Wood, 5, "test"));

    // With 5 wood against a rate of 10, arriving brings up the request for more wood, even though
    // the mission has not started.
    MoveTo(*hero, 0);
    EXPECT_EQ(productionServices->bubbles.front(), "show storehouse_need_more_wood_key");
    static_cast<void>(SaveArea<ResourceStorageArea>(save)->AddResource(
        "PlayerStorage", ResourceType::Wood, 45, "test"));
    // The stock is now 50 wood, enough for five exchanges, so only the mission can be holding the
    // sale back.
    Run(2, 0.05f);
    EXPECT_TRUE(sold.empty());

    // State value 0 already counts as started. The hero has not left the trigger, so the unlock
    // must take effect without a new entry.
    SaveArea<MissionsArea>(save)->SetMissionStateValue("sell_wood", 0);
    Run(0.5, 0.05f);
    EXPECT_FALSE(sold.empty());
    MoveTo(*hero, 50);
    EXPECT_EQ(productionServices->bubbles.back(), "hide");

    // Cleared so that the last check sees only sales made after the multi-converter took over.
    sold.clear();
    SaveArea<ResourceStorageArea>(save)->SetIsMultiConverterEnabled(true);
    // The views are checked with no frame run in between: the switch has to happen as soon as the
    // save's flag changes.
    EXPECT_TRUE(multiView->ActiveSelf());
    EXPECT_FALSE(fromIndicator->SceneObject()->ActiveSelf());
    MoveTo(*hero, 0);
    Run(2, 0.05f);
    EXPECT_TRUE(sold.empty());
}

}  // namespace
}  // namespace Game::Testing
