/*
 * Tests the value table against a recording save, authored settings and fake services. The fixture
 * installs these and creates the table without initialising it, so a test can place boosts first
 * and then call Initialize. Changes go in through upgrade levels, player experience, Boost or the
 * fake event controller, and come out as container values, as announcements collected by Record,
 * or as getter results. Two tests also destroy the table and count the handlers left on the events
 * it listened to.
 */
#include "world/gameplay_data.h"

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/play/game_manager_services.h"
#include "host/framework/loom_game_save_data.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/purchases_area.h"
#include "save/save_test_support.h"
#include "world/gameplay_data_services.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// Authored rows of our own: tools, the hero's health and attack, a bag, worker power, two
// capacity rows and one premium boost; player level 2 adds 5 health and 1 attack per level.
constexpr const char* kSettings = R"({
    "_upgradeSettings": {"_upgradeEconomyDescriptors": [
        {"_upgradeType": "Axe", "_initialLevel": 1, "_values": [1, 2, 3]},
        {"_upgradeType": "PlayerHealth", "_initialLevel": 1, "_values": [100, 120, 140]},
        {"_upgradeType": "PlayerAttackPower", "_initialLevel": 1, "_values": [10, 12]},
        {"_upgradeType": "PlayerBagCapacity", "_initialLevel": 1, "_values": [20, 30]},
        {"_upgradeType": "WorkerPower", "_values": [4, 6]},
        {"_upgradeType": "StoneWorkerPower", "_initialLevel": 1, "_values": [7, 9]},
        {"_upgradeType": "WoodFactoryCapacity", "_initialLevel": 1, "_values": [50, 80]}]},
    "_playerCharacterSettings": {"_levelBoostSet": {
        "_levelSequence": [{"_healthBonus": 5, "_damageBonus": 1, "_xp": 10}],
        "_finalLevelSequence": {"_healthBonus": 5, "_damageBonus": 1, "_xp": 10}}},
    "_resourceFactoryAndMineSettings": {
        "_capacityUpgradeDescriptors": [
            {"_resourceType": "Wood", "_upgradeType": "WoodFactoryCapacity", "_statType": "None"},
            {"_resourceType": "Stone", "_upgradeType": "WoodFactoryCapacity",
             "_statType": "PlayerStorageBonus"}],
        "_factoryEventPremiumBoosts": [
            {"_resourceType": "ValentineKey", "_activeFromLevel": 2, "_bonusValue": 5}]}
})";

// Exposes its event as a public member, so a test can raise a pass level directly and count the
// handlers still attached.
class FakeEvent final : public IPremiumGameEvent {
public:
    Runtime::Event<int>& PremiumUpgraded() override { return upgraded; }

    Runtime::Event<int> upgraded;
};

// A live-events controller whose answers are plain fields. Setting a field notifies nobody, so a
// test has to raise one of the inherited events afterwards for the table to look again.
class FakeController final : public IGameEventsController {
public:
    void Dispose() override {}

    void TryReleaseChallengeMissions() override {}

    void UpdateEvents() override {}

    IPremiumGameEvent* ActiveEvent() override { return active; }

    int GetActiveEventPremiumLevel() const override { return premiumLevel; }

    IPremiumGameEvent* active = nullptr;
    // Below any real level: -1 stands for a pass that has not been bought.
    int premiumLevel = -1;
};

// Boosts by stat as (multiplier, bonus), the per-stat recalculation events, the controller.
class FakeServices final : public GameplayDataServices {
public:
    float ApplyBoostStats(StatType stat, float value, float decrement) override {
        // A stat with no entry is inserted as {0, 0}, which yields value - decrement, the same
        // answer as the base class.
        auto [multiplier, bonus] = boosts[stat];
        return (1 + multiplier) * (value + bonus) - decrement;
    }

    Runtime::ScopedSubscription
    SubscribeBoostRecalculationEvent(StatType stat, std::function<void()> callback) override {
        // The subscription creates the stat's event when it is missing, so the map ends up with an
        // entry for every stat that was subscribed to. Map nodes do not move, so earlier events
        // stay in place as stats are added.
        return recalculated[stat].Subscribe(std::move(callback));
    }

