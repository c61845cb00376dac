/*
 * Tests the path from a reward bundle's JSON through products to the save, and the reporting of
 * products that fail. The fixture installs small settings, a recording save provider and a
 * recording reward service, so a test can compare what was granted with what was reported.
 * Conversion tests look at product kinds and their order, and giving tests use either real
 * products against the save or recording products that write to a shared log. A level with a hero
 * is loaded only where the default anchor matters.
 */
#include "store/rewards/reward_utils.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/behaviour.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/json_codec.h"
#include "resources/rewards.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/equipment_area.h"
#include "save/lottery_and_medals_area.h"
#include "save/pass_seasons.h"
#include "save/pass_seasons_area.h"
#include "save/pets_and_backpacks_area.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "store/rewards/product.h"
#include "store/rewards/product_view.h"
#include "store/rewards/products.h"
#include "store/rewards/products_helper.h"
#include "store/rewards/reward_services.h"
#include "world/location.h"
#include "world/location_setup_services.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// Every id below except "unknown_*" is known: a chest of 5 wood, a medal, a backpack, a locked
// pet and a battle pass. Blueprints come from the price pages, which these settings have none of.
constexpr const char* kSettings = R"({
    "_rewardChestsSettings": {"_chests": [{"_id": "island_chest", "_slots": [
        {"_elements": [{"_resource": "Wood", "_amount": {"Min": 5, "Max": 5}, "_round": 0}]}]}]},
    "_medalsSettings": {"_medalDescriptors": [
        {"_id": "star", "_gradeDescriptors": [{"_nameKey": "star_0"}]}]},
    "_backpackSettings": {"_backpacks": [{"_id": "Bag_Red", "_capacityBonus": 5}]},
    "_petSettings": {"_lockedPets": [{"_lockId": "lock_sleigh", "_type": "XmasSleigh"}]},
    "_battlePassSettings": {"_battlePasses": [{"_passID": "s1"}]}})";

// Registered in place of the base services, which would drop the reports, so that tests can read
// them back.
class RecordingRewardServices final : public RewardServices {
public:
    void TrackRewardError(const std::string& message, const std::string& error) override {
        // Message and error are joined by " | ", and the expectations below rely on that separator
        // to match both in one string.
        errors.push_back(message + " | " + error);
    }

    std::vector<std::string> errors;
};

// Writes "<name> <placement> <anchor's object or none>" when given; throws when asked to.
class RecordingProduct final : public IProduct {
public:
    // The log is held by reference, so it must outlive the product; the tests pass the fixture's
    // list. The base gets a null view, as giving never needs one here.
    RecordingProduct(std::string name, std::vector<std::string>& log, bool fails = false)
        : IProduct(nullptr)
        , _name(std::move(name))
        , _log(log)
        , _fails(fails) {}

    std::string_view KindName() const override { return _name; }

    std::string AnalyticsRepresentation() const override { return _name; }

    void Give(Engine::Transform* anchor, const std::string& placement, bool inGameSpawn) override {
        // Throws before writing to the log, so a failed product leaves no entry there.
        if (_fails) {
            throw std::runtime_error("broken " + _name);
        }
        _log.push_back(_name + " " + placement + " "
                       + (anchor == nullptr ? "none" : anchor->SceneObject()->Name())
                       + (inGameSpawn ? " spawn" : ""));
    }

private:
    std::string _name;
    std::vector<std::string>& _log;
    bool _fails;
};

// An empty behaviour is enough, since giving needs just the hero's transform.
class Hero final : public Engine::Behaviour {};

class HeroServices final : public LocationSetupServices {
public:
    Engine::Ref<Engine::Behaviour> CreatePlayerCharacter(PlayerCharacterType) override {
        return Engine::SceneObject::Create("Hero")->AddComponent<Hero>();
    }
};

class RewardUtilsTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    // The members are already built when this body runs. Settings and save services are registered
    // before the save is loaded, and the loaded provider is installed before the current-save
    // queries are registered.
    RewardUtilsTest() {
        Testing::InstallSettings(kSettings);
        GameSaveServices::SetCurrent(_services);
        _provider->LoadOrCreate();
        Testing::InstallSaveProvider(_provider);
        RegisterCurrentSaveQueries();
        RewardServices::SetCurrent(_rewardServices);
    }

    ~RewardUtilsTest() override {
        // The scene side is restarted while the services are still registered; only then are they
        // cleared, so that no later test sees this fixture's objects through the static
        // registrations.
        Restart();
        RewardServices::SetCurrent(nullptr);
        LocationSetupServices::SetCurrent(nullptr);
        GameSaveServices::SetCurrent(nullptr);
    }

    // Keys missing from the JSON leave their lists as a default bundle has them, so a test names
    // only the kinds it needs.
    static Rewards FromJson(const std::string& json) {
        Rewards rewards;
        Runtime::PopulateFromJsonText(json, rewards);
        return rewards;
    }

    static std::vector<std::string> Kinds(const ProductList& products) {
        std::vector<std::string> kinds;
        for (const auto& product : products) {
            // KindName returns a string_view, possibly into the product itself; the copy into a
            // string lets the result outlive the products.
            kinds.emplace_back(product->KindName());
        }
        return kinds;
    }

    // A level whose start made the hero.
    void LoadLevelWithHero() {
        // Must be registered before the scene loads, because the location gets its hero from these
        // services while starting.
        LocationSetupServices::SetCurrent(std::make_shared<HeroServices>());
        Engine::SceneManager::AddSceneToApplication("Level", [](Engine::Scene scene) {
            auto root = Engine::SceneObject::Create("Level", scene);
            // The object is switched off while the location is added, so the component first
            // becomes active with the object fully set up.
            root->SetActive(false);
            root->AddComponent<Location>();
            root->SetActive(true);
        });
        (void)Engine::SceneManager::LoadSceneAsync("Level");
        // Loading is asynchronous and progresses with the stepped frames; the location and its
        // hero are not expected before them.
        StepFrames(4);
        // A fatal assertion ends only this helper, not the calling test, and can be used here
        // because the helper returns void.
        ASSERT_TRUE(Location::Instance() && Location::Instance()->PlayerCharacter());
    }

    GameSaveData& Save() { return *_provider->Data(); }

    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
    std::shared_ptr<Testing::RecordingProvider> _provider =
        std::make_shared<Testing::RecordingProvider>();
    // Kept as the derived type so that tests can read the errors; the registry shares ownership of
    // the same object.
    std::shared_ptr<RecordingRewardServices> _rewardServices =
        std::make_shared<RecordingRewardServices>();
    // The log that recording products write to. It belongs to the fixture, so it outlives the
    // products a test creates.
    std::vector<std::string> _given;
};

// The bundle's lists listed backwards, so that only the conversion's order can sort them.
constexpr const char* kEveryKind = R"({
    "BattlePassPremium": [{"PassId": "s1", "PremiumType": 1}, {"PassId": "unknown_pass"}],
    "FarmPassPremium": [{"PassId": "farm"}, {"PassId": ""}],
    "Emblems": [{"Emblem": 3, "DataType": 1}, {"Emblem": -1}],
    "GameEventsPremium": [{"EventId": "fair", "PremiumTypes": [1]}],
    "Blueprints": [{"Id": "unknown_mill", "ResourceType": "Wood"}, {"Id": "unknown_blueprint"}],
    "Resources": [{"Type": "Money", "Value": 100}, {"Type": "Wood", "Value": 5}],
    "Pets": ["lock_sleigh", "unknown_pet"],
    "WardrobeItems": ["hat"],
    "Backpacks": ["Bag_Red", "unknown_bag"],
    "Equipments": [{"EquipmentID": "any_sword", "Rarity": 2, "Level": 3}],
    "BuildingSkins": ["roof"],
    "Medals": [{"_id": "star", "_level": 1}, {"_id": "unknown_medal", "_level": 1}],
    "Chests": ["island_chest", "unknown_chest"]})";

