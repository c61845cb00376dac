/*
 * Runs the worker zone, its floating button and the type selection screen together, driven by
 * direct trigger callbacks, raised button clicks and stepped frames instead of real input. The
 * fixture builds a house, a zone that starts inactive, a player and inactive templates, and
 * registers a scene whose builder assembles the screen. A typical test enters the zone, taps the
 * button, works on the screen through the shared views and closes it. State is checked in three
 * places: the house's active kind, the looks of the items and the save areas. Frames must be
 * stepped after each opening or closing, because the screen animates before it accepts input or
 * goes away.
 */
#include "level/zones/worker_control_handler.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/buildings_component_types.h"
#include "buildings/buildings_services.h"
#include "host/app_host/app_host.h"
#include "level/zones/settlement_special_mine.h"
#include "level/zones/worker_type_selection_screen.h"
#include "level/zones/zones_test_support.h"
#include "platform/engine/component_types.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_component_types.h"
#include "production/resource_mine.h"
#include "production/resource_storage.h"
#include "production/special_resource_mine.h"
#include "save/current_save.h"
#include "save/production_area.h"
#include "save/settlement_worker_container.h"
#include "save/trade_port_area.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Kind = AIResourceCollectorType;
using State = WorkerTypeItem::State;

// Seconds per frame. Ten steps make 0.5 s, enough for the screen's 0.3 s animation to finish and
// its final callback to run; the four steps after entering a zone make 0.2 s.
constexpr float kStep = 0.05f;

// Wood and stone grow on the island, iron ore does not; the current mission may ask for a kind.
class WorkerZoneServices final : public Testing::RecordingZoneServices {
public:
    // Everything but wood and stone falls through to iron ore, so the house's third kind and the
    // mine's kind share one resource.
    ResourceType CollectedResourceType(Kind kind) override {
        switch (kind) {
        case Kind::WoodCollector:
            return ResourceType::Wood;
        case Kind::StoneCollector:
            return ResourceType::Stone;
        default:
            return ResourceType::IronOre;
        }
    }

    // No emitter for iron ore is what keeps that kind off the screen's list until a mine provides
    // it; wood and stone have one each.
    int AvailableEmitterCount(ResourceType type) override {
        return type == ResourceType::IronOre ? 0 : 1;
    }

    std::optional<Kind> CurrentMissionWorkerKind() override { return missionKind; }

    // Empty by default, and an empty optional equals no kind, so no item is highlighted unless a
    // test sets this before the screen opens.
    std::optional<Kind> missionKind;
};

// Keeps the name of each object a hint points at, so a test can check both the target and how
// often a hint was asked for.
class HintServices final : public BuildingsServices {
public:
    void ShowClickTutorial(Engine::UI::RectTransform& target) override {
        hints.push_back(target.SceneObject()->Name());
    }

    std::vector<std::string> hints;
};