    void RecalculateBoosts() override { calls.push_back("RecalculateBoosts"); }

    void ValidateSave() override { calls.push_back("ValidateSave"); }

    void InitializeUpgradeController() override { calls.push_back("InitializeUpgradeController"); }

    IGameEventsController* GameEventsController() override { return controller; }

    // Changes a stat's boosts and raises its recalculation, as the save does.
    void Boost(StatType stat, float multiplier, float bonus) {
        // The new boost is stored before the event is raised because the handlers recompute from
        // it within the call.
        boosts[stat] = {multiplier, bonus};
        recalculated[stat].Raise();
    }

    std::map<StatType, std::pair<float, float>> boosts;
    std::map<StatType, Runtime::Event<>> recalculated;
    // Records the order of the start-up steps, which the first test compares as a whole.
    std::vector<std::string> calls;
    IGameEventsController* controller = nullptr;
};

class GameplayDataTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    // The save is read only after its provider is installed. The table is added last and left
    // uninitialised, which lets each test choose its boosts and the moment of Initialize.
    GameplayDataTest() {
        Testing::InstallSettings(kSettings);
        GameSaveServices::SetCurrent(_saveServices);
        GameplayDataServices::SetCurrent(services);
        Testing::InstallSaveProvider(_provider);
        save = _provider->Data();
        data = Engine::SceneObject::Create("GameplayData")->AddComponent<GameplayData>();
    }

    ~GameplayDataTest() override {
        Restart();
        // Registration is global, so it is cleared here; otherwise the next user would get this
        // test's services instead of the base answers.
        GameplayDataServices::SetCurrent(nullptr);
        GameSaveServices::SetCurrent(nullptr);
    }

    // The empty default id addresses upgrades that have no owner; passing an id such as "Stone"
    // reaches that owner's own level.
    UpgradeLevelContainer& Level(UpgradeType type, const std::string& id = "") {
        return SaveArea<PurchasesArea>(save)->GetUpgradeLevelContainer(id, type);
    }

    // Subscribes a recorder of the values the container announces.
    std::shared_ptr<std::vector<float>> Record(BaseValueContainer& container) {
        // The handler holds its own share of the vector, so the list stays valid for as long as
        // either the test or the subscription needs it.
        auto values = std::make_shared<std::vector<float>>();
        _recorders.push_back(
            container.SubscribeOnChanged([values](float value) { values->push_back(value); }));
        values->clear();  // the call made on subscribing
        return values;
    }

    std::shared_ptr<Testing::RecordingServices> _saveServices =
        std::make_shared<Testing::RecordingServices>();
    std::shared_ptr<FakeServices> services = std::make_shared<FakeServices>();
    std::shared_ptr<Testing::RecordingProvider> _provider =
        std::make_shared<Testing::RecordingProvider>();
    std::shared_ptr<GameSaveData> save;
    Engine::Ref<GameplayData> data;
    // The recorders listen until the test ends.
    std::vector<Runtime::ScopedSubscription> _recorders;
};

TEST_F(GameplayDataTest, NothingIsComputedBeforeInitialize) {
    EXPECT_EQ(data->Axe().Value(), 0);
    EXPECT_EQ(data->Drop().Value(), 0);
    data->Initialize();
    // The exact list also proves that each step ran once.
    EXPECT_THAT(services->calls,
                ElementsAre("RecalculateBoosts", "ValidateSave", "InitializeUpgradeController"));
    EXPECT_EQ(data->Axe().Value(), 1);          // saved level index 0: the value of level 1
    // Both start at 1 and differ in the decrement: Drop is (1 + 0) x (1 + 0) - 0 = 1, DodgeChance
    // is the same less 1, which is 0.
    EXPECT_EQ(data->Drop().Value(), 1);         // a multiplier without boosts
    EXPECT_EQ(data->DodgeChance().Value(), 0);  // a chance without boosts
    EXPECT_EQ(data->KtulhuCoinDropChance().Value(), 0);
    EXPECT_EQ(data->Pickaxe().Value(), 0);  // no descriptor: locked at -1, level 0 reads 0
    EXPECT_EQ(data->PlayerBag().Value(), 20);
    EXPECT_EQ(&GameplayData::Instance()->Axe(), &data->Axe());
}