// The bundle has 22 entries and 10 become products. One drops out of each of the chests, medals,
// backpacks, pets, emblems, farm passes and battle passes, both blueprints do, and so do the
// single skin, outfit and event premium.
TEST_F(RewardUtilsTest, ABundleBecomesProductsInTheFixedOrderOfKindsWithoutUnknownIds) {
    const ProductList products = RewardUtils::GetRewardProducts(FromJson(kEveryKind));
    // Skins, outfits and event premiums drop out: their sections list no ids yet.
    EXPECT_THAT(Kinds(products),
                ElementsAre("ChestProduct", "MedalProduct", "EquipmentProduct", "BackpackProduct",
                            "PetProduct", "ResourceProduct", "ResourceProduct", "EmblemProduct",
                            "FarmPassPremiumProduct", "BattlePassPremiumProduct"));
    EXPECT_EQ(products[5]->AnalyticsRepresentation(), "Money:100");  // bundle order in a kind
    EXPECT_EQ(products[6]->AnalyticsRepresentation(), "Wood:5");
    // The cached views are shared; the chest's shows its id.
    EXPECT_EQ(products[0]->View()->Id, "island_chest");
    // Comparing shared pointers tests identity: the product must hold the very view the handler
    // returns, not an equal copy.
    EXPECT_EQ(products[5]->View(),
              ProductViewsHandler::Instance().GetProductView(ResourceType::Money, 0));

    // Pets are written after resources but must come out before them, and the unknown chest leaves
    // no gap or null entry.
    const Rewards mixed =
        FromJson(R"({"Resources": [{"Type": "Wood", "Value": 1}], "Chests": ["unknown_chest"],
                     "Pets": ["lock_sleigh"]})");
    EXPECT_THAT(Kinds(RewardUtils::GetRewardProducts(mixed)),
                ElementsAre("PetProduct", "ResourceProduct"));
}

// A reward of each kind a store sells becomes its product; an id the settings lack, none.
TEST_F(RewardUtilsTest, AStoresRewardOfEachKindBecomesItsProduct) {
    // An empty `made` stands for no product at all.
    struct Case {
        RewardType type;
        const char* id;
        const char* made;
    };

    for (const Case& c :
         {Case{RewardType::Outfit, "princess_dress_pink", "outfit:princess_dress_pink"},
          Case{RewardType::Item, "any_sword", "item:any_sword"},
          Case{RewardType::Bag, "Bag_Red", "bag:Bag_Red"}, Case{RewardType::Bag, "unknown_bag", ""},
          Case{RewardType::Chest, "unknown_chest", ""}}) {
        // Amount 1 and level 0 are fillers: neither appears in the text compared for these kinds.
        // The outfit and the sword are made although the settings above do not list them.
        const auto product = ProductsHelper::GetProduct(c.type, ResourceType::None, c.id, 1, 0);
        // A null product is mapped to the empty string so that both outcomes fit one comparison,
        // and the id names the failing case.
        EXPECT_EQ(product ? product->AnalyticsRepresentation() : std::string(), c.made) << c.id;
    }
}

// One bundle runs through real products on a freshly created save. The emblem comes before the
// battle pass in the conversion order, so the premium being granted also shows that the emblem's
// exception did not stop the loop.
TEST_F(RewardUtilsTest, GivingABundleGrantsEachKindToTheSaveAndReportsTheUnsupportedOnes) {
    const Rewards rewards = FromJson(R"({"Chests": ["island_chest"],
        "Resources": [{"Type": "Wood", "Value": 10}, {"Type": "Money", "Value": -50}],
        "Backpacks": ["Bag_Red"], "Equipments": [{"EquipmentID": "any_sword", "Level": 2}],
        "Medals": [{"_id": "star", "_level": 1}], "Pets": ["lock_sleigh"],
        "Emblems": [{"Emblem": 3}], "BattlePassPremium": [{"PassId": "s1", "PremiumType": 4}]})");
    const std::shared_ptr<PassSeasonsArea> seasons = CurrentSaveArea<PassSeasonsArea>();
    ASSERT_TRUE(seasons);
    // The premium can only be granted to a season the save stores, so the season is fetched before
    // giving; the same reference then shows the change.
    BattlePassSeason& season = seasons->GetBattlePassSeason("s1");
    RewardUtils::GiveReward(&rewards, "test_reward", nullptr, false);
    // Premium type 4 must mark the super premium track and leave the ordinary premium untouched.
    EXPECT_TRUE(season.IsSuperPremiumPurchased());
    EXPECT_FALSE(season.IsPremiumPurchased());
    EXPECT_EQ(AreaOf<ResourceStorageArea>(Save()).GetResourceForPlayer(ResourceType::Wood),
              15);  // chest 5 and 10
    EXPECT_EQ(AreaOf<ResourceStorageArea>(Save()).GetResourceForPlayer(ResourceType::Money),
              0);  // a negative amount adds 0
    EXPECT_TRUE(AreaOf<PetsAndBackpacksArea>(Save()).IsBackpackOwned("Bag_Red"));
    EXPECT_EQ(AreaOf<PetsAndBackpacksArea>(Save()).PlayerBackpackEarnSpace(),
              5);  // the backpack's places, added
    EXPECT_EQ(AreaOf<EquipmentArea>(Save()).GetInventory().size(), 1u);
    EXPECT_EQ(AreaOf<EquipmentArea>(Save()).GetInventory()[0]->StoredLevel(), 2);
    EXPECT_TRUE(AreaOf<PetsAndBackpacksArea>(Save()).IsPetUnlocked("lock_sleigh"));
    EXPECT_EQ(AreaOf<LotteryAndMedalsArea>(Save()).PendingMedals().size(), 1u);
    // A single matcher in ElementsAre demands exactly one report, so this also proves that no
    // other product in the bundle failed. Only the start is matched, as the exception text goes on
    // after its type name.
    EXPECT_THAT(_rewardServices->errors,
                ElementsAre(::testing::StartsWith("Failed to give product of type EmblemProduct. | "
                                                  "System.NotSupportedException")));
}

