// The built-in settings of the first island: they load whole and without warnings, and every id
// one part of them names exists where it is looked up.

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/runtime/console.h"
#include "settings/game_resource_seller_settings.h"
#include "settings/game_settings.h"
#include "settings/game_settings_loader.h"
#include "settings/game_settings_sections.h"
#include "settings/mine_pass_settings.h"
#include "settings/not_enough_screen_settings.h"
#include "settings/pass_settings.h"
#include "settings/resource_collector_settings.h"
#include "settings/resource_emitter_settings.h"
#include "settings/reward_chests_settings.h"
#include "settings/shop_settings.h"
#include "settings/sprite_reference.h"
#include "testing/source_tree.h"

namespace Game {
namespace {

// Gives each test its own freshly loaded settings object, then follows references from one
// settings section into another and expects every lookup to succeed. Data flows one way: a test
// walks a section's list, takes an id or an enum value from it and hands it to the finder of the
// section that owns it. Fatal assertions stand before pointers and lists that later lines rely on,
// while the other checks let a loop go on, so one run can report several broken entries. Some
// tests also pin exact balance values, so a change to those numbers in the data has to be repeated
// here.
class BuiltInSettingsTest : public ::testing::Test {
protected:
    // GoogleTest skips the test body after a fatal failure here, so the tests can dereference
    // `settings` without checking it again.
    void SetUp() override {
        // The capture must exist before the load begins, or messages logged while loading would
        // not be collected. It is local, so it is gone by the time a test body opens a capture of
        // its own.
        Runtime::ConsoleCapture console;
        settings = GameSettingsLoader::Load(SourceTree::Assets() / "settings");
        ASSERT_NE(settings, nullptr);
        // This check is not fatal: a single message logged during the load fails every test of the
        // fixture, yet each body still runs and reports its own findings.
        EXPECT_THAT(console.Messages(), ::testing::IsEmpty());
    }