// A house supporting wood, stone and iron ore workers (wood by default) with its worker's zone,
// the button's and the items' factories, and the screen's scene.
class WorkerControlTest : public Testing::ZonesTest {
protected:
    WorkerControlTest() {
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        Engine::Physics::RegisterComponentTypes();
        RegisterBuildingsComponentTypes();
        Engine::ComponentTypes::Register<WorkerControlButton>();
        Engine::ComponentTypes::Register<WorkerTypeItem>();
        _host = Halden::AppHost::CreateDefault()->Build();
        EXPECT_TRUE(_host->RunAsync({}).IsCompletedSuccessfully());
        zones = std::make_shared<WorkerZoneServices>();
        zoneServices = zones;
        IslandZoneServices::SetCurrent(zones);
        hints = std::make_shared<HintServices>();
        BuildingsServices::SetCurrent(hints);
        Loomwork::UI::UIScreenLayout::SetScreenManager(
            std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        // The builder replaces `views` whenever it runs, so tests reach the latest screen's
        // buttons through that member.
        Engine::SceneManager::AddSceneToApplication(
            "WorkerTypeSelectionScreen", [this](Engine::Scene scene) { BuildScreen(scene); });
        AddFactories();

        auto object = Object("House");
        // Kept inactive until its id, kinds and spawn point are set, so that activating it at the
        // end starts the house with complete data and its default wood worker.
        object->SetActive(false);
        house = object->AddComponent<SettlementWorkersHandler>();
        house->SetEntityId(StaticId(*object, "house_1"));
        house->SetDefaultResourceCollector(Kind::WoodCollector);
        house->SetSupportedWorkerTypes(
            {Kind::WoodCollector, Kind::StoneCollector, Kind::IronOreCollector});
        auto spawnPoint = Object("SpawnPoint", object.Get());
        house->SetWorkerSpawnPoint(spawnPoint);
        object->SetActive(true);

        // The zone stays inactive here; EnterZone activates it after applying the test's setup.
        auto zone = Object("WorkerZone");
        zone->SetActive(false);
        handler = zone->AddComponent<WorkerControlHandler>();
        auto hero = Object("Hero");
        heroCollider = hero->AddComponent<Engine::SphereCollider>();
        // The collector sits on the same object as the collider that the tests hand to the trigger
        // callbacks, which is how the zone can tell who entered.
        hero->AddComponent<ResourceCollector>()->SetId("Player");
    }

    // Both are set through static setters, so they are cleared here to keep this fixture's objects
    // from serving a later test.
    ~WorkerControlTest() override {
        BuildingsServices::SetCurrent(nullptr);
        Loomwork::UI::UIScreenLayout::SetScreenManager(nullptr);
    }

    // The object is parented before T is added. Under an inactive root this leaves T on an object
    // that is inactive in the hierarchy, so its parts can still be set before it wakes.
    template <class T>
    static Engine::Ref<T> Element(const std::string& name, Engine::Transform& parent) {
        auto object = Object(name);
        object->Transform().SetParent(&parent);
        object->AddComponent<Engine::UI::RectTransform>();
        return object->AddComponent<T>();
    }

    void AddFactories() {
        auto templates = Object("Templates");
        // Inactive so that the templates themselves never act as live buttons or items.
        // WorkerTypeItem subscribes to its default button in Awake, so the parts have to be in
        // place before a product wakes.
        templates->SetActive(false);
        auto button = Element<WorkerControlButton>("WorkerButton", templates->Transform());
        button->SetParts(button->SceneObject()->AddComponent<Engine::UI::CanvasGroup>(),
                         button->SceneObject()->AddComponent<Engine::UI::Button>());
        button->SetIcons(Element<Engine::UI::Image>("Icon", button->Transform()),
                         Element<Engine::UI::Image>("Unemployed", button->Transform()));
        Object("Buttons")->AddComponent<WorkerControlButtonFactory>()->SetTemplate(button);

        auto item = Element<WorkerTypeItem>("Item", templates->Transform());
        // The two state icons are left unset; the item skips missing icons when it is initialized.
        WorkerTypeItem::Parts parts;
        parts.defaultStateButton = Element<Engine::UI::Button>("Default", item->Transform());
        parts.selectedStateButton = Element<Engine::UI::Button>("Selected", item->Transform());
        parts.highlight = Object("Highlight");
        parts.highlight->Transform().SetParent(&item->Transform());
        parts.normalDescription = Element<Engine::UI::UIText>("Count", item->Transform());
        parts.maxLimitDescription = Element<Engine::UI::UIText>("Full", item->Transform());
        item->SetParts(parts);
        Object("Items")->AddComponent<WorkerTypeItemFactory>()->SetTemplate(item);
    }

    void BuildScreen(Engine::Scene scene) {
        auto root = Engine::SceneObject::Create("WorkerTypeSelectionScreen", scene);
        // The screen subscribes to its close button in Awake, so the root stays inactive until
        // SetViews has run. Activating it earlier would leave the close button without effect.
        root->SetActive(false);
        root->AddComponent<Engine::UI::RectTransform>();
        root->AddComponent<Engine::UI::Canvas>();
        root->AddComponent<Engine::UI::CanvasGroup>();
        Engine::Transform& under = root->Transform();
        // Drops references to the previous screen's elements before the new ones are filled in.
        // The touch blocker stays empty, so here only the close button closes the screen.
        views = {};
        views.canvasGroup = Element<Engine::UI::CanvasGroup>("Panel", under);
        views.workerName = Element<UpgradePopupWorkerName>("Name", under);
        views.workerName->SetParts(Element<Engine::UI::Button>("Rename", under),
                                   Element<Engine::UI::InputField>("Field", under));
        views.itemsRoot = Object("ItemsRoot");
        views.itemsRoot->Transform().SetParent(&under);
        views.powerUpgradeElement = Element<UpgradeElement>("Power", under);
        views.capacityUpgradeElement = Element<UpgradeElement>("Capacity", under);
        views.closeButton = Element<Engine::UI::Button>("Close", under);
        auto screen = root->AddComponent<WorkerTypeSelectionScreen>();
        Loomwork::UI::UIScreenBase::Parts quiet;
        quiet.openedHaptic = Loomwork::HapticFeedbackType::None;
        quiet.muteOpenSfx = true;
        screen->SetParts(quiet);
        screen->SetViews(views);
        root->SetActive(true);
    }

    // Empty when no such screen is open, which the tests use to check that closing has finished.
    static Engine::Ref<WorkerTypeSelectionScreen> Screen() {
        return Loomwork::UI::UIScreenLayout::FindScreen<WorkerTypeSelectionScreen>();
    }

    // The house's worker zone, linked to the house unless asked otherwise, with the player in it.
    void EnterZone(WorkerControlHandler::Setup setup = {}, bool linked = true) {
        // The setup is applied before the zone is activated and entered, since the button and the
        // screen's upgrades depend on it.
        handler->SetUp(std::move(setup));
        if (linked) {
            handler->SetWorkersHandler(house.Get());
        }
        handler->SceneObject()->SetActive(true);
        // Calls the trigger callback directly, so no physics step or overlap is needed. The cast
        // reaches it through the listener interface.
        static_cast<Engine::TriggerListener&>(*handler).OnTriggerEnter(*heroCollider);
        StepFrames(4, kStep);
    }

    // Returns void because ASSERT_TRUE can only be used in a function without a return value. The
    // ten steps cover loading the screen and its opening animation, after which it accepts a
    // close.
    void OpenScreen(WorkerControlHandler::Setup setup = {}) {
        EnterZone(std::move(setup));
        ASSERT_TRUE(handler->Button());
        handler->Button()->ClickButton()->OnClick.Raise();
        StepFrames(10, kStep);
        ASSERT_TRUE(Screen());
    }

    // The states come in the order of the house's supported types, with locked kinds left out, so
    // index 0 is wood and index 1 is stone in these tests.
    std::vector<State> States() const {
        std::vector<State> states;
        for (const auto& item : Screen()->Items()) {
            states.push_back(item->ActiveState());
        }
        return states;
    }

    // The text has the form employed/vacancies, such as "1/3". An item without a vacancy hides
    // this text and does not rewrite it.
    std::string Count(std::size_t item) const {
        return Screen()->Items()[item]->Views().normalDescription->Text();
    }

    // The same object is the fixture's zoneServices and the current island services, so changing
    // it here is seen by the house and the items at once.
    std::shared_ptr<WorkerZoneServices> zones;
    std::shared_ptr<HintServices> hints;
    Engine::Ref<SettlementWorkersHandler> house;
    Engine::Ref<WorkerControlHandler> handler;
    Engine::Ref<Engine::SphereCollider> heroCollider;
    // Overwritten each time the screen's scene is built; read it only after opening the screen.
    WorkerTypeSelectionScreen::Views views;

private:
    // Held so that the host started in the constructor lives as long as the fixture.
    std::shared_ptr<Halden::IAppHost> _host;
};

TEST_F(WorkerControlTest,
       TheButtonShowsTheWorkersResourceOnlyForALinkedHouseAndComesBackAfterTheScreen) {
    EnterZone({}, false);
    EXPECT_FALSE(handler->Button());  // no house, no button
    // Leaving first makes the next entry a new one, this time with the house linked.
    static_cast<Engine::TriggerListener&>(*handler).OnTriggerExit(*heroCollider);

    OpenScreen();
    // The tap takes the button away while the screen is open.
    EXPECT_FALSE(handler->Button());
    views.closeButton->OnClick.Raise();
    // Closing only starts here; the screen goes away and reports back after its closing animation,
    // and the handler then shows the button again because the player is still inside.
    StepFrames(10, kStep);
    EXPECT_FALSE(Screen());
    ASSERT_TRUE(handler->Button());
    EXPECT_TRUE(handler->Button()->Icon()->SceneObject()->ActiveSelf());
    EXPECT_FALSE(handler->Button()->UnemployedIcon()->SceneObject()->ActiveSelf());

    // Leaving with the screen open keeps the screen; closing it then brings no button.
    handler->Button()->ClickButton()->OnClick.Raise();
    StepFrames(10, kStep);
    static_cast<Engine::TriggerListener&>(*handler).OnTriggerExit(*heroCollider);
    ASSERT_TRUE(Screen());
    views.closeButton->OnClick.Raise();
    StepFrames(10, kStep);
    EXPECT_FALSE(handler->Button());
}

TEST_F(WorkerControlTest, TheScreenListsTheUnlockedKindsAndATapSwitchesTheWorker) {
    // The name is saved before opening because the screen reads it for the house's id while
    // loading.
    SaveArea<TradePortArea>(save)->SetWorkerName(house->HouseId(), "Bob");
    OpenScreen();
    EXPECT_EQ(views.workerName->InputField()->Text(), "Bob");
    ASSERT_EQ(Screen()->Items().size(), 2u);  // iron ore does not grow here
    EXPECT_EQ(Screen()->Items()[0]->Kind(), Kind::WoodCollector);
    EXPECT_THAT(States(), ElementsAre(State::Selected, State::Default));
    // The house employs its default wood worker, which fills one of three wood vacancies; nobody
    // works stone yet.
    EXPECT_EQ(Count(0), "1/3");
    EXPECT_EQ(Count(1), "0/3");

    // The selected look has no tap; the default one switches and refreshes every item.
    Screen()->Items()[0]->Views().selectedStateButton->OnClick.Raise();
    EXPECT_EQ(house->ActiveResourceCollectorType(), Kind::WoodCollector);
    // The tap switches the house and then updates every live item. Wood goes from Selected to
    // Default and stone from Default to Selected, so both states change and both counts are
    // rewritten: wood drops from 1 to 0, stone rises from 0 to 1.
    Screen()->Items()[1]->Views().defaultStateButton->OnClick.Raise();
    EXPECT_EQ(house->ActiveResourceCollectorType(), Kind::StoneCollector);
    EXPECT_THAT(States(), ElementsAre(State::Default, State::Selected));
    EXPECT_EQ(Count(0), "0/3");
    EXPECT_EQ(Count(1), "1/3");
    EXPECT_TRUE(Screen()->Items()[0]->Views().defaultStateButton->SceneObject()->ActiveSelf());
    EXPECT_FALSE(Screen()->Items()[0]->Views().selectedStateButton->SceneObject()->ActiveSelf());

    // A kind without a vacancy cannot be chosen and says so.
    for (int i = 0; i < 3; ++i) {
        // Wood stands at 0 of 3 after the switch, so three added workers fill every vacancy.
        house->Container()->AddSettlementWorker(Kind::WoodCollector);
    }
    // Changing the container does not notify the open screen, and wood's state would stay Default
    // anyway. Reopening builds the items anew, which evaluates the vacancies again.
    views.closeButton->OnClick.Raise();
    StepFrames(10, kStep);
    handler->Button()->ClickButton()->OnClick.Raise();
    StepFrames(10, kStep);
    const auto& wood = Screen()->Items()[0];
    EXPECT_FALSE(wood->Views().normalDescription->SceneObject()->ActiveSelf());
    EXPECT_TRUE(wood->Views().maxLimitDescription->SceneObject()->ActiveSelf());
    // The default button is still shown for a full kind, so the tap arrives, but the item ignores
    // it and the house keeps its stone worker.
    wood->Views().defaultStateButton->OnClick.Raise();
    EXPECT_EQ(house->ActiveResourceCollectorType(), Kind::StoneCollector);
}

TEST_F(WorkerControlTest, TheMissionsKindIsHighlightedWithAHintOncePerSave) {
    // Has to be set before the screen opens, because the items ask for the mission's kind when
    // they are initialized.
    zones->missionKind = Kind::StoneCollector;
    OpenScreen();
    EXPECT_THAT(States(), ElementsAre(State::Selected, State::Highlighted));
    EXPECT_TRUE(Screen()->Items()[1]->Views().highlight->ActiveSelf());
    // The hint points at the item itself, whose object carries the template's name. The save is
    // marked as soon as the hint is shown, without waiting for a tap.
    EXPECT_THAT(hints->hints, ElementsAre("Item"));
    EXPECT_TRUE(SaveArea<TradePortArea>(save)->IsWorkerSetupTutorialShowed());

    views.closeButton->OnClick.Raise();
    StepFrames(10, kStep);
    // The second opening highlights stone again, since the mission still asks for it, but the
    // saved mark stops a second hint.
    handler->Button()->ClickButton()->OnClick.Raise();
    StepFrames(10, kStep);
    EXPECT_THAT(States(), ElementsAre(State::Selected, State::Highlighted));
    EXPECT_EQ(hints->hints.size(), 1u);
}

TEST_F(WorkerControlTest, TheUpgradeElementsFollowTheDefaultExcludedAndCustomTypes) {
    struct Case {
        const char* name;
        WorkerControlHandler::Setup setup;
        UpgradeType power;
        UpgradeType capacity;
    };

    WorkerControlHandler::Setup excluded;
    excluded.excludeUpgrades = {UpgradeType::DedicatedWorkerPower,
                                UpgradeType::DedicatedWorkerBagCapacity};
    // The default power type is excluded, yet a custom type alone is enough to show the power
    // element, so Axe is expected there while capacity keeps its default.
    WorkerControlHandler::Setup custom;
    custom.customWorkerPowerUpgrade = UpgradeType::Axe;
    custom.excludeUpgrades = {UpgradeType::DedicatedWorkerPower};
    const std::vector<Case> cases = {
        {"the default types",
         {},
         UpgradeType::DedicatedWorkerPower,
         UpgradeType::DedicatedWorkerBagCapacity},
        {"both excluded", excluded, UpgradeType::None, UpgradeType::None},
        {"a custom power type in place of an excluded one", custom, UpgradeType::Axe,
         UpgradeType::DedicatedWorkerBagCapacity},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenScreen(c.setup);
        for (const auto& [element, type] : {std::pair{views.powerUpgradeElement, c.power},
                                            std::pair{views.capacityUpgradeElement, c.capacity}}) {
            EXPECT_EQ(element->SceneObject()->ActiveSelf(), type != UpgradeType::None);
            if (type != UpgradeType::None) {
                EXPECT_EQ(element->UpgradeType(), type);
                // An upgrade bought here belongs to the house, so the element must carry the
                // house's id.
                EXPECT_EQ(element->Id(), house->HouseId());
            }
        }
        views.closeButton->OnClick.Raise();
        StepFrames(10, kStep);
        // Leaving and deactivating the zone lets the next case enter it afresh with its own setup.
        static_cast<Engine::TriggerListener&>(*handler).OnTriggerExit(*heroCollider);
        handler->SceneObject()->SetActive(false);
    }
}

// A special mine's worker zone answers to the house that runs the mine: it shows the house's
// button only while the house's worker kind is the mine's, and the screen opened from it switches
// the house away from the mine, after which the zone shows nothing.
TEST_F(WorkerControlTest, AMinesZoneShowsTheButtonOfTheHouseThatRunsTheMine) {
    auto object = Object("IronMine");
    // Inactive while the storage, unlocker and mine are wired together, so that the mine wakes
    // with all its parts set.
    object->SetActive(false);
    auto storageObject = Object("IronMineStorage", object.Get());
    auto storageId = storageObject->AddComponent<EntityId>();
    storageId->SetId("IronMineStorage");
    auto storage = storageObject->AddComponent<ResourceStorage>();
    storage->SetEntityId(storageId);
    auto resourceMine = object->AddComponent<ResourceMine>();
    resourceMine->SetResourceType(ResourceType::IronOre);
    resourceMine->SetStorage(storage);
    auto unlocker = Object("Unlocker", object.Get())->AddComponent<Testing::TestPurchaseReceiver>();
    unlocker->full = true;
    auto mine = object->AddComponent<SpecialResourceMine>();
    mine->SetParts({.activeRoot = Object("Working", object.Get()),
                    .entityId = StaticId(*object, "iron_mine_1"),
                    .resourceMine = resourceMine,
                    .unlocker = unlocker,
                    .collectorType = Kind::IronOreCollector});
    // The handler sits below the mine's object, which is enough for the house to reach it: linking
    // covers handlers on that object and its descendants.
    auto zone = Object("MineZone", object.Get());
    auto mineHandler = zone->AddComponent<WorkerControlHandler>();
    object->SetActive(true);
    // The mine must be listed with the zone services before the house is switched to iron ore, as
    // the house runs that kind through the mine.
    zones->mines.push_back(std::make_shared<SettlementSpecialMine>(mine));
    auto& mineZone = static_cast<Engine::TriggerListener&>(*mineHandler);

    mineZone.OnTriggerEnter(*heroCollider);
    StepFrames(4, kStep);
    EXPECT_FALSE(mineHandler->Button());  // the house employs a wood worker
    mineZone.OnTriggerExit(*heroCollider);

    // Switching to the mine's kind is what links the house to the mine's handler; the test itself
    // never calls SetWorkersHandler on it.
    ASSERT_TRUE(house->SwitchResourceCollector(Kind::IronOreCollector));
    EXPECT_EQ(mineHandler->WorkersHandler(), house.Get());
    EXPECT_EQ(house->GetResourceType(Kind::IronOreCollector), ResourceType::IronOre);
    mineZone.OnTriggerEnter(*heroCollider);
    StepFrames(4, kStep);
    ASSERT_TRUE(mineHandler->Button());
    EXPECT_TRUE(mineHandler->Button()->Icon()->SceneObject()->ActiveSelf());
    mineHandler->Button()->ClickButton()->OnClick.Raise();
    StepFrames(10, kStep);
    ASSERT_TRUE(Screen());
    // Wood, stone and the mine's kind, whose one vacancy this house fills.
    ASSERT_EQ(Screen()->Items().size(), 3u);
    EXPECT_THAT(States(), ElementsAre(State::Default, State::Default, State::Selected));
    // The mine has a single vacancy and this house fills it, so even the selected item shows the
    // full text in place of a count.
    EXPECT_TRUE(Screen()->Items()[2]->Views().maxLimitDescription->SceneObject()->ActiveSelf());

    // Going back to wood unlinks the mine's handler and marks the mine inactive in the save while
    // the screen is still open.
    Screen()->Items()[0]->Views().defaultStateButton->OnClick.Raise();
    EXPECT_EQ(house->ActiveResourceCollectorType(), Kind::WoodCollector);
    EXPECT_EQ(mineHandler->WorkersHandler(), nullptr);
    EXPECT_FALSE(SaveArea<ProductionArea>(save)->IsSpecialResourceMineActive("iron_mine_1"));
    views.closeButton->OnClick.Raise();
    StepFrames(10, kStep);
    EXPECT_FALSE(Screen());
    // The player is still inside, but the handler has no house any more, so closing the screen
    // brings no button back.
    EXPECT_FALSE(mineHandler->Button());
}

TEST_F(WorkerControlTest, AHouseOfItsDefaultKindOnlyShowsNoItems) {
    // With its default kind as the only choice there is nothing to choose. The screen still opens,
    // and only its list of items stays empty.
    house->SetSupportedWorkerTypes({Kind::WoodCollector});
    OpenScreen();
    EXPECT_THAT(Screen()->Items(), IsEmpty());
}

}  // namespace
}  // namespace Game