TEST_F(RewardUtilsTest, AFailingProductIsReportedAndTheOthersAreStillGiven) {
    // The null entry sits between real products to show that it is skipped without ending the loop
    // or being reported.
    const ProductList products = {std::make_shared<RecordingProduct>("First", _given), nullptr,
                                  std::make_shared<RecordingProduct>("Broken", _given, true),
                                  std::make_shared<RecordingProduct>("Third", _given)};
    RewardUtils::GiveReward(products, "card", nullptr, true);
    // No level is loaded, so the hero lookup gives no anchor and the products are still given,
    // with "none" in the log.
    EXPECT_THAT(_given, ElementsAre("First card none spawn", "Third card none spawn"));
    ASSERT_EQ(_rewardServices->errors.size(), 1u);
    // The reported type is the product's KindName, which for a recording product is its name.
    EXPECT_THAT(_rewardServices->errors[0],
                ::testing::StartsWith("Failed to give product of type Broken. | "));
    EXPECT_THAT(_rewardServices->errors[0], ::testing::HasSubstr("broken Broken"));
}

// The first call passes an anchor and must keep it; the second passes none after the level is
// loaded and must fall back to the hero. The same products are given twice, since giving does not
// use them up.
TEST_F(RewardUtilsTest, WithoutAnAnchorTheHeroOfTheLoadedLevelIsEveryProductsAnchor) {
    auto anchor = Engine::SceneObject::Create("Chest");
    const ProductList products = {std::make_shared<RecordingProduct>("A", _given),
                                  std::make_shared<RecordingProduct>("B", _given)};
    RewardUtils::GiveReward(products, "p", &anchor->Transform(), false);
    LoadLevelWithHero();
    RewardUtils::GiveReward(products, "p", nullptr, false);
    EXPECT_THAT(_given, ElementsAre("A p Chest", "B p Chest", "A p Hero", "B p Hero"));
}

TEST_F(RewardUtilsTest, AMissingOrEmptyBundleGivesAndReportsNothing) {
    // A plain nullptr selects the bundle overload, as a span cannot be made from it.
    RewardUtils::GiveReward(nullptr, "p", nullptr, false);
    const Rewards empty;
    RewardUtils::GiveReward(&empty, "p", nullptr, false);
    EXPECT_TRUE(_rewardServices->errors.empty());
    EXPECT_EQ(AreaOf<ResourceStorageArea>(Save()).GetResourceForPlayer(ResourceType::Wood), 0);
}

// Pins the saved form of a bundle: the key names, their order and a lossless round trip. Unknown
// ids survive it, because they are dropped during conversion to products and not while reading.
TEST_F(RewardUtilsTest, TheBundlesJsonWritesItsThirteenKeysInOrderAndReadsBackEqual) {
    const Rewards rewards = FromJson(kEveryKind);
    // ordered_json keeps the keys as they were written; the plain json type would sort them and
    // hide a wrong order.
    const nlohmann::ordered_json written =
        nlohmann::ordered_json::parse(Runtime::ToJsonText(rewards));
    std::vector<std::string> keys;
    for (const auto& item : written.items()) {
        keys.push_back(item.key());
    }
    EXPECT_THAT(keys,
                ElementsAre("Resources", "Equipments", "Backpacks", "WardrobeItems", "Chests",
                            "BuildingSkins", "Blueprints", "Pets", "Medals", "GameEventsPremium",
                            "Emblems", "FarmPassPremium", "BattlePassPremium"));
    EXPECT_EQ(FromJson(written.dump()), rewards);
    // Nine lists hold two entries and four hold one, so 18 + 4 = 22. Entries that become no
    // product are counted too.
    EXPECT_EQ(rewards.Count(), 22u);
}

}  // namespace
}  // namespace Game