    std::shared_ptr<GameSettings> settings;
};

// SetUp looks at what the load logs, while this test looks at the problems the settings object
// returns when asked. The matcher prints the elements of a collection that is not empty, so a
// failure shows the problems themselves.
TEST_F(BuiltInSettingsTest, LoadWithoutDataProblems) {
    EXPECT_THAT(settings->CollectDataProblems(), ::testing::IsEmpty());
}

TEST_F(BuiltInSettingsTest, TheFirstIslandPlaysOnItsOwnData) {
    // "Level" is the first island's id, and other tests here use the same literal. The pointer and
    // the optional mission list inside it are checked separately, because each is dereferenced by
    // a later line.
    const GameSettings::MissionsList* level = settings->GetMissionsListFor("Level");
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(level->Missions());
    EXPECT_FALSE(level->Missions()->empty());

    // Every product of every page has a price that the player can pay with resources of play.
    const ProductsSettings& products = settings->ProductsSettings();
    // With no pages the loops below would run zero times and the test would pass without checking
    // a single price.
    ASSERT_FALSE(products.ProductPriceDescriptorsPages().empty());
    for (const auto& page : products.ProductPriceDescriptorsPages()) {
        for (const auto& descriptor : page.Asset()->PriceDescriptors()) {
            SCOPED_TRACE(page.Name() + "/" + descriptor.Id());
            // The addresses are compared, not the contents: looking up an id must lead back to
            // this very entry. If two entries, on one page or on two, shared an id, the lookup
            // could return only one of them and the check would fail for the other.
            EXPECT_EQ(products.GetProductPriceDescriptor(descriptor.Id(), true), &descriptor);
            // An empty price list would slip through the loop below unnoticed, so it is ruled out
            // first.
            EXPECT_FALSE(descriptor.Price().empty());
            for (const ResourceSet& price : descriptor.Price()) {
                EXPECT_TRUE(price.IsValid());
            }
        }
    }
    EXPECT_GT(settings->GetXPForProduct("Level_Bridge_1"), 0);
}

TEST_F(BuiltInSettingsTest, TheMarketAndTheSellerHaveTheirData) {
    EXPECT_GT(settings->BlackMarketFactor(), 0);
    // The list is checked for being empty on its own, since the loop over the rates would accept
    // an empty list.
    EXPECT_FALSE(settings->GetResourceExchangeRates().empty());
    for (const ResourceExchangeRate& rate : settings->GetResourceExchangeRates()) {
        EXPECT_GT(rate.Count(), 0);
    }
    const GameSettings::ResourceSeller* seller =
        settings->ResourceSellers().GetSellerSettings("wood_seller");
    ASSERT_NE(seller, nullptr);
    EXPECT_FALSE(seller->ExchangeRates().empty());
}

// The hire values are pinned exactly: 30 minutes for a video, 60 minutes for the resource price,
// and that price is 50 gold. The fish need only a revive time above zero, so that number can be
// tuned without touching the test.
TEST_F(BuiltInSettingsTest, TheWaterWorkerIsForHireAndFishRevive) {
    const GameSettings::ResourceCollectorSettings& workers =
        settings->GetResourceCollectorSettingsSection();
    EXPECT_TRUE(workers.WaterWorkerEnabled());
    EXPECT_TRUE(workers.WaterWorkerRewardedVideoActive());
    EXPECT_TRUE(workers.WaterWorkerPriceActive());
    EXPECT_FLOAT_EQ(workers.WaterWorkerActivityTimeInMinutesForVideo(), 30);
    EXPECT_FLOAT_EQ(workers.WaterWorkerActivityTimeInMinutesForResource(), 60);
    EXPECT_EQ(workers.WaterWorkerPrice().Type(), ResourceType::Gold);
    EXPECT_EQ(workers.WaterWorkerPrice().Count(), 50);
    const GameSettings::ResourceEmitterSettings* fish =
        settings->GetResourceEmitterSettings(ResourceType::Fish);
    ASSERT_NE(fish, nullptr);
    EXPECT_GT(fish->ReviveTime(), 0);
}

TEST_F(BuiltInSettingsTest, TheIslandsOrderStallAsksAndPays) {
    const UnlimitedStageProductEconomyDescriptor* stall =
        settings->UnlimitedResourceReceiversSettings().GetUnlitedStageProductPriceDescriptor(
            "Level_NetMenderStall");
    // The stall is found by its product id, and everything after this line reads through the
    // pointer, so a missing stall ends the test here.
    ASSERT_NE(stall, nullptr);
    EXPECT_EQ(stall->RewardProductionTimeSeconds(), 60);
    EXPECT_EQ(stall->MaxOrdersPerEventInterval(), 3);
    // The fixed orders (past them a loop price is drawn and kept as the open order).
    for (int stage = 0; stage < 3; ++stage) {
        // Both the presence of a price and a non-empty list are required, in that order, because
        // the list may be read only once the price is known to exist. The stage is streamed into
        // the failure, as the loop sets no trace.
        const auto price = stall->GetPrice(stage);
        ASSERT_TRUE(price && !price->empty()) << stage;
        for (const ResourceSet& set : *price) {
            EXPECT_TRUE(set.IsValid()) << stage;
        }
    }
    // Three progression rewards, then the two loop rewards.
    for (int stage = 0; stage < 5; ++stage) {
        // The second argument is the stage counted from the first loop reward. Stages 0, 1 and 2
        // pass -3, -2 and -1, while stages 3 and 4 pass 0 and 1, the positions of the two loop
        // rewards. If the number of progression rewards changes, the 3 subtracted here and the
        // bound of the loop must change with it.
        const Rewards* reward = stall->GetRewardPerStage(stage, stage - 3);
        ASSERT_NE(reward, nullptr) << stage;
        EXPECT_FALSE(reward->Resources().empty()) << stage;
    }
    // Stage 3 is the first stage after the progression rewards at 0, 1 and 2, so it is where the
    // loop has to take over.
    EXPECT_TRUE(stall->UseLoop(3));
}

TEST_F(BuiltInSettingsTest, TheIslandsTradersHaveTheirCooldownsAndLooks) {
    EXPECT_EQ(settings->GetIAPResourceOfferCooldown(IAPStoreBundleType::GemsPack), 3600);
    // The whole list is compared, so a second forced pack fails this just as a missing one does.
    EXPECT_EQ(settings->IapStorePackOneUseForced(),
              std::vector<IAPStoreBundleType>{IAPStoreBundleType::FarmerPack});
    const GameSettings::OfferTraderVisulPreset* preset =
        settings->GetTraderVisualPreset("gems_trader");
    ASSERT_NE(preset, nullptr);
    EXPECT_EQ(preset->Variant(), "Pirate");
    EXPECT_EQ(settings->VipStoreScreenType(), VipStoreScreenType::Purple);
}

// Gathers the upgrade types from the screen, factory, island default, island group and lock lists,
// then demands content and economy for each. A new list that names upgrade types has to be added
// to the gathering, or its types go unchecked here.
TEST_F(BuiltInSettingsTest, UpgradesNameOnlyDescribedTypes) {
    const UpgradeSettings& upgrades = settings->GetUpgradeSettings();
    // A set, so a type named by several lists is checked once and reported once.
    std::set<UpgradeType> named(upgrades.UpgradeScreenTypes().begin(),
                                upgrades.UpgradeScreenTypes().end());
    named.insert(upgrades.UpgradeFactoryTypes().begin(), upgrades.UpgradeFactoryTypes().end());
    named.insert(upgrades._islandDefaultUpgradeTypes.begin(),
                 upgrades._islandDefaultUpgradeTypes.end());
    for (const auto& group : upgrades.IslandUpgradeTypes()) {
        named.insert(group.Types().begin(), group.Types().end());
    }
    // A lock joins two types, the one it carries itself and the one inside its locked entry. Both
    // are gathered, so neither side of a lock may name an undescribed type.
    for (const auto& lock : upgrades._lockedUpgrades) {
        named.insert(lock.UpgradeType());
        named.insert(lock.LockedUpgradeType().upgradeType);
    }
    for (UpgradeType type : named) {
        SCOPED_TRACE(Runtime::EnumName(type));
        EXPECT_NE(upgrades.GetUpgradeContentDescriptor(type, ""), nullptr);
        const UpgradeEconomyDescriptor* economy =
            upgrades.GetUpgradeEconomyDescriptor(type, "", true);
        // Fatal, because the next line reads through the pointer. The first type without an
        // economy therefore ends the test, and the types after it are not reported in that run.
        ASSERT_NE(economy, nullptr);
        EXPECT_GT(economy->GetValue(1), 0);
    }
    EXPECT_FALSE(upgrades.GetUpgradeTypes("Level").empty());
}

// The resources the first island's prices ask for.
std::set<ResourceType> PricedResources(const GameSettings& settings) {
    std::set<ResourceType> types;
    // Keeps only the type of each price and drops the amount. All the price sources below pass
    // through this one function, and the set removes repeats.
    const auto add = [&types](const std::vector<ResourceSet>& prices) {
        for (const ResourceSet& price : prices) {
            types.insert(price.Type());
        }
    };
    const ProductsSettings& products = settings.ProductsSettings();
    add(products.BlueprintPrices());
    for (const auto& page : products.ProductPriceDescriptorsPages()) {
        for (const auto& descriptor : page.Asset()->PriceDescriptors()) {
            add(descriptor.Price());
        }
    }
    const UpgradeSettings& upgrades = settings.GetUpgradeSettings();
    for (UpgradeType type : upgrades.GetUpgradeTypes("Level")) {
        const UpgradeEconomyDescriptor* economy =
            upgrades.GetUpgradeEconomyDescriptor(type, "", true);
        // The null check sits in the loop condition, so an upgrade without an economy adds nothing
        // and causes no crash; this helper collects and does not judge. Prices are read for levels
        // 1 to 10, because the resource asked for may differ from level to level.
        for (int level = 1; economy != nullptr && level <= 10; ++level) {
            add(economy->GetPrice(level));
        }
    }
    // A monument's upgrade asks for an ordinary price and for fossils, and both count as resources
    // the player is asked to pay.
    for (const MonumentDescriptor& monument : settings.MonumentDescriptors()) {
        for (const MonumentUpgradeDescriptor& upgrade : monument.Upgrades()) {
            add({upgrade.UpgradePrice()});
            add(upgrade.RequiredFossils().Price());
        }
    }
    return types;
}

// Works in two phases. First it gathers each resource type that prices, hints, lists, ports,
// mines, quests, chests, the store and daily missions name, then it holds each gathered type to
// the same demands. A type that enters the data through a section already walked here is covered
// without a change to the test.
TEST_F(BuiltInSettingsTest, EveryResourceInPlayIsDescribedAndShown) {
    std::set<ResourceType> inPlay = PricedResources(*settings);
    // A check on the gathering itself: the plank is known to be priced, so its absence would mean
    // that the price walk no longer reaches the data, and the loop below would prove less than it
    // seems to.
    EXPECT_TRUE(inPlay.contains(ResourceType::WoodenPlank));
    const auto& hints = settings->ResourceHintSettingsData();
    for (const auto& location : hints.ResourceLocationHints()) {
        inPlay.insert(location.Resources().begin(), location.Resources().end());
    }
    inPlay.insert(settings->ResourcesOrderList().begin(), settings->ResourcesOrderList().end());
    inPlay.insert(settings->LevelResources().begin(), settings->LevelResources().end());
    for (const auto& island : settings->IslandMapContainers()) {
        inPlay.insert(island.Resourcetypes().begin(), island.Resourcetypes().end());
    }
    for (const auto& group : settings->TradePortVolumeResourceGroups()) {
        inPlay.insert(group.ResourceTypes().begin(), group.ResourceTypes().end());
    }
    for (const auto& item : settings->TradePortRewardItems()) {
        inPlay.insert(item.ResourceType());
    }
    inPlay.insert(settings->FirstPortRewardItem());
    inPlay.insert(settings->PortOrderResourceFallback());
    for (const auto& mine :
         settings->GetResourceFactoryAndMineSettings().GetResourceMineSettings()) {
        inPlay.insert(mine.ResourceType());
    }
    for (const auto& quest : settings->Quests()) {
        // A quest of no resource (the settler's trip) names none.
        if (quest.ResourceType() != ResourceType::None) {
            inPlay.insert(quest.ResourceType());
        }
        for (const ResourceSet& reward : quest.Reward().Resources()) {
            inPlay.insert(reward.Type());
        }
    }
    const RewardChestsSettings& chests = settings->RewardChests();
    for (const RewardChest& chest : chests.Chests()) {
        for (const auto& slot : chest.Slots()) {
            for (const auto& element : slot.Elements()) {
                inPlay.insert(element.Resource());
            }
        }
    }
    for (const RewardTier& tier : chests.Tiers()) {
        for (const auto& slot : tier.GetAllResourcesDrop()) {
            inPlay.insert(slot.Resource());
        }
    }
    // Types with a store rate must have a gem price too, a demand made of these types alone, so it
    // is checked here and not in the common loop.
    for (ResourceType type : settings->GetStoreResourceExchangeRateTypes()) {
        inPlay.insert(type);
        EXPECT_GT(settings->GetGemShopPrice(type), 0) << Runtime::EnumName(type);
    }
    for (const auto& level : settings->GetLevelDailySet().List()) {
        // A level without daily sets yields an empty vector, so the inner loop does nothing. The
        // vector is returned by value, and the range-based loop keeps it alive until the loop
        // ends.
        for (const auto& set :
             level.Sets().value_or(std::vector<GameSettings::MissionDailyDataSet>{})) {
            inPlay.insert(set.ResourcePriority().begin(), set.ResourcePriority().end());
        }
    }
    const auto& notSold = hints.NotBoughtForGoldResources();

    Runtime::ConsoleCapture console;  // a missing icon would log
    for (ResourceType type : inPlay) {
        SCOPED_TRACE(Runtime::EnumName(type));
        const GameSettings::ResourceSettingDescriptor* descriptor =
            settings->GetResourceSettingDescriptor(type);
        ASSERT_NE(descriptor, nullptr);
        // Types listed as not bought for gold are excused from having a gold price. The others
        // need one above zero.
        if (std::find(notSold.begin(), notSold.end(), type) == notSold.end()) {
            EXPECT_GT(descriptor->PriceInGold(), 0);
        }
        const SpriteReference* icon = settings->GetResourceIcon(type);
        ASSERT_NE(icon, nullptr);
        EXPECT_FALSE(icon->Name().empty());
        ASSERT_NE(settings->GetResourceNameKey(type), nullptr);
        // The types taken from the order list pass this by themselves. The check matters for those
        // gathered elsewhere, for example from a chest slot, which must be listed in the order as
        // well.
        EXPECT_THAT(settings->ResourcesOrderList(), ::testing::Contains(type));
        // Asks for the icon of a large amount, 1000, in addition to the plain icon above, so both
        // looks of a resource must be present.
        const SpriteReference* pile = settings->GetResourceStackIcon(type, 1000);
        EXPECT_TRUE(pile != nullptr && !pile->Name().empty());
    }
    // Covers the lookups of the loop above, because the capture was opened after the gathering.
    // The blueprint icon below is asked for after this check and stands outside it.
    EXPECT_THAT(console.Messages(), ::testing::IsEmpty());
    ASSERT_NE(settings->GetBlueprintIcon(IconType::QuestBlueprint), nullptr);
}

// Collects mission ids from the hints, availability conditions, island map, VIP offer, quests and
// daily sets, then looks each one up in the first island's list. A mission renamed on the island
// but not in one of these sections fails here.
TEST_F(BuiltInSettingsTest, MissionsThatSettingsNameAreOnTheFirstIsland) {
    const auto& island = *settings->GetMissionsListFor("Level")->Missions();
    std::vector<std::string> named;
    const auto& hints = settings->ResourceHintSettingsData();
    named.push_back(hints.RequiredMissionToBuyResourcesForGems());
    for (const auto& button : hints.GetSearchButtonSettings()) {
        named.push_back(button.RequiredMissionToShowSearchResourcesButton());
    }
    for (const auto& condition : settings->ResourceAvailabilityConditions()) {
        named.push_back(condition.Mission());
    }
    // An island without a required mission is open from the start.
    for (const auto& island : settings->IslandMapContainers()) {
        // Within this loop `island` is the map entry and hides the mission list of the same name.
        // The list is visible again after the loop, where the final check needs it.
        if (!island.RequiredMissionId().empty()) {
            named.push_back(island.RequiredMissionId());
        }
    }
    for (const std::string& mission : settings->GetVipSettings().MissionsForShowVipOffer()) {
        named.push_back(mission);
    }
    named.push_back(settings->QuestStartAfterMission());
    // `front()` on an empty vector is undefined, so an empty list becomes a null pointer that the
    // assertion below reports. Only the first entry is examined in this test, and it must belong
    // to the first island.
    const auto* daily = settings->GetLevelDailySet().List().empty()
                            ? nullptr
                            : &settings->GetLevelDailySet().List().front();
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(daily->Level(), "Level");
    for (const auto& set :
         daily->Sets().value_or(std::vector<GameSettings::MissionDailyDataSet>{})) {
        named.push_back(set.Mission());
    }
    for (const std::string& mission : named) {
        EXPECT_THAT(island, ::testing::Contains(mission));
    }
}

// The store's daily section offers only the types of the shop's order that have a store rate:
// an empty order, or an unpriced type in it, leaves the section's offers out without a word.
TEST_F(BuiltInSettingsTest, TheShopsResourceOrderListsPricedResourcesForTheDailySection) {
    // The order is tested in two directions: each type in it needs a store rate, and each type
    // that a daily mission prefers must be in the order. For example, a preferred type with a
    // store rate still fails if the order leaves it out.
    const std::vector<ResourceType>& order = settings->ShopResourceOrder();
    EXPECT_FALSE(order.empty());
    for (ResourceType type : order) {
        EXPECT_TRUE(settings->GetStoreResourceExchangeRate(type).has_value())
            << Runtime::EnumName(type);
    }
    for (const auto& level : settings->GetLevelDailySet().List()) {
        for (const auto& set :
             level.Sets().value_or(std::vector<GameSettings::MissionDailyDataSet>{})) {
            for (ResourceType type : set.ResourcePriority()) {
                EXPECT_THAT(order, ::testing::Contains(type)) << set.Mission();
            }
        }
    }
}

TEST_F(BuiltInSettingsTest, TheClanRaceUnlocksWithTheClansAndBindsEveryClanToTheLocalRace) {
    const RegattaSettings& regatta = settings->Regatta();
    // The two unlock missions are set in separate sections and must stay equal. The next check
    // places that mission on the first island, which covers both sections at once.
    EXPECT_EQ(regatta.UnlockMissionId(), settings->ClansSettings().UnlockMissionId());
    EXPECT_THAT(*settings->GetMissionsListFor("Level")->Missions(),
                ::testing::Contains(regatta.UnlockMissionId()));
    // Filled in by the lookup below and read only after that lookup has returned true. The clan id
    // passed there is arbitrary, so a binding must be found without an entry written for a
    // particular clan.
    RegattaServerBinding binding;
    ASSERT_TRUE(regatta.TryGetServerBinding("any clan", binding));
    // The extra parentheses around the expected binding are needed: the preprocessor does not
    // treat braces as grouping, so the commas inside would split the macro's arguments.
    EXPECT_EQ(binding,
              (RegattaServerBinding{"regatta_lb_local", "regatta_profile_local", "regatta_store"}));
    // The race's own store is a shipped themed store: with an unknown one the race never opens.
    const StoreDescriptor* store =
        settings->FacadeStoreSettings().GetStoreDescriptor(binding.StoreID.value_or(""));
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->ProductsSettings().empty());
    EXPECT_EQ(store->NotEnoughResourcesBehaviour(), NotEnoughBehaviour::Missions);
    EXPECT_FALSE(regatta.PlaceRewardLetterContent().TitleKey().empty());
    EXPECT_FALSE(regatta.ScoreRewardLetterContent().NoRewardMessageKey().empty());
}

TEST_F(BuiltInSettingsTest, EquipmentOfTheCatalogueIsComplete) {
    const GameSettings::InventorySettings& inventory = settings->InventorySettingsData();
    const PlayerCharacterSettings& hero = settings->GetPlayerCharacterSettings();
    // The weapon a player starts with is named by id, so it must itself be an entry of the
    // equipment catalogue.
    EXPECT_TRUE(inventory.IsEquipmentExist(inventory.InitialWeaponId()));
    for (const auto& item : inventory.EquipmentDescriptors()) {
        SCOPED_TRACE(item.Id());
        // Weapons are described twice, in the catalogue and in the hero's settings, and the two
        // are joined by the item's id. Other equipment has no such demand in this test.
        if (item.Type() == EquipmentItemType::Weapon) {
            EXPECT_NE(hero.GetWeaponDescriptor(item.Id()), nullptr);
        }
        EXPECT_GT(inventory.GetItemTierDropRate(item.Tier()), 0);
        // Uses the item's lowest rarity. A cap of at least 2 leaves room for one step up from
        // level 1 even there.
        EXPECT_GE(inventory.GetItemLevelCap(item.MinRarity()), 2);
        for (const auto& boost : item.RarityBoosts()) {
            EXPECT_NE(inventory.GetBoostTypeDescriptor(boost.Boost().Stat()), nullptr);
        }
    }
    // The same two ids are looked up among the hero's weapons in TheHeroHasItsWeaponsAndLevels, so
    // renaming a sword means changing both places.
    for (const char* id : {"wooden_sword_new", "steel_sword_new"}) {
        EXPECT_TRUE(inventory.IsEquipmentExist(id)) << id;
    }
    EXPECT_TRUE(inventory.GetWeaponLevelUpPrice(WeaponType::Sword, 1));
    EXPECT_NE(inventory.GetAscensionPrice("leaf_cap", ItemRarity::Uncommon), nullptr);
}

TEST_F(BuiltInSettingsTest, MonumentsHaveTheirFossilsVisualsAndTiles) {
    const MonumentSettings& monuments = settings->GetMonumentSettings();
    ASSERT_FALSE(monuments.MonumentDescriptors().empty());
    const auto& island = *settings->GetMissionsListFor("Level")->Missions();
    for (const MonumentDescriptor& monument : monuments.MonumentDescriptors()) {
        SCOPED_TRACE(monument.Id());
        // A monument is also a product, and its own id serves as the product id, so the price
        // pages must have an entry under the same id.
        EXPECT_NE(settings->ProductsSettings().GetProductPriceDescriptor(monument.Id(), true),
                  nullptr);
        EXPECT_NE(monuments.GetProductMonumentVisual(monument.Type()), nullptr);
        // Every monument is mapped; an empty tile id is one that stands on no tile.
        EXPECT_TRUE(monuments.HasEmptyOwnerTile(monument.Type())
                    || monuments.GetTileOwnerIdForMonument(monument.Type()));
        if (!monument.MissionLock().empty()) {
            EXPECT_THAT(island, ::testing::Contains(monument.MissionLock()));
        }
        // Built anew for each monument, so the upgrades of one may require only fossils that this
        // same monument drops. A fossil dropped by another monument alone does not count, and the
        // weight check rejects a drop that has no chance.
        std::set<ResourceType> dropped;
        for (const FossilData& fossil : monument.FossilsToBuild()) {
            EXPECT_GT(fossil.DropWeight(), 0);
            dropped.insert(fossil.FossilType());
        }
        for (const MonumentUpgradeDescriptor& upgrade : monument.Upgrades()) {
            for (const ResourceSet& fossil : upgrade.RequiredFossils().Price()) {
                EXPECT_TRUE(dropped.contains(fossil.Type())) << Runtime::EnumName(fossil.Type());
            }
        }
        for (const GameSettings::Boost& boost : monument.Boosts()) {
            EXPECT_NE(settings->GetBoostTypeDescriptor(boost.Stat()), nullptr);
        }
    }
    // The loop deliberately runs three steps past the end of the list. With 4 rewards it asks for
    // indexes 0 to 6, and 4, 5 and 6 must still give a reward, so recycling never runs out of
    // them.
    const int rewards = static_cast<int>(monuments.FossilRecycleRewards().size());
    for (int index = 0; index < rewards + 3; ++index) {
        EXPECT_NE(monuments.GetFossilRecycleReward(index), nullptr);
    }
}

TEST_F(BuiltInSettingsTest, TheFirstIslandLeadsToTheIslandsMap) {
    EXPECT_EQ(settings->GetIntroLevel(0), "Level");
    // The wardrobe's button is the home's HUD's, not the island's.
    EXPECT_TRUE(settings->GetLevelCanvasSettings("Home").UseHomeWardrobe());
    EXPECT_FALSE(settings->GetLevelCanvasSettings("Level").UseHomeWardrobe());
    EXPECT_FALSE(settings->SimpleCaves().empty());
    ASSERT_FALSE(settings->IslandMapContainers().empty());
    for (const auto& island : settings->IslandMapContainers()) {
        // Each island on the map is checked by its level name in two places: it must be recognised
        // as an island location, and the trip to it must have a valid price.
        EXPECT_TRUE(settings->IsLocationIsland(island.LevelName(), false)) << island.LevelName();
        EXPECT_TRUE(settings->IslandTripPrice(island.LevelName()).IsValid());
    }
}

TEST_F(BuiltInSettingsTest, QuestSequencesPassTheirChecks) {
    ASSERT_FALSE(settings->QuestSequences().empty());
    Runtime::ConsoleCapture console;
    // The messages are matched by number, order and exact text, so these two calls must keep their
    // order, and a newly logged line fails the test even if it is harmless.
    settings->CheckQuestSequinces();
    settings->CheckPurchaseQuests();
    // The check knows no travel quest type, so the settler's trip by the portal map is its one
    // finding.
    EXPECT_THAT(console.Messages(),
                ::testing::ElementsAre("level_settler: Level_Quest_Travel error: Quest type not "
                                       "specified or unknown quest type\n",
                                       "All purchase quests have blueprints and icons."));

    GameSettings::QuestMissionDescriptor quest;
    // The starting quest is named by id in the port's settings. The lookup reports through its
    // return value whether that quest exists; the filled descriptor is not read any further.
    EXPECT_TRUE(settings->TryGetQuest(settings->TradePortStartingQuest(), quest));
    for (const auto& sequence : settings->QuestSequences()) {
        ASSERT_NE(settings->GetQuestSequenceIcon(sequence.Id()), nullptr) << sequence.Id();
    }
    for (const std::string& npc : settings->QuestNpcs()) {
        EXPECT_NE(settings->GetQuestQuestNPCDescriptor(npc), nullptr) << npc;
    }
}

TEST_F(BuiltInSettingsTest, FlagsDrawEveryPartFromTheCatalogues) {
    const GameSettings& s = *settings;
    const auto island = HavenloftSettingsDataType::Island;
    const auto clan = HavenloftSettingsDataType::Clan;
    EXPECT_NE(s.GetHavenloftColor(s.DefaultIslandFlagColorType()), nullptr);
    EXPECT_NE(s.GetHavenloftColor(s.DefaultIslandFlagEmblemColorType()), nullptr);
    EXPECT_NE(s.GetHavenloftColor(s.DefaultIslandFlagPatternColorType()), nullptr);
    EXPECT_NE(s.GetFlagEmblemOrDefault(s.DefaultIslandFlagEmblemType(), island), nullptr);
    EXPECT_NE(s.GetHavenloftBorderOrDefault(HavenloftBorderType::Outline0, island), nullptr);
    // This lookup and the three below are compared by type, not just against null. A lookup that
    // falls back to a default can return an entry for a type it does not have, so only an equal
    // type shows that the listed part was found.
    for (HavenloftColorType color : s.GetAllHavenloftColors()) {
        EXPECT_EQ(s.GetHavenloftColor(color)->Type(), color);
    }
    for (HavenloftEmblemType emblem : s.GetAllHavenloftEmblems()) {
        EXPECT_EQ(s.GetFlagEmblemOrDefault(emblem, island)->Type(), emblem);
    }
    for (HavenloftPatternType pattern : s.GetAllHavenloftPatterns()) {
        EXPECT_EQ(s.GetHavenloftPatternOrDefault(pattern, island)->Type(), pattern);
    }
    for (HavenloftBorderType border : s.GetAllHavenloftBorders()) {
        EXPECT_EQ(s.GetHavenloftBorderOrDefault(border, island)->Type(), border);
    }

    // The clan flag's defaults are resolved with the clan data type where the island flag used the
    // island one, so a part available only to islands cannot stand in for a clan's.
    const ClansSettings& clans = s.ClansSettings();
    EXPECT_NE(s.GetFlagEmblemOrDefault(clans.DefaultClanFlagEmblemType(), clan), nullptr);
    EXPECT_NE(s.GetHavenloftColorOrDefault(clans.DefaultClanFlagBackgroundColorType(), clan),
              nullptr);
    ASSERT_FALSE(clans.GetAllBorders().empty());
    for (HavenloftBorderType border : clans.GetAllBorders()) {
        // Goes from a border to its foundation and on to the background that the foundation names,
        // so both links must hold for each border a clan can choose.
        const ClanFlagFoundation* foundation = s.GetClanFlagFoundationForBorder(border);
        EXPECT_NE(s.GetHavenloftBackgroundOrDefault(foundation->Background.Type(), clan), nullptr);
    }
}

// The island flag's premium colours are offered in the editor behind their reward: each has a
// descriptor the editor lists (one marked premium itself is never listed, so never unlocked).
TEST_F(BuiltInSettingsTest, TheIslandFlagsPremiumColoursAreOfferedForAReward) {
    const GameSettings& s = *settings;
    int offered = 0;
    for (const auto& color : s.GetFlagColors(HavenloftSettingsDataType::Island)) {
        // Two separate marks meet here: the settings' answer for this colour on island flags, and
        // the descriptor's own flag. An offered colour has the first and not the second.
        if (s.IsColorPremium(color.Type(), HavenloftSettingsDataType::Island)) {
            EXPECT_FALSE(color.IsPremium()) << Runtime::EnumName(color.Type());
            ++offered;
        }
    }
    // Without this count the test would also pass when the loop met no premium colour at all.
    EXPECT_GE(offered, 1);
}

TEST_F(BuiltInSettingsTest, ThePortsShipsAndTheFactoriesAreComplete) {
    ASSERT_FALSE(settings->GetTradePortShipSettings().empty());
    for (const auto& ship : settings->GetTradePortShipSettings()) {
        EXPECT_NE(settings->GetTradeShipIcon(ship.Id()), nullptr) << ship.Id();
        EXPECT_TRUE(ship.Price().IsValid()) << ship.Id();
    }
    const ProductsSettings& products = settings->ProductsSettings();
    const UpgradeSettings& upgrades = settings->GetUpgradeSettings();
    ASSERT_FALSE(settings->DedicatedFactories().empty());
    // A dedicated factory names a product and an upgrade type, and each is resolved in its own
    // section. The product id is streamed into both failures to identify the factory.
    for (const auto& factory : settings->DedicatedFactories()) {
        EXPECT_NE(products.GetProductPriceDescriptor(factory.ProductId(), true), nullptr)
            << factory.ProductId();
        EXPECT_NE(upgrades.GetUpgradeContentDescriptor(factory.UpgradeType(), {}), nullptr)
            << factory.ProductId();
    }
    EXPECT_NE(settings->GetResourceConvertingSettings(ResourceType::WoodenPlank), nullptr);

    const GameSettings::FarmSettings& farms = settings->GetFarmSettings();
    ASSERT_FALSE(farms.FarmDescriptors().empty());
    for (const auto& farm : farms.FarmDescriptors()) {
        SCOPED_TRACE(farm.FarmId());
        ASSERT_FALSE(farm.Prices().empty());
        for (const ResourcePrice& price : farm.Prices()) {
            EXPECT_GT(price.Amount(), 0);
            EXPECT_NE(settings->GetResourceSettingDescriptor(price.Type()), nullptr);
        }
        // The limit is looked up by the farm's id and must allow at least one animal.
        EXPECT_GT(farms.GetMaxAnimalCount(farm.FarmId()), 0);
    }
}

TEST_F(BuiltInSettingsTest, TheChestsNameTheirTiersAndEquipment) {
    const RewardChestsSettings& chests = settings->RewardChests();
    ASSERT_FALSE(chests.Chests().empty());
    for (const RewardChest& chest : chests.Chests()) {
        EXPECT_TRUE(chests.GetChestIcon(chest.ID()).has_value()) << chest.ID();
        for (const auto& slot : chest.Slots()) {
            EXPECT_FALSE(slot.Elements().empty()) << chest.ID();
        }
    }
    const auto& inventory = settings->InventorySettingsData();
    ASSERT_FALSE(chests.TierDropChests().empty());
    for (const RewardTierChest& chest : chests.TierDropChests()) {
        for (const auto& chanced : chest.TierChancedSlots()) {
            for (const auto& slot : chanced.GetAllDrop()) {
                // The longest chain in this test: a chest's chanced slot gives a tier id, the tier
                // gives equipment ids, and each of those must have an economy entry in the
                // inventory. The tier check is fatal because the innermost loop reads through the
                // pointer.
                const RewardTier* tier = chests.GetRewardTier(slot.TierId());
                ASSERT_NE(tier, nullptr) << slot.TierId();
                for (const auto& equipment : tier->EquipmentSlots()) {
                    EXPECT_NE(inventory.GetEquipmentItemEconomyDescriptor(equipment.EquipmentId()),
                              nullptr);
                }
            }
        }
    }
}

TEST_F(BuiltInSettingsTest,
       ThePassesAreCompleteAndWaitForTheFirstMissionAndTheMinePassServesEveryLevel) {
    // Both passes are on once the island's first mission is done, so a new player meets the
    // story before any pass screen opens.
    const GameSettings::BattlePassSettings& passes = settings->GetBattlePassSettings();
    EXPECT_TRUE(passes.IsEnabled());
    EXPECT_EQ(passes.MissionToUnlock(), "Level_Harvest_Wood");
    EXPECT_TRUE(settings->IsFarmPassEnabled());
    EXPECT_EQ(settings->FarmPassMissionToUnlock(), "Level_Harvest_Wood");
    // Exactly one pass is expected, which also makes the `front()` below valid. Adding a second
    // pass to the data means extending this test, since only the first is examined.
    ASSERT_EQ(passes.BattlePasses().size(), 1u);
    const GameSettings::BattlePassSet& set = passes.BattlePasses().front();
    EXPECT_EQ(set.Days(), 7);
    for (const GameSettings::PremiumPassEntry& entry : set.Entries()) {
        EXPECT_EQ(entry.Rewards().size(), 3u);
    }
    EXPECT_FALSE(set.PassPremiumIapID().empty());
    EXPECT_FALSE(set.PassSuperPremiumIapID().empty());
    EXPECT_NE(passes.GetPassScreenData(set.PassID()), nullptr);
    // The end is included: with 7 days the loop asks for days 0 to 7, eight prices in all, so day
    // 0 and the last day both need a valid one.
    for (int day = 0; day <= set.Days(); ++day) {
        const ResourceSet* price = passes.GetDayUnlockPrice(day);
        ASSERT_NE(price, nullptr);
        EXPECT_TRUE(price->IsValid());
    }

    const MinePassConfig* mine = settings->GetMinePassConfig("mine_pass_1");
    ASSERT_NE(mine, nullptr);
    // Levels count from 1, and the first 20 are tried. Each needs a points target above zero and a
    // reward.
    for (int level = 1; level <= 20; ++level) {
        SCOPED_TRACE(level);
        EXPECT_GT(mine->GetPointsAmountTarget(level), 0);
        EXPECT_NE(mine->GetReward(level), nullptr);
    }
}

TEST_F(BuiltInSettingsTest, TheFirstIslandsEnemiesAndTrapsAreDescribed) {
    const EnemySettings& enemies = settings->GetEnemySettings();
    ASSERT_FALSE(enemies.Enemies().empty());
    for (const auto& enemy : enemies.Enemies()) {
        EXPECT_NE(enemies.GetEnemyIcon(enemy.Type()), nullptr);
        EXPECT_GT(enemy.Health(), 0);
        // Experience for a kill is looked up by the enemy's class, while its icon is looked up by
        // type, so a new enemy needs a match in both tables.
        EXPECT_GT(enemies.GetEnemyKillXP(enemy.Class()), 0);
        EXPECT_FALSE(enemy.Attacks().empty());
    }
    EXPECT_NE(enemies.GetDangeonTrapDescriptor(DungeonTrapType::Spikes), nullptr);
    EXPECT_GT(enemies.LevelBoostSet().GetHealthIncrement(0), 0);
}

TEST_F(BuiltInSettingsTest, TheHeroHasItsWeaponsAndLevels) {
    const PlayerCharacterSettings& hero = settings->GetPlayerCharacterSettings();
    for (const char* weapon : {"wooden_sword_new", "steel_sword_new"}) {
        EXPECT_NE(hero.GetWeaponDescriptor(weapon), nullptr) << weapon;
    }
    // The player's and the island's scales differ at the boundary. The XP for player level 12 puts
    // the player at level 12, but the XP for island level 3 already gives island level 4. The last
    // two expectations must therefore not be made alike.
    EXPECT_EQ(settings->GetPlayerLevelForXP(0), 1);
    EXPECT_EQ(settings->GetPlayerLevelForXP(settings->GetXPForPlayerLevel(12)), 12);
    EXPECT_EQ(settings->GetIslandLevelForXP(settings->GetXPForIslandLevel(3)), 4);
}

TEST_F(BuiltInSettingsTest, EveryDamageTypeADebuffCanCarryHasAColour) {
    std::set<DamageType> coloured;
    for (const auto& descriptor :
         settings->GetPlayerCharacterSettings().GetDamageTypeDescriptors()) {
        coloured.insert(descriptor.DamageType());
    }
    // Compares whole sets, so a missing colour and one for an unexpected damage type both fail. A
    // new damage type with a colour must be added to this list.
    EXPECT_EQ(coloured, (std::set{DamageType::Poison, DamageType::Fire, DamageType::Ice,
                                  DamageType::HardAttack, DamageType::SideHardAttack}));
}

TEST_F(BuiltInSettingsTest, TheIslandsMineAndLotteryCanBePlayed) {
    const GameSettings::MineMiniGameSettings& mines = settings->GetMineMiniGameSettings();
    const GameSettings::MineMiniGameSettingsData* mine =
        mines.GetMiniGameSettings(mines.DefaultMinigameId());
    ASSERT_NE(mine, nullptr);
    EXPECT_NE(mine->GetRandomSpecialContentChest(MineSpecialContentType::Chest, 1), nullptr);
    EXPECT_NE(mine->GetDistanceReward(10), nullptr);
    EXPECT_GT(mines.GetCellHealth(MineCellType::Stone), 0);
    const auto placement = mine->CellResourceGroupPlacement();
    // Each resource group of the mine must appear by name in the placement. The check runs in this
    // direction only: a placement entry without a group of that name is not looked for.
    for (const auto& group : mine->CellResourceGroups()) {
        EXPECT_TRUE(
            std::any_of(placement.Groups().begin(), placement.Groups().end(),
                        [&group](const auto& entry) { return entry.Name() == group.Name(); }))
            << group.Name();
    }
    // A tool the player runs out of is sold on its not-enough screen for an ad or a ticket and
    // for coins, and shows its icon there.
    Runtime::ConsoleCapture console;
    for (ResourceType tool :
         {ResourceType::MineMiniGameToolPickaxe, ResourceType::MineMiniGameToolDrill,
          ResourceType::MineMiniGameToolDynamite}) {
        SCOPED_TRACE(Runtime::EnumName(tool));
        const std::vector<ResourceItemExchangeRate>* rates = mines.GetToolExhcangeRates(tool);
        ASSERT_NE(rates, nullptr);
        // One single rate must meet all the conditions of a search. For example, a rate that gives
        // tools for gold and another that costs coins but gives nothing do not together satisfy
        // the second search.
        EXPECT_TRUE(std::any_of(rates->begin(), rates->end(), [](const auto& rate) {
            return rate.IsByReward() && rate.ReceivedResourceCount() > 0;
        }));
        EXPECT_TRUE(std::any_of(rates->begin(), rates->end(), [](const auto& rate) {
            return !rate.IsByReward() && rate.Price().Type() == ResourceType::Money
                   && rate.Price().Value() > 0 && rate.ReceivedResourceCount() > 0;
        }));
        EXPECT_NE(settings->GetResourceIcon(tool), nullptr);
    }
    // The capture covers the three icon lookups, so an icon that is returned but logs a message
    // still fails.
    EXPECT_THAT(console.Messages(), ::testing::IsEmpty());
    // The event id is arbitrary, so a preset must be found without an entry for that particular
    // event.
    EXPECT_NE(settings->GetLotterySettings().GetLotteryRewardPreset("any event"), nullptr);
}

// The bear, the one animal form the island offers: its balance, its timer icon, the paws the hero
// wears as the bear, and the shorter cooldown until the first axe upgrade.
TEST_F(BuiltInSettingsTest, TheBearFormHasItsBalanceIconAndPaws) {
    const PlayerAnimalFormSettings& forms = settings->GetPlayerAnimalFormSettings();
    EXPECT_TRUE(forms.Enabled());
    const PlayerAnimalFormDescriptor* bear = forms.GetDescriptor(PlayerAnimalFormType::Bear);
    ASSERT_NE(bear, nullptr);
    // The bear's balance is pinned value by value. The float comparison allows for rounding, which
    // matters for a number such as 1.2 that has no exact binary form. Each boost has a multiplying
    // and an adding part, and both are fixed: 1.5 and 0 for damage, 1.5 and 50 for health.
    EXPECT_FLOAT_EQ(bear->Speed(), 6);
    EXPECT_FLOAT_EQ(bear->DamageBoost().ValueToMul(), 1.5f);
    EXPECT_FLOAT_EQ(bear->DamageBoost().ValueToAdd(), 0);
    EXPECT_FLOAT_EQ(bear->HealthBoost().ValueToMul(), 1.5f);
    EXPECT_FLOAT_EQ(bear->HealthBoost().ValueToAdd(), 50);
    EXPECT_FLOAT_EQ(bear->CollectorRadius(), 1.2f);
    EXPECT_FLOAT_EQ(bear->DamageToEmitters(), 2);
    EXPECT_FALSE(bear->UseMountSpeed());
    const SpriteReference* icon = forms.GetIcon(PlayerAnimalFormType::Bear);
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->Name().empty());
    // The bear's paws are an entry among the hero's weapons, found by this id, so the form depends
    // on the character settings as well as on its own section.
    EXPECT_NE(settings->GetPlayerCharacterSettings().GetWeaponDescriptor("animal_form"), nullptr);
    EXPECT_FLOAT_EQ(forms.StartCooldownTime(), 60);
    // The mission is checked twice: the setting must name it, and the island's list must contain
    // it. Renaming the mission means changing the data in both sections and the literals here.
    EXPECT_EQ(forms.StartCooldownTimeBeforeMission(), "Level_Upgrade_Axe");
    const GameSettings::MissionsList* level = settings->GetMissionsListFor("Level");
    ASSERT_TRUE(level != nullptr && level->Missions());
    EXPECT_THAT(*level->Missions(), ::testing::Contains("Level_Upgrade_Axe"));
}

}  // namespace
}  // namespace Game