TEST_F(GameplayDataTest, ContainersFollowLevelsBoostsAndPlayerLevel) {
    // Written straight into the map without raising an event, because the Initialize that follows
    // reads it anyway.
    services->boosts[StatType::DodgeChance] = {0.5f, 0.2f};
    data->Initialize();
    EXPECT_FLOAT_EQ(data->DodgeChance().Value(), 1.5f * 1.2f - 1);

    auto axe = Record(data->Axe());
    // The level index counts from 0, so index 2 picks the third authored value, 3.
    Level(UpgradeType::Axe).SetLevelIndex(2);
    EXPECT_THAT(*axe, ElementsAre(3));  // in the same call
    Level(UpgradeType::Axe).SetLevelIndex(2);
    EXPECT_THAT(*axe, ElementsAre(3));  // the same level raises nothing

    auto bag = Record(data->PlayerBag());
    services->Boost(StatType::PlayerBagBonus, 1, 5);
    EXPECT_THAT(*bag, ElementsAre(50));  // (1 + 1) x (20 + 5)

    // Health: level 1 of the upgrade (100) plus 5 at player level 1; never below 100.
    EXPECT_EQ(data->Health().Value(), 105);
    // The attack value of 10 plus 1 for player level 1.
    EXPECT_EQ(data->AttackPower().Value(), 11);
    auto health = Record(data->Health());
    SaveArea<ExperienceArea>(save)->SetPlayerXP(5);  // XP within level 1 recomputes nothing
    EXPECT_THAT(*health, ElementsAre());
    // The authored step to level 2 costs 10 XP. Health becomes 100 + 2 x 5 = 110 and attack 10 + 2
    // x 1 = 12.
    SaveArea<ExperienceArea>(save)->SetPlayerXP(10);  // level 2
    EXPECT_THAT(*health, ElementsAre(110));
    EXPECT_EQ(data->AttackPower().Value(), 12);
    // Index -1 is the locked state. Health keeps 100 as its base and still adds the 10 from player
    // level 2.
    Level(UpgradeType::PlayerHealth).SetLevelIndex(-1);
    EXPECT_EQ(data->Health().Value(), 110);  // the level-1 value is the floor
}

TEST_F(GameplayDataTest, InitializingTwiceKeepsOneSubscriptionEach) {
    data->Initialize();
    auto bag = Record(data->PlayerBag());
    auto axe = Record(data->Axe());
    // The recorders were attached before this second run, so they see what it announces: each
    // value once, although neither has changed.
    data->Initialize();
    EXPECT_THAT(*bag, ElementsAre(20));
    EXPECT_THAT(*axe, ElementsAre(1));
    bag->clear();
    axe->clear();
    services->Boost(StatType::PlayerBagBonus, 0, 10);
    Level(UpgradeType::Axe).SetLevelIndex(1);
    // A single 30, from (1 + 0) x (20 + 10). A doubled subscription would show up in the handler
    // count below even if the value itself were right.
    EXPECT_THAT(*bag, ElementsAre(30));
    EXPECT_THAT(*axe, ElementsAre(2));
    EXPECT_EQ(services->recalculated[StatType::PlayerBagBonus].Count(), 1u);
}

TEST_F(GameplayDataTest, OwnersAndCapacitiesGetContainersOnDemand) {
    data->Initialize();
    UpgradeValueContainer& mine = data->GetUpgradeValue("Stone", UpgradeType::WorkerPower);
    // Joined as text, the two keys would both read "StoneWorkerPower"; keeping them as a pair is
    // what separates them.
    UpgradeValueContainer& players = data->GetUpgradeValue("", UpgradeType::StoneWorkerPower);
    EXPECT_NE(&mine, &players);  // "Stone" + WorkerPower is not "" + StoneWorkerPower
    EXPECT_EQ(&data->GetUpgradeValue("Stone", UpgradeType::WorkerPower), &mine);
    EXPECT_EQ(mine.Value(), 4);
    EXPECT_EQ(players.Value(), 7);
    // Only the level owned by "Stone" changes, and the container made on demand follows it from 4
    // to 6 without another Initialize of the table.
    Level(UpgradeType::WorkerPower, "Stone").SetLevelIndex(1);
    EXPECT_EQ(mine.Value(), 6);

    EXPECT_EQ(data->GetCapacityValue(ResourceType::Fruit), nullptr);
    BaseValueContainer* wood = data->GetCapacityValue(ResourceType::Wood);
    ASSERT_NE(wood, nullptr);
    EXPECT_EQ(wood->Value(), 50);
    // No recalculation is raised here. The Stone container does not exist yet and reads the boost
    // when it is created: (1 + 1) x 50 = 100.
    services->boosts[StatType::PlayerStorageBonus] = {1, 0};
    BaseValueContainer* stone = data->GetCapacityValue(ResourceType::Stone);
    EXPECT_EQ(stone->Value(), 100);  // boosted by its stat
    EXPECT_EQ(data->GetCapacityValue(ResourceType::Wood), wood);
    // Asking again with None returns the container made for PlayerStorageBonus, since only the
    // upgrade type is the key.
    EXPECT_EQ(&data->GetSrorageUpgradeValue(UpgradeType::WoodFactoryCapacity,
                                            StatType::PlayerStorageBonus),
              &data->GetSrorageUpgradeValue(UpgradeType::WoodFactoryCapacity, StatType::None));
}

// Hostile boosts (remote values, say) give whole bonuses at the ends of the range, never an
// undefined conversion.
TEST_F(GameplayDataTest, HostileBoostsGiveSaturatedBonuses) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    const std::pair<float, int> cases[] = {{std::numeric_limits<float>::quiet_NaN(), 0},
                                           {kInf, kMax},
                                           {-kInf, kMin},
                                           {1e30f, kMax},
                                           {-1e30f, kMin}};
    for (const auto& [boost, bonus] : cases) {
        SCOPED_TRACE(boost);
        // With a multiplier of 0 and a starting value of 0, the row's value is the hostile number
        // itself, so the conversion to int meets it unchanged.
        services->boosts[StatType::WoodBonus] = {0, boost};
        // The boost was changed without an event, so each pass initialises again to recompute the
        // row.
        data->Initialize();
        EXPECT_EQ(data->GetEmitterResourceCollectBonus(ResourceType::Wood), bonus);
    }
}

TEST_F(GameplayDataTest, TheLookupTable) {
    // Each pair is (multiplier, bonus). The rows behind the first three start at 0, 1 and 1,
    // giving raw values of 2.9, 1.4 and 4 before their getters shape them.
    services->boosts[StatType::WoodBonus] = {0, 2.9f};
    services->boosts[StatType::GrapesBonus] = {0, 0.4f};
    services->boosts[StatType::CottonBonus] = {0, 3};
    // Water becomes (1 + 1) x 1 = 2, so its time factor is 1 / 2. Energy becomes 0.5 x 1 = 0.5,
    // which is raised to 1 before dividing.
    services->boosts[StatType::WaterWellBonus] = {1, 0};
    services->boosts[StatType::EnergyFactoryBonus] = {-0.5f, 0};
    services->boosts[StatType::AxeAttackBonus] = {0.25f, 0};
    data->Initialize();

    struct Case {
        const char* name;
        float actual;
        float expected;
    };

    // Whole bonuses are cast to float so that one table holds the results of all the getters.
    const Case cases[] = {
        {"collect bonus truncated", float(data->GetEmitterResourceCollectBonus(ResourceType::Wood)),
         2},
        {"collect bonus without a row",
         float(data->GetEmitterResourceCollectBonus(ResourceType::Gold)), 0},
        {"bed bonus without boosts", float(data->GetBedResourceCollectBonus(ResourceType::Corn)),
         0},
        {"factory bonus without a row", float(data->GetFactoryProduceBonus(ResourceType::Wood)), 0},
        {"grow share", data->GetGrowBonusValue(ResourceType::Grape), 0.4f},
        {"grow share clamped to 1", data->GetGrowBonusValue(ResourceType::Cotton), 1},
        {"grow without a row", data->GetGrowBonusValue(ResourceType::Wood), 0},
        {"produce time halved", data->GetResourceProduceTimeDeduceMultyplier(ResourceType::Water),
         0.5f},
        {"produce time never above 1",
         data->GetResourceProduceTimeDeduceMultyplier(ResourceType::Energy), 1},
        {"produce time without a row",
         data->GetResourceProduceTimeDeduceMultyplier(ResourceType::Wood), 1},
        {"hammer shares the axe's stat", data->GetAttackPowerBonus(WeaponType::Hammer), 1.25f},
        {"sword without boosts", data->GetAttackPowerBonus(WeaponType::Sword), 1},
        {"the default weapon", data->GetAttackPowerBonus(WeaponType::Default), 1},
    };
    for (const Case& c : cases) {
        // The tolerant comparison matters for the grow share, since 1.4f - 1 is not exactly 0.4f.
        // The name tells which case failed, as they all share this line.
        EXPECT_FLOAT_EQ(c.actual, c.expected) << c.name;
    }
}

TEST_F(GameplayDataTest, APremiumBoostWaitsForThePassAndItsLevel) {
    data->Initialize();
    EXPECT_EQ(data->GetFactoryProduceBonus(ResourceType::ValentineKey), 0);  // no controller
    EXPECT_EQ(data->GetFactoryProduceBonus(ResourceType::Sakura25KeyEvent), 0);

    FakeController controller;
    FakeEvent event;
    services->controller = &controller;
    // The controller arrives after Initialize, so the premium row has to pick it up from this
    // event.
    services->GameEventsControllerChanged().Raise(&controller);
    EXPECT_EQ(data->GetFactoryProduceBonus(ResourceType::ValentineKey), 0);  // no event runs

    controller.active = &event;
    controller.premiumLevel = 1;
    // The row now finds the running event, but its pass is at level 1 and the authored boost
    // begins at 2, so the bonus stays 0.
    controller.EventStarted.Raise(controller, "valentine");
    EXPECT_EQ(data->GetFactoryProduceBonus(ResourceType::ValentineKey), 0);  // below level 2
    // The level comes from the event's argument: the controller's field still says 1, yet the
    // bonus becomes the authored 5.
    event.upgraded.Raise(2);
    EXPECT_EQ(data->GetFactoryProduceBonus(ResourceType::ValentineKey), 5);
    controller.premiumLevel = -1;  // the pass not bought
    // The purchase event makes the row read the controller's level again, and -1 takes the bonus
    // away.
    controller.PremiumPurchased.Raise();
    EXPECT_EQ(data->GetFactoryProduceBonus(ResourceType::ValentineKey), 0);
    EXPECT_EQ(data->GetFactoryProduceBonus(ResourceType::Sakura25KeyEvent), 0);  // no descriptor

    Engine::Object::Destroy(data->SceneObject().Get());
    // Destruction completes when the frame is stepped, so the handler counts are checked only
    // after this.
    StepFrame();
    EXPECT_EQ(event.upgraded.Count(), 0u);
    EXPECT_EQ(controller.PremiumPurchased.Count(), 0u);
}

TEST_F(GameplayDataTest, ADestroyedTableLeavesNoHandlerBehind) {
    data->Initialize();
    auto axe = Record(data->Axe());
    Engine::Object::Destroy(data->SceneObject().Get());
    StepFrame();
    // The next three calls move an upgrade level, the player's experience and a boost, the three
    // sources the containers followed while the table lived.
    Level(UpgradeType::Axe).SetLevelIndex(2);
    SaveArea<ExperienceArea>(save)->SetPlayerXP(30);
    services->Boost(StatType::PlayerBagBonus, 1, 1);
    EXPECT_THAT(*axe, ElementsAre());
    // Subscribing created an entry for each stat, so this loop covers every boost the table ever
    // listened to, not just the one raised above.
    for (auto& [stat, event] : services->recalculated) {
        EXPECT_EQ(event.Count(), 0u) << Runtime::EnumName(stat);
    }
    EXPECT_EQ(SaveArea<ExperienceArea>(save)->PlayerXPUpdated.Count(), 0u);
}

}  // namespace
}  // namespace Game
